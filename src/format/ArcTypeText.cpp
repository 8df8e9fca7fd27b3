/*
 * Maps arc type names to ShapeBuilder codes and back, falling back to open both ways: "Pie", in
 * the wrong case, reads as ARC_OPEN.
 */
#include "format/ArcTypeText.h"

#include "util/ShapeBuilder.h"

int ArcTypeText::fromText(QStringView text)
{
    if (text == u"chord")
        return ShapeBuilder::ARC_CHORD;
    if (text == u"pie")
        return ShapeBuilder::ARC_PIE;
    return ShapeBuilder::ARC_OPEN;
}

QString ArcTypeText::toText(int type)
{
    switch (type) {
    case ShapeBuilder::ARC_CHORD: return QStringLiteral("chord");
    case ShapeBuilder::ARC_PIE: return QStringLiteral("pie");
    default: return QStringLiteral("open");
    }
}
