#pragma once

#include "filter/FilterImage.h"

#include <QList>
#include <QRect>

class FilterContext;

// The merge kernel: the inputs stacked with "over" on premultiplied colour,
// the first at the bottom, in one pass over the output.
class MergeOp
{
public:
    MergeOp() = delete;

    // The result over region; each input is read in grid coordinates and is
    // transparent outside its rectangle; null entries are skipped. No input
    // gives a transparent image. Null when the region is beyond the limits or
    // the evaluation stops.
    static FilterImagePtr apply(const QList<FilterImagePtr> &inputs, const QRect &region, FilterContext &context);
};
