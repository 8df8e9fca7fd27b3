#pragma once

#include "notation/TextRun.h"

// Aligns the lines of laid-out runs within a width, each line as a whole by
// the alignment of its first run that has one: 0 left (no move), 1 centre,
// 2 right. A line split off a run moves on its own, by the run's alignment.
class LineAligner
{
public:
    LineAligner() = delete;

    static constexpr int LEFT = 0;
    static constexpr int CENTER = 1;
    static constexpr int RIGHT = 2;

    // A width under 1 aligns nothing.
    static void alignLines(float width, const TextRunList &runs);
    // Gives every run without an alignment of its own the alignment.
    static void alignUnset(int alignment, const TextRunList &runs);
    // The move that aligns a box of left x and width boxWidth within width:
    // (width - boxWidth - x) / 2 to centre, width - boxWidth - x to the
    // right, none otherwise.
    static qreal move(int alignment, qreal width, qreal boxWidth, qreal x);
};
