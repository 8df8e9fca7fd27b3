/*
 * Shifts laid-out lines sideways inside the region slots they fall in, walking the slots in step
 * with the lines.
 */
#include "notation/RegionLineAligner.h"

#include "notation/LaidOutLines.h"
#include "notation/LineAligner.h"

void RegionLineAligner::alignInRegion(PathWalker walker, int alignment, const TextRunList &runs)
{
    LineAligner::alignUnset(alignment, runs);
    const LaidOutLines laidOut(runs);
    for (const LaidOutLines::Line &line : laidOut.lines()) {
        const QRectF box = LaidOutLines::box(line);
        const std::optional<int> lineAlignment = LaidOutLines::alignment(line);
        const qreal width = walker.lineWidth();
        if (lineAlignment && width >= 1.0) {
            const qreal dx = LineAligner::move(*lineAlignment, width, box.width(), box.x() - walker.lineStartX());
            if (dx != 0.0)
                LaidOutLines::move(line, dx);
        }
        // Lines that were not moved advance the walker too, or the lines after them would be
        // measured against the wrong slot.
        walker.advance(box.height(), true);
    }
}
