#pragma once

#include "filter/FilterParam.h"
#include "xcomponent/XComponentPtr.h"

#include <QImage>

// The scene every filter benchmark case runs on: an n x n rectangle filled
// with a linear gradient from #208040 to #e0c020 at 50 % opacity, with the
// filter region x = 0, y = 0, width = 1, height = 1 in bounding-box units, so
// the region is the rectangle itself. Each case has an SVG twin here,
// bench/filters/<case>.svg, that compare.sh renders with rsvg-convert.
class FilterBenchScene
{
public:
    FilterBenchScene() = delete;

    // The source graphic over the filter region, rendered as the filter
    // evaluation renders an element: a transparent ARGB32_Premultiplied image
    // and a painter with the three quality hints.
    static QImage renderSource(int n);

    // The scene's element with a filter of the one primitive over the
    // region (0, 0, 1, 1) in bounding-box units.
    static XComponentPtr makeElement(int n, const FilterParamPtr &primitive);

    // Runs the element's whole filter rendering once (source, to linear,
    // chain, back); false when it gave no image.
    static bool renderFiltered(XComponent &element);
};
