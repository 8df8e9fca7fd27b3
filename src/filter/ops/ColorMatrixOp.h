#pragma once

#include "filter/ColorMatrixParam.h"
#include "filter/FilterImage.h"

#include <QRect>

class FilterContext;

// The colour matrix kernel: each pixel un-premultiplied (alpha 0 gives colour
// 0), multiplied by the matrix (the fifth column divided by 255), each
// channel clamped to 0..1 and premultiplied again.
class ColorMatrixOp
{
public:
    ColorMatrixOp() = delete;

    // The result over region; the input is read in grid coordinates and is
    // transparent outside its rectangle. Null when the region is beyond the
    // limits or the evaluation stops.
    static FilterImagePtr apply(const FilterImage &input, const ColorMatrixParam::Matrix &matrix, const QRect &region,
                                FilterContext &context);
};
