/*
 * LaidOutLines groups the runs into lines and gives each line's alignment and box; every line that
 * has an alignment is then shifted as one by the distance move works out.
 */
#include "notation/LineAligner.h"

#include "notation/LaidOutLines.h"

void LineAligner::alignLines(float width, const TextRunList &runs)
{
    // Written as a negation so that a NaN width returns here too.
    if (!(width >= 1.0f))
        return;
    const LaidOutLines laidOut(runs);
    for (const LaidOutLines::Line &line : laidOut.lines()) {
        const std::optional<int> alignment = LaidOutLines::alignment(line);
        if (!alignment)
            continue;
        const QRectF box = LaidOutLines::box(line);
        const qreal dx = move(*alignment, width, box.width(), box.x());
        if (dx != 0.0)
            LaidOutLines::move(line, dx);
    }
}

void LineAligner::alignUnset(int alignment, const TextRunList &runs)
{
    for (const TextRunPtr &run : runs) {
        if (!run->isAlignSet())
            run->setAlign(alignment);
    }
}

qreal LineAligner::move(int alignment, qreal width, qreal boxWidth, qreal x)
{
    switch (alignment) {
    case CENTER:
        // For width 100 and a box 40 wide at x 10 this is 25; RIGHT gives 50.
        return (width - boxWidth - x) / 2.0;
    case RIGHT:
        return width - boxWidth - x;
    default:
        return 0.0;
    }
}
