#pragma once

#include "page/PresentationModel.h"

#include <QStringList>

constexpr int SVG_BENCH_PAGES = 50;
constexpr int SVG_BENCH_ELEMENTS_PER_PAGE = 200;

struct SvgBenchDeckOptions
{
    // Rectangles filled at opacities of 0.25, 0.5 and 0.75 in turn.
    bool translucentRectangles = false;
    // Image files: the first element of page n shows images[n].
    QStringList images;
};

// The SVG export cases' deck: 50 pages of 200 elements each (10,000 in
// all): rectangles, ellipses filled with one of 20 gradients, paths of line
// and cubic segments, groups of two rectangles and texts, in turn over a
// grid, always the same.
PresentationModelPtr svgBenchDeck(const SvgBenchDeckOptions &options = {});
