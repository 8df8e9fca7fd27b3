#pragma once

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
};
