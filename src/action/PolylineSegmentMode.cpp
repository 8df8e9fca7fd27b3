/*
 * Previews and adds straight segments. Drag and release both take the end from endFor(), so a
 * subclass that overrides it changes the preview and the stored line alike.
 */
#include "action/PolylineSegmentMode.h"

#include "action/CurveTool.h"
#include "util/GeneralPath.h"

void PolylineSegmentMode::drag(QPoint point, bool)
{
    tool.autoscroll(tool.getOrigin().x() + point.x(), tool.getOrigin().y() + point.y());
    GeneralPath preview;
    preview.moveTo(tool.lastPoint());
    preview.lineTo(endFor(point));
    tool.showPreview(preview);
}

void PolylineSegmentMode::release(QPoint point)
{
    const QPoint end = endFor(point);
    if (end != tool.lastPoint())
        tool.addLine(end);
}

void PolylineSegmentMode::closePath()
{
    const QList<QPoint> &points = tool.getPoints();
    const int start = tool.pieceStart();
    // Two points make a single segment, which a closing line would only retrace.
    if (points.size() - start < 3)
        return;
    GeneralPath &path = tool.closablePath();
    path.lineTo(QPointF(points.at(start)));
    path.closePath();
}
