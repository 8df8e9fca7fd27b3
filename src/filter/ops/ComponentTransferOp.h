#pragma once

#include "filter/FilterImage.h"
#include "filter/TransferFunction.h"

#include <QRect>

class FilterContext;

// The component transfer kernel: each pixel un-premultiplied (alpha 0 gives
// colour 0) and clamped to 0..1, each channel mapped by its function and
// clamped to 0..1, then premultiplied again. A table or discrete function
// without values is the identity; one with a single value is that constant.
class ComponentTransferOp
{
public:
    ComponentTransferOp() = delete;

    // The result over region; the input is read in grid coordinates and is
    // transparent outside its rectangle. Null when the region is beyond the
    // limits or the evaluation stops.
    static FilterImagePtr apply(const FilterImage &input, const TransferFunction &red, const TransferFunction &green,
                                const TransferFunction &blue, const TransferFunction &alpha, const QRect &region,
                                FilterContext &context);
};
