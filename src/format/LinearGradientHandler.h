#pragma once

#include "format/SvgGradientHandler.h"

// The SVG "linearGradient": from (x1, y1) to (x2, y2), by default (0, 0)
// to (1, 0). Unless "gradientUnits" is "userSpaceOnUse", a gradient whose
// half of |x2 - x1| + |y2 - y1| is below 10 has its coordinates in fractions
// of the bounds of each element it paints (a bounding-box gradient).
class LinearGradientHandler : public SvgGradientHandler
{
public:
    ReadValue createResult(ReadContext &context, XmlPullParser &parser, PropertyMap &properties) const override;
};
