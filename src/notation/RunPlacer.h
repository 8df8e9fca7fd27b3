#pragma once

#include "util/TextFont.h"

#include <QString>

class LineCounter;
class LineGeometry;
class RunLineSplitter;
class RunRange;
class TextRun;

// Places one run of the line layout after the runs of its line: sets its pen
// position and, when its text breaks (at its line breaks, or wrapped at the
// geometry's right edge), its lines.
//
// A run starts at its own x when the markup gave one; else after its
// predecessor when that stands on the line (at its predecessor's own right
// edge when attached, at the predecessor's extent otherwise); else an
// attached run at the line start plus its indent and any other run at the
// line's right edge. It stands on its predecessor's baseline when that is on
// the line, else on the line's lowest baseline, or on its own y. A run taller
// than the line (not on the first line, not one that breaks at a line break
// of its text or starts on the next line) lowers the line by the difference
// of the ascents times the spacing. A shape that wraps content is built over
// the line. A breakable symbol shape at least as wide as the room left on a
// wrapping line moves to the start of the next line.
class RunPlacer
{
public:
    RunPlacer(const TextFont &font, float lineSpacing, LineGeometry &geometry, LineCounter &counter);

    // Places the run after the runs of the line (measured, without the run);
    // first while no line of the layout has broken yet. Answers the lines
    // that the run opened after the one it starts on: 0 when it stays on it.
    int place(TextRun &run, RunRange &line, bool first);

private:
    qreal startX(const TextRun &run, const RunRange &line, const TextRun *prevOnLine) const;
    qreal startY(const TextRun &run, const RunRange &line, const TextRun *prevOnLine) const;
    // Sets the run's lines: the first at its pen position, the others from
    // the line start one below the other (the first of them gap lower),
    // until the splitter has no more or the lines are used up.
    int placeLines(TextRun &run, RunLineSplitter &splitter, const QString &firstLine, qreal y, qreal gap,
                   qreal lineStep);

    TextFont m_font;
    float m_spacing;
    LineGeometry &m_geometry;
    LineCounter &m_counter;
};
