#pragma once

#include "action/PolylineSegmentMode.h"

// Axis-parallel segments: from the last point L a horizontal line when the
// pointer is farther from L across than down, else (ties included) a
// vertical one.
class OrthogonalSegmentMode : public PolylineSegmentMode
{
public:
    using PolylineSegmentMode::PolylineSegmentMode;

protected:
    QPoint endFor(QPoint point) const override;
};
