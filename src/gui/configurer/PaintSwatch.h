#pragma once

#include "paint/PaintAgent.h"

#include <QImage>

// The 20 x 20 pictures of the style editor's paint buttons, drawn without
// anti-aliasing on a transparent image of device pixel ratio 1. A paint
// draws through its own brush, so gradients and patterns show too.
class PaintSwatch
{
public:
    static constexpr int SIZE = 20;

    PaintSwatch() = delete;

    // A brush over a stroke: the handle (8, 1, 4, 9) outlined and filled,
    // the tip from (8, 10) down to (10, 13) and up to (12, 10), and the
    // stroke (3, 16)-(16, 16) 3 wide with square caps, all in the paint.
    // No paint: the no-paint icon.
    static QImage brushSwatch(const PaintAgentPtr &paint);
    // The square (5, 5, 10, 10) filled with the paint, then it and the
    // square (2, 2, 16, 16) outlined in the default colour. No paint: the
    // fill icon.
    static QImage fillSwatch(const PaintAgentPtr &paint);

    // The icons shown for no paint.
    static QImage noPaintIcon();
    static QImage fillIcon();
};
