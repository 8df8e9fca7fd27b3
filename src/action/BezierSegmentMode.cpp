/*
 * Turns a gesture into a preview, a line or a curve, depending on whether the tool has a tangent
 * and whether the pointer has left the press point. The tool keeps the lists and draws; the
 * subclass supplies the curve.
 */
#include "action/BezierSegmentMode.h"

#include "action/CurveTool.h"
#include "util/GeneralPath.h"

void BezierSegmentMode::drag(QPoint point, bool)
{
    tool.autoscroll(tool.getOrigin().x() + point.x(), tool.getOrigin().y() + point.y());
    const QPoint p = tool.getPressPoint();
    GeneralPath preview;
    preview.moveTo(tool.lastPoint());
    if (!tool.hasTangent()) {
        tool.eraseDragHandle();
        // An empty preview makes showPreview() erase the old one and draw nothing.
        if (previewsWithoutTangent())
            preview.lineTo(point);
        else
            preview = GeneralPath();
    } else if (point == p) {
        tool.eraseDragHandle();
        preview.lineTo(p);
    } else {
        tool.showDragHandle(p, point);
        previewCurve(preview, p, point);
    }
    tool.showPreview(preview);
}

void BezierSegmentMode::release(QPoint point)
{
    // The first gesture of a piece only sets its tangent.
    if (!tool.hasTangent())
        return;
    tool.eraseDragHandle();
    const QPoint p = tool.getPressPoint();
    if (point == p)
        tool.addLine(p);
    else
        addCurve(p, point);
}

void BezierSegmentMode::closePath()
{
    const QList<QPoint> &points = tool.getPoints();
    const int start = tool.pieceStart();
    // A piece of two points, a single line, encloses nothing that could be closed.
    if (points.size() - start < 3)
        return;
    const QPoint last = points.last();
    const QPoint beforeLast = points.at(points.size() - 2);
    const QPoint first = points.at(start);
    const QPoint second = points.at(start + 1);
    GeneralPath &path = tool.closablePath();
    // Each control mirrors its neighbour about the joint, which keeps both joins smooth: last (10,
    // 0) after (8, -2) gives (12, 2).
    path.curveTo(QPointF(2 * last - beforeLast), QPointF(2 * first - second), QPointF(first));
    path.closePath();
}
