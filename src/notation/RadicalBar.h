#pragma once

#include "notation/SymbolShape.h"
#include "util/TextFont.h"

// The bar of a square root: a stroked line over the radicand, from a
// little inside the sign's top to a little past the radicand's right edge.
// It follows the sign (its previous run) and is built over its line once
// the radicand is placed.
class RadicalBar : public SymbolShape
{
public:
    RadicalBar() = default;

    bool wrapsContent() const override { return true; }
    bool isFilled() const override { return false; }
    bool paintsBackground() const override { return true; }
    // The line at the radicand's top (its ascent less half its leading
    // above the bar's offset) when the sign is on the line, else at the
    // line's ascent: from -0.12 of that height to 0.06 of it past the
    // radicand's (else the line's) right edge.
    void build(const RunRange &range) override;

    // Its font grown to reach over a radicand of the ascent
    // (WrappingBox::coveringFont with two descents), from its own or the
    // given font, and its stroke of that font: width size / 32 + 0.5 with
    // round caps and joins.
    void setUpFont(const TextFont &font, qreal contentAscent);
};
