#pragma once

#include "notation/StretchedGlyph.h"

// The sign of a square root, U+221A stretched uniformly, preferably from
// "Lucida Sans". It encloses the runs of the root's index, which its box
// gives it, and is built over its line like every shape that wraps content.
class RadicalSign : public StretchedGlyph
{
public:
    // The part of the sign's width that the index reaches over.
    static constexpr qreal INDEX_REACH = 0.6;

    RadicalSign();

    bool wrapsContent() const override { return true; }
    // Once the index (placed before the sign) is on the line: the index's
    // right edge and the sign go to where 0.6 of the sign's width lies
    // under the index's right edge, the sign moving left under a narrow
    // index, a wide one also moving the index right; then lets the index
    // go.
    void build(const RunRange &range) override;

    const TextRunList &getIndexRuns() const { return m_indexRuns; }
    void setIndexRuns(const TextRunList &runs) { m_indexRuns = runs; }

private:
    TextRunList m_indexRuns;
};
