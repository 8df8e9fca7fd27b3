#pragma once

#include "filter/FilterImage.h"

#include <QRect>

class FilterContext;
class GridLight;

// The specular lighting kernel: the input's alpha over the region as a
// height map (LightingSurface) with the highlights of the light: with
// H = the unit vector of L + (0, 0, 1), each channel is specularConstant *
// (N.H)^specularExponent * the light's colour there (0 where N.H <= 0),
// clamped to 0..1, and alpha is the largest of the three. The colour is
// then already premultiplied by that alpha and is stored as it is. The
// surface point of a pixel is its top-left corner on the grid.
class SpecularLightingOp
{
public:
    SpecularLightingOp() = delete;

    // The highlights over region. The input is read through its grid
    // coordinates, transparent outside its rectangle. Any finite (or
    // infinite) constants and exponents give a finite image. Null when the
    // region is empty or beyond the limits, or the evaluation stops.
    static FilterImagePtr apply(const FilterImage &input, double surfaceScale, double specularConstant,
                                double specularExponent, const GridLight &light, const QRect &region,
                                FilterContext &context);
};
