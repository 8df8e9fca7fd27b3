#pragma once

#include "filter/FilterImage.h"

class FilterContext;

// Erosion and dilation on premultiplied linear RGBA: each channel is the
// minimum (erode) or maximum (dilate) over a window of half-sizes
// ceil(radiusX) x ceil(radiusY) grid pixels, everything outside the region
// counting as transparent. Separable (rows, then columns), with the running
// minimum or maximum of van Herk and Gil-Werman: three comparisons a value
// whatever the radius.
class MorphologyOp
{
public:
    MorphologyOp() = delete;

    // True when the radii leave the input as it is: one of them is negative
    // or not a number, or both are 0.
    static bool passesThrough(double radiusX, double radiusY);

    // The input eroded or dilated with the radii in grid pixels, over
    // `region` (the input may cover another rectangle: it is read through
    // its grid coordinates, transparent outside). A radius of 0 leaves its
    // axis alone; a pass-through gives a copy of the input over the region.
    // Null when the evaluation stops or the region is empty or beyond the
    // limits.
    static FilterImagePtr apply(const FilterImage &input, double radiusX, double radiusY, bool dilate,
                                const QRect &region, FilterContext &context);
};
