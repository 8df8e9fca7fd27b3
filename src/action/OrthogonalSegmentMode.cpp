/*
 * Snaps a segment's end to the dominant axis: from (0, 0), pointer (5, 3) ends at (5, 0) and (3,
 * 3) at (0, 3).
 */
#include "action/OrthogonalSegmentMode.h"

#include "action/CurveTool.h"

#include <cstdlib>

QPoint OrthogonalSegmentMode::endFor(QPoint point) const
{
    const QPoint last = tool.lastPoint();
    const QPoint delta = point - last;
    if (std::abs(delta.y()) < std::abs(delta.x()))
        return QPoint(point.x(), last.y());
    return QPoint(last.x(), point.y());
}
