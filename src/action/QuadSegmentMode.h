#pragma once

#include "action/BezierSegmentMode.h"

// Quadratic segments: from the last point with the control 2P - R, the
// reflection of the release about the press point P, ending at P. Nothing
// is previewed before the piece has its tangent.
class QuadSegmentMode : public BezierSegmentMode
{
public:
    using BezierSegmentMode::BezierSegmentMode;

protected:
    bool previewsWithoutTangent() const override { return false; }
    void previewCurve(GeneralPath &preview, QPoint p, QPoint d) const override;
    void addCurve(QPoint p, QPoint r) override;
};
