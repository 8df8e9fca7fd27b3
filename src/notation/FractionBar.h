#pragma once

#include "notation/SymbolShape.h"

// The bar of a fraction: a stroked line between its numerator and its
// denominator, which it holds until the line layout builds it. Those runs
// stand in the run list before the bar, so they are placed, drawn and
// measured as any run; the build centres the narrower part under or over
// the wider one and draws the bar as wide as the wider part, at the top of
// the denominator's ascent (below the numerator when there is no
// denominator).
class FractionBar : public SymbolShape
{
public:
    FractionBar(const TextRunList &numeratorRuns, const TextRunList &denominatorRuns);

    bool wrapsContent() const override { return true; }
    bool isFilled() const override { return false; }
    bool paintsBackground() const override { return true; }
    // Once its numerator and denominator are placed: the stroke (width
    // size / 32 + 0.5 for the size of the range's font, the element's),
    // the parts centred, the path; then lets the parts go.
    void build(const RunRange &range) override;

    const TextRunList &getNumeratorRuns() const { return m_numeratorRuns; }
    const TextRunList &getDenominatorRuns() const { return m_denominatorRuns; }

private:
    TextRunList m_numeratorRuns;
    TextRunList m_denominatorRuns;
};
