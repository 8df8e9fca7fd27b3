#pragma once

#include "notation/ScriptBox.h"

// The box of "_{...}": the script hangs half its descent below the base's
// descent, or below the bottom of a symbol base.
class SubscriptBox : public ScriptBox
{
public:
    static const SubscriptBox &getInstance();

protected:
    // A symbol base: its bottom + half the range's descent; a text base: its
    // descent + the same; no base: half the range's ascent.
    qreal scriptShift(const TextRun *base, const RunRange::VerticalExtents &range,
                      const TextFont &font) const override;
    // A symbol: how far its bottom sank; a text run: 0.667 of how much its
    // descent shrank.
    qreal limitShift(const TextRun &glyph, const TextRun &unstretched, const TextFont &font) const override;

private:
    SubscriptBox() = default;
};
