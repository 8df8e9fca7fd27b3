#pragma once

#include "filter/FilterGenerator.h"

// Perlin noise (fractal noise or turbulence) over the region, fixed to user
// space: each grid pixel takes the noise at the user-space point of its
// top-left corner, and stitching tiles on the filter region in user space.
// Reads no input, so it never paints the source.
class TurbulenceGen : public FilterGenerator
{
public:
    QString getKind() const override;
    QString getElementName() const override { return QStringLiteral("feTurbulence"); }
    int getInputCount() const override { return 0; }
    FilterImagePtr createNode(FilterContext &context, const QRect &region, const FilterParam &primitive,
                              const FilterImagePtr &in2, const FilterImagePtr &in) const override;
};
