#pragma once

#include <QString>

// The SVG input of the PostScript benchmark, made from a fixed seed: a page
// of 2000 x 2000 with 10,000 elements, a quarter each of rectangles (with
// opacity, unless `opaque`), ellipses filled with linear or radial gradients,
// filled polygons, and open strokes of cubic Bezier segments.
class PsBenchInput
{
public:
    PsBenchInput() = delete;

    static constexpr int PAGE_SIDE = 2000;
    static constexpr int ELEMENTS = 10000;

    static QString page(bool opaque);
};
