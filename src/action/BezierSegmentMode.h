#pragma once

#include "action/CurveSegmentMode.h"

class GeneralPath;

// What the cubic and quadratic modes share: the first gesture of a piece
// only sets the tangent; after that a release at the press point P adds a
// line to P, and a drag from P to D previews (a release at R adds) the
// mode's curve ending at P, shaped by the reflection 2P - D of the pointer.
// Both close the path by a smooth cubic back to the piece's start.
class BezierSegmentMode : public CurveSegmentMode
{
public:
    using CurveSegmentMode::CurveSegmentMode;

    void drag(QPoint point, bool dragging) override;
    void release(QPoint point) override;
    void closePath() override;
    bool showsTangent() const override { return true; }

protected:
    // Whether a drag without a tangent previews a line to the pointer.
    virtual bool previewsWithoutTangent() const = 0;
    // Appends the mode's curve from the current point to p, shaped by the
    // pointer at d, to `preview`.
    virtual void previewCurve(GeneralPath &preview, QPoint p, QPoint d) const = 0;
    // Adds the mode's curve to p, released at r, to the tool's curve.
    virtual void addCurve(QPoint p, QPoint r) = 0;
};
