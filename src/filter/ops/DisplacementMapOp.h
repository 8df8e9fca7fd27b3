#pragma once

#include "filter/FilterImage.h"

#include <QRect>

class FilterContext;

// The displacement map kernel: the pixel at (x, y) of the result is the
// input sampled at (x + scaleX * (XC(x, y) - 1/2), y + scaleY * (YC(x, y) -
// 1/2)), where XC and YC are the chosen channels of the map, read straight
// (un-premultiplied; a transparent map pixel reads 0 in every channel).
// The input is sampled bilinearly in premultiplied space; positions outside
// the region or the input are transparent.
class DisplacementMapOp
{
public:
    DisplacementMapOp() = delete;

    // The map's channel code 0 (blue), 1 (green), 2 (red) or 3 (alpha) as
    // the index of that channel in a filter pixel; any other code is alpha.
    static int channelIndex(int channel);

    // The input displaced over region; scaleX and scaleY are the primitive's
    // scale in grid pixels along each axis. Both images are read through
    // their grid coordinates, transparent outside their rectangles. Null when
    // the region is empty or beyond the limits, or the evaluation stops.
    static FilterImagePtr apply(const FilterImage &input, const FilterImage &map, int xChannel, int yChannel,
                                double scaleX, double scaleY, const QRect &region, FilterContext &context);
};
