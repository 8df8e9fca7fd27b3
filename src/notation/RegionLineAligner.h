#pragma once

#include "notation/PathWalker.h"
#include "notation/TextRun.h"

// Aligns the lines of runs laid out in a flow region, each within the slot
// it falls in, by the rule of LineAligner with the slot's x as the left edge
// and its width. A fresh walker over the slots finds them: it moves down by
// the height of each line's box, moving on to the next slot as the line
// layout's walker does.
class RegionLineAligner
{
public:
    RegionLineAligner() = delete;

    // Runs without an alignment of their own take the alignment first.
    static void alignInRegion(PathWalker walker, int alignment, const TextRunList &runs);
};
