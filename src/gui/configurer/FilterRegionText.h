#pragma once

#include <QRectF>
#include <QString>

#include <optional>

// The filter region as the user edits it: x, y, width and height as
// fractions of the element's bounds, in C-locale digits joined by ",".
class FilterRegionText
{
public:
    FilterRegionText() = delete;

    // "-0.1,-0.1,1.2,1.2": no grouping, at most three decimals.
    static QString format(const QRectF &region);
    // Four comma-separated numbers (blanks around each allowed), finite,
    // width and height above 0; nullopt otherwise.
    static std::optional<QRectF> parse(const QString &text);
};
