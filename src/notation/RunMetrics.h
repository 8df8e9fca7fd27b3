#pragma once

#include "util/TextFont.h"

#include <QtGlobal>

class TextRun;

// The vertical metrics of one run: those of a line of letters in the run's
// font (or the given one for a run without a font), moved by the run's
// yOffset. A raised run (negative yOffset) has a larger ascent; a lowered one
// a larger descent, for a font whose descent is above 0. A font without a
// usable size measures 0 throughout.
struct RunMetrics
{
    qreal ascent = 0.0;
    qreal leading = 0.0;
    qreal descent = 0.0;
    const TextRun *run = nullptr;
    TextFont font;

    static RunMetrics of(const TextFont &font, const TextRun &run);

    qreal height() const { return ascent + leading + descent; }
};
