/*
 * Builds a cubic whose second control mirrors the pointer about the press point: P (10, 10) and
 * pointer (14, 12) give (6, 8).
 */
#include "action/CubicSegmentMode.h"

#include "action/CurveTool.h"
#include "util/GeneralPath.h"

void CubicSegmentMode::previewCurve(GeneralPath &preview, QPoint p, QPoint d) const
{
    preview.curveTo(QPointF(tool.smoothStartControl()), QPointF(2 * p - d), QPointF(p));
}

void CubicSegmentMode::addCurve(QPoint p, QPoint r)
{
    tool.addCubic(tool.smoothStartControl(), 2 * p - r, p);
}
