#pragma once

#include "filter/FilterImage.h"

class FilterContext;

// The Gaussian blur kernel on premultiplied linear RGBA, separable: first
// along x, then along y. Each axis with a deviation of 2 or more is blurred
// by three box blurs of width d = floor(sigma * 3 * sqrt(2 pi) / 4 + 0.5)
// (an odd d: three boxes centred on the pixel; an even d: one box from
// x - d/2 to x + d/2 - 1, one from x - d/2 + 1 to x + d/2, then one of
// d + 1 centred); a deviation between 0 and 2 uses the sampled Gaussian of
// radius ceil(3 sigma), normalised to 1. An axis with deviation 0 is left
// alone. Everything outside the region counts as transparent, in every pass.
class GaussianBlurOp
{
public:
    GaussianBlurOp() = delete;

    // True when the deviations leave the input as it is: one of them is
    // negative or not a number, or both are 0.
    static bool passesThrough(double sigmaX, double sigmaY);

    // The input blurred with the deviations sigmaX, sigmaY in grid pixels,
    // over `region` (the input may cover another rectangle: it is read
    // through its grid coordinates, transparent outside). A pass-through
    // gives a copy of the input over the region. Null when the evaluation
    // stops or the region is empty or beyond the limits.
    static FilterImagePtr apply(const FilterImage &input, double sigmaX, double sigmaY, const QRect &region,
                                FilterContext &context);
};
