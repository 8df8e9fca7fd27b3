#pragma once

#include "filter/CompositeRule.h"
#include "filter/FilterImage.h"

#include <QRect>

class FilterContext;

// The blend kernel on premultiplied colour, a = `in`, b = `in2`, q the
// alphas: normal (1 - qa) cb + ca; multiply (1 - qa) cb + (1 - qb) ca + ca cb;
// screen cb + ca - ca cb; darken min((1 - qa) cb + ca, (1 - qb) ca + cb);
// lighten the max of the same; the alpha qr = 1 - (1 - qa)(1 - qb). A rule
// that is no blend mode is taken as normal.
class BlendOp
{
public:
    BlendOp() = delete;

    // The result over region; the inputs are read in grid coordinates and are
    // transparent outside their rectangles. Null when the region is beyond
    // the limits or the evaluation stops.
    static FilterImagePtr apply(const FilterImage &in, const FilterImage &in2, const CompositeRule &mode,
                                const QRect &region, FilterContext &context);
};
