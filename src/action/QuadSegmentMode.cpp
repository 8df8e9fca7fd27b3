/*
 * Reflects the dragged or released point about the press point: P (10, 10) and R (12, 14) give the
 * control (8, 6).
 */
#include "action/QuadSegmentMode.h"

#include "action/CurveTool.h"
#include "util/GeneralPath.h"

void QuadSegmentMode::previewCurve(GeneralPath &preview, QPoint p, QPoint d) const
{
    preview.quadTo(QPointF(2 * p - d), QPointF(p));
}

void QuadSegmentMode::addCurve(QPoint p, QPoint r)
{
    tool.addQuad(2 * p - r, p);
}
