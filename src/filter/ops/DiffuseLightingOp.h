#pragma once

#include "filter/FilterImage.h"

#include <QRect>

class FilterContext;
class GridLight;

// The diffuse lighting kernel: the input's alpha over the region as a
// height map (LightingSurface), lit by the light: each channel is
// diffuseConstant * N.L * the light's colour there, clamped to 0..1, with
// alpha 1. The surface point of a pixel is its top-left corner on the grid.
class DiffuseLightingOp
{
public:
    DiffuseLightingOp() = delete;

    // The lit surface over region. The input is read through its grid
    // coordinates, transparent outside its rectangle. Any finite (or
    // infinite) constants give a finite image. Null when the region is
    // empty or beyond the limits, or the evaluation stops.
    static FilterImagePtr apply(const FilterImage &input, double surfaceScale, double diffuseConstant,
                                const GridLight &light, const QRect &region, FilterContext &context);
};
