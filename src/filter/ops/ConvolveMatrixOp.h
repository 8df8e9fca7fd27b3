#pragma once

#include "filter/FilterImage.h"

class ConvolveMatrixParam;
class FilterContext;

// The kernel-matrix convolution. The input is first padded to the region;
// then, with the taps of kernel column j and row i placed
// ((j - targetX) * tapStepX, (i - targetY) * tapStepY) grid pixels from the
// output pixel,
//   RESULT(x, y) = sum over i, j of SOURCE(tap) * kernel(width-1-j, height-1-i) + bias
// (the kernel turned by 180 degrees). A tap between pixels takes the
// bilinear mix of its four neighbours. Taps outside the region read 0 (edge
// mode none), the nearest edge pixel (duplicate, and any unknown mode) or
// the pixel a region's size away (wrap). Without preserveAlpha the sum runs
// on premultiplied RGBA, the bias is added to every channel, the channels
// are clamped to 0..1 and the colour to alpha; with preserveAlpha it runs on
// straight colour, the pixel's alpha is kept and the colour premultiplied by
// it again. The kernel is used as stored (already divided).
class ConvolveMatrixOp
{
public:
    ConvolveMatrixOp() = delete;

    // The input convolved over `region` (the input may cover another
    // rectangle: it is read through its grid coordinates, transparent
    // outside). tapStepX, tapStepY: grid pixels between neighbouring taps,
    // (1, 1) for the plain pixel kernel; the evaluation gives the
    // kernelUnitLength times its scale when the primitive has one. Null when
    // the primitive is not valid (ConvolveMatrixParam::isValid), a step is
    // not a finite positive number, the region is empty or beyond the
    // limits, or the evaluation stops.
    static FilterImagePtr apply(const FilterImage &input, const ConvolveMatrixParam &param, double tapStepX,
                                double tapStepY, const QRect &region, FilterContext &context);
};
