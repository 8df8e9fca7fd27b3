#pragma once

#include "action/BezierSegmentMode.h"

// Cubic segments: from the last point L with control 1 the smooth start
// (the tool's smoothStartControl) and control 2 the reflection 2P - R of
// the release about the press point P, ending at P.
class CubicSegmentMode : public BezierSegmentMode
{
public:
    using BezierSegmentMode::BezierSegmentMode;

protected:
    bool previewsWithoutTangent() const override { return true; }
    void previewCurve(GeneralPath &preview, QPoint p, QPoint d) const override;
    void addCurve(QPoint p, QPoint r) override;
};
