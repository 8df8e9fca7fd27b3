#pragma once

#include <QtGlobal>

// The vertical metrics of a line of text in one font, in document units:
// ascent above the baseline, descent below it, the leading between lines, and
// the thickness of the font's underline and strike-out lines.
struct TextMetrics
{
    qreal ascent = 0.0;
    qreal descent = 0.0;
    qreal leading = 0.0;
    qreal underlineThickness = 0.0;

    // The line pitch of the platform: ascent + descent + leading.
    qreal height() const { return ascent + descent + leading; }
};
