#pragma once

#include "notation/StretchedGlyph.h"

// The sign of a square root, U+221A stretched uniformly, preferably from
// "Lucida Sans". It encloses the runs of the root's index, which its box
// gives it, and is built over its line like every shape that wraps content.
class RadicalSign : public StretchedGlyph
{
public:
    RadicalSign();

    bool wrapsContent() const override { return true; }

    const TextRunList &getIndexRuns() const { return m_indexRuns; }
    void setIndexRuns(const TextRunList &runs) { m_indexRuns = runs; }

private:
    TextRunList m_indexRuns;
};
