#pragma once

#include "filter/CompositeRule.h"
#include "filter/FilterImage.h"

#include <QRect>

class FilterContext;

// The composite kernel on premultiplied colour, A = `in` on top of
// B = `in2`: over A + B(1 - aA), in A aB, out A(1 - aB), atop
// A aB + B(1 - aA), xor A(1 - aB) + B(1 - aA), and arithmetic
// k1 A B + k2 A + k3 B + k4 per channel, clamped to 0..1 with the colour
// kept within alpha. A rule that is no composite operator is taken as over.
class CompositeOp
{
public:
    CompositeOp() = delete;

    // The result over region; the inputs are read in grid coordinates and are
    // transparent outside their rectangles. Null when the region is beyond
    // the limits or the evaluation stops.
    static FilterImagePtr apply(const FilterImage &in, const FilterImage &in2, const CompositeRule &rule,
                                const QRect &region, FilterContext &context);
};
