#pragma once

#include "notation/ScriptBox.h"

// The box of "^{...}": the script's vertical centre goes to two thirds of
// the base's ascent above the baseline, or to the top of a symbol base.
class SuperscriptBox : public ScriptBox
{
public:
    static const SuperscriptBox &getInstance();

protected:
    // A symbol base: its top + (ascent - descent) / 2 of the range - its
    // leading; a text base: -0.667 of its ascent + the same; no base: -0.667
    // of the font's reference ascent + (ascent - descent) / 2.
    qreal scriptShift(const TextRun *base, const RunRange::VerticalExtents &range,
                      const TextFont &font) const override;
    // A symbol: how far its top rose; a text run: 0.667 of how much its
    // ascent grew.
    qreal limitShift(const TextRun &glyph, const TextRun &unstretched, const TextFont &font) const override;

private:
    SuperscriptBox() = default;
};
