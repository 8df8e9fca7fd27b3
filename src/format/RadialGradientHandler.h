#pragma once

#include "format/SvgGradientHandler.h"

// The SVG "radialGradient": centre (cx, cy) and radius r (0.5 each by
// default; a radius below 0.01 is taken as 0.01), focus (fx, fy) (the
// centre by default). Unless "gradientUnits" is "userSpaceOnUse", a
// gradient whose radius is below 11 is a bounding-box gradient, which also
// remembers which of cx, cy, fx and fy it was given.
class RadialGradientHandler : public SvgGradientHandler
{
public:
    ReadValue createResult(ReadContext &context, XmlPullParser &parser, PropertyMap &properties) const override;
};
