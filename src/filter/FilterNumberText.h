#pragma once

#include <QList>
#include <QString>

// The number lists of the filter elements, in the file format's number text.
class FilterNumberText
{
public:
    FilterNumberText() = delete;

    // Each value's float text followed by one blank ("1.0 0.0 ").
    static QString floatList(const QList<float> &values);
    // x, one blank, y ("3.0 3.0").
    static QString pair(double x, double y);
    static QString pair(float x, float y);
};
