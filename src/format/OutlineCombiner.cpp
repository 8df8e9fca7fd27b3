#include "format/OutlineCombiner.h"

#include "util/AreaUtil.h"

#include <QPainterPath>

namespace {

// The region a path covers under its own fill rule, as contours that do not
// cross, read odd-even.
QPainterPath areaOf(const QPainterPath &path)
{
    if (path.isEmpty())
        return QPainterPath();
    return AreaUtil::withFillRule(path.simplified(), Qt::OddEvenFill);
}

QPainterPath applied(const QPainterPath &area, const SubOutline &record)
{
    const QPainterPath path = record.getOutline().toPainterPath();
    // Qt answers an operation with an empty operand by the other operand as
    // it stands: both are made areas first.
    const QPainterPath outline = record.getOperator() == SubOutline::APPEND ? path : areaOf(path);
    switch (record.getOperator()) {
    case SubOutline::AREA_ADD:
        return areaOf(AreaUtil::unite(area, outline, Qt::OddEvenFill));
    case SubOutline::AREA_SUBTRACT:
        return areaOf(AreaUtil::subtract(area, outline, Qt::OddEvenFill));
    case SubOutline::AREA_INTERSECT:
        return areaOf(AreaUtil::intersect(area, outline, Qt::OddEvenFill));
    case SubOutline::AREA_XOR:
        return areaOf(AreaUtil::exclusiveOr(area, outline, Qt::OddEvenFill));
    default: {
        // Under the non-zero rule the sub-path adds to or cuts from the
        // area by its direction: wind the area's contours first, outer ones
        // as the rectangle builder runs and holes the other way.
        QPainterPath joined = area.isEmpty() ? QPainterPath() : AreaUtil::withFillRule(area, Qt::WindingFill);
        joined.addPath(path);
        joined.setFillRule(Qt::WindingFill);
        return areaOf(joined);
    }
    }
}

} // namespace

GeneralPath OutlineCombiner::combine(const std::optional<GeneralPath> &base, const QList<SubOutline> &records)
{
    QPainterPath area = base ? areaOf(base->toPainterPath()) : QPainterPath();
    for (const SubOutline &record : records)
        area = applied(area, record);
    GeneralPath result = GeneralPath::fromPainterPath(area);
    result.setWindingRule(GeneralPath::WIND_EVEN_ODD);
    return result;
}
