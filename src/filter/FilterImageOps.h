#pragma once

#include "filter/FilterImage.h"

#include <QTransform>

class FilterContext;

// Whole-image helpers the primitives share. Each answers a new image, or null
// when the target is empty or beyond the limits, or the evaluation stops.
class FilterImageOps
{
public:
    FilterImageOps() = delete;

    // The source over `rect` of the same grid: cropped where the rectangle is
    // smaller, transparent where it reaches beyond the source. The source
    // itself when the rectangles are equal.
    static FilterImagePtr padded(const FilterImagePtr &source, const QRect &rect, FilterContext &context);

    // The source on another grid: sourceToTarget maps source grid coordinates
    // to target grid coordinates and may only scale (by positive factors) and
    // translate. An axis that shrinks takes the area average of the source
    // pixels under each target pixel; one that grows or keeps its scale
    // samples bilinearly, extending the edge pixels up to the source's edge.
    // Target pixels beyond the source are transparent. Null for a transform
    // that rotates, shears, mirrors, projects or is not finite.
    static FilterImagePtr resampled(const FilterImage &source, const QRect &rect, const QTransform &sourceToTarget,
                                    FilterContext &context);

    // The source's alpha with the colour cleared.
    static FilterImagePtr alphaOnly(const FilterImage &source, FilterContext &context);
};
