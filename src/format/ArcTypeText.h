#pragma once

#include <QString>
#include <QStringView>

// The words of an arc's closure in the format: "chord", "pie" and "open"
// for ShapeBuilder's ARC_CHORD, ARC_PIE and ARC_OPEN.
class ArcTypeText
{
public:
    ArcTypeText() = delete;

    // "chord" and "pie" give their closures, anything else an open arc.
    static int fromText(QStringView text);
    static QString toText(int type);
};
