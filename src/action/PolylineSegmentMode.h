#pragma once

#include "action/CurveSegmentMode.h"

// Straight segments from the last point to the release; a release on the
// last point adds nothing. Closes the path by a line to the piece's start.
class PolylineSegmentMode : public CurveSegmentMode
{
public:
    using CurveSegmentMode::CurveSegmentMode;

    void drag(QPoint point, bool dragging) override;
    void release(QPoint point) override;
    void closePath() override;
    bool showsTangent() const override { return false; }

protected:
    // Where a segment towards `point` ends.
    virtual QPoint endFor(QPoint point) const { return point; }
};
