#pragma once

#include "filter/FilterImage.h"

#include <QRect>
#include <QRectF>
#include <QTransform>

class FilterContext;
class TurbulenceParam;

// The turbulence kernel: the Perlin noise of SVG's reference code, in
// double, evaluated for each grid pixel at the user-space point of the
// pixel's top-left corner. Each channel's sum over the octaves (fractal
// noise: (sum + 1) / 2, turbulence: the sum of absolute values), clamped to
// 0..1, is straight RGBA in linear RGB, stored premultiplied.
//
// Where the reference converts an unbounded double to an integer the kernel
// reduces it modulo the lattice first, so any frequency, seed or position
// gives a defined result, equal to the reference wherever that is defined.
// At most maxOctaves octaves are summed (the rest add less than 2^-24);
// zero or fewer sum nothing.
class TurbulenceOp
{
public:
    TurbulenceOp() = delete;

    static constexpr int maxOctaves = 24;

    // The noise over region. userToGrid maps user space to grid pixels
    // (positive scales and a translation only); tile is the stitching tile
    // in user space (the filter region). Null when the transform is not such
    // a mapping, the region is empty or beyond the limits, or the evaluation
    // stops.
    static FilterImagePtr apply(const TurbulenceParam &param, const QRectF &tile, const QTransform &userToGrid,
                                const QRect &region, FilterContext &context);
};
