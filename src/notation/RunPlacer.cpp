/*
 * Gives a run its pen position on the current line and opens further lines when its text does not
 * stay on one. place picks x and y from the run, its predecessor or the line, moves a symbol that
 * is too wide down whole, lowers the line for a taller run and at last hands split text to
 * placeLines. The geometry carries the baseline from line to line and the counter limits the
 * lines; both belong to the caller and are held by reference.
 */
#include "notation/RunPlacer.h"

#include "notation/LineCounter.h"
#include "notation/LineGeometry.h"
#include "notation/RunLineSplitter.h"
#include "notation/RunMetrics.h"
#include "notation/RunRange.h"
#include "notation/TextRun.h"

#include <algorithm>

namespace {

// A line raise under this is left out (as RunRange::shiftDown leaves it).
constexpr qreal LeastRaise = 0.1;

// Only the first run of the text finds its line empty.
bool isEmpty(const RunRange &line)
{
    return line.getEnd() <= line.getStart();
}

} // namespace

RunPlacer::RunPlacer(const TextFont &font, float lineSpacing, LineGeometry &geometry, LineCounter &counter)
    : m_font(font)
    , m_spacing(lineSpacing)
    , m_geometry(geometry)
    , m_counter(counter)
{
}

qreal RunPlacer::startX(const TextRun &run, const RunRange &line, const TextRun *prevOnLine) const
{
    if (run.isXSet())
        return run.getX();
    if (prevOnLine)
        return prevOnLine->getRight(run.isAttached());
    if (run.isAttached())
        return m_geometry.lineStartX() + run.getIndentX();
    return isEmpty(line) ? m_geometry.lineStartX() : line.getMaxRight();
}

qreal RunPlacer::startY(const TextRun &run, const RunRange &line, const TextRun *prevOnLine) const
{
    if (run.isYSet())
        return run.getY();
    if (prevOnLine)
        return prevOnLine->baselineY();
    return isEmpty(line) ? m_geometry.firstBaseline() : line.getMaxBaseline();
}

int RunPlacer::place(TextRun &run, RunRange &line, bool first)
{
    const RunMetrics metrics = RunMetrics::of(m_font, run);
    const qreal lineStep = metrics.height() * m_spacing;
    const bool empty = isEmpty(line);
    // Below the line: its descent and leading beyond the run's.
    const qreal lineBelow = empty ? 0.0
                                  : line.getMaxDescent() + line.getMaxLeading() - metrics.descent - metrics.leading;
    TextRun *prev = run.getPrev();
    const TextRun *prevOnLine = prev && line.contains(prev) ? prev : nullptr;
    const qreal x = startX(run, line, prevOnLine);
    qreal y = startY(run, line, prevOnLine);

    const bool wrapping = m_geometry.wraps() && run.isBreakable();
    const qreal avail = m_geometry.lineRight() - x;
    // A symbol exactly as wide as the room left moves down too. With no line left in the counter
    // it stays on this line, however wide.
    if (wrapping && run.isSymbolShape() && !run.wrapsContent() && !(run.bounds2D().width() < avail)
        && m_counter.room() > 0) {
        y = m_geometry.nextLine(y, lineBelow + lineStep);
        run.setX(false, m_geometry.lineStartX() + run.getIndentX());
        run.setY(false, y);
        return 1;
    }

    const bool splits = run.isBreakable() && !run.wrapsContent();
    const bool multiLine = splits && RunLineSplitter::hasLineBreak(run.getText());
    // A run that does not split hands over an empty text: its first line is empty, hasMore is
    // false at once and the run stays on its line.
    RunLineSplitter splitter(splits ? run.getText() : QString(), run.getFont().value_or(m_font),
                             wrapping && splits && !run.getText().isEmpty());
    const QString firstLine = splitter.firstLine(avail);
    if (!empty && !first && !multiLine && !splitter.startsWithBreak() && metrics.ascent > line.getMaxAscent()) {
        // An ascent of 14 on a line of 10 at spacing 1.5 lowers by 6. The line's runs, the
        // geometry and y go down together, or the run would part from its neighbours and the next
        // line would step from the old baseline.
        const qreal raise = (metrics.ascent - line.getMaxAscent()) * m_spacing;
        if (raise >= LeastRaise) {
            line.shiftDown(raise);
            m_geometry.lowerLine(raise);
            y += raise;
        }
    }
    run.setX(false, x);
    run.setY(false, y);
    // Comes after the raise and the pen position, so that build finds the line where it now
    // stands.
    if (run.wrapsContent()) {
        run.build(line);
        return 0;
    }
    if (!splitter.hasMore())
        return 0;
    // A line shallower than the run makes lineBelow negative; it is cut to 0 so that the first
    // step is not smaller than the run's own.
    return placeLines(run, splitter, firstLine, y, std::max(0.0, lineBelow * m_spacing), lineStep);
}

int RunPlacer::placeLines(TextRun &run, RunLineSplitter &splitter, const QString &firstLine, qreal y, qreal gap,
                          qreal lineStep)
{
    QStringList texts{firstLine};
    QList<qreal> xs{run.getX() + run.getDx()};
    QList<qreal> ys{y};
    const int room = m_counter.room();
    qreal baseline = y;
    while (splitter.hasMore()) {
        // The first text opened no line, so room 2 allows three texts; whatever is left is then
        // joined to the third.
        if (texts.size() > room) {
            texts.last() += splitter.rest();
            m_counter.warnFull();
            break;
        }
        // The step comes before the start and the width are asked for, as both may differ in the
        // slot that the new line falls in.
        baseline = m_geometry.nextLine(baseline, texts.size() == 1 ? gap + lineStep : lineStep);
        const qreal lineX = m_geometry.lineStartX() + run.getIndentX();
        texts.append(splitter.nextLine(m_geometry.lineRight() - lineX));
        xs.append(lineX);
        ys.append(baseline);
    }
    // With room 0 the loop stops at once: no line was opened and the run gets no line lists.
    if (texts.size() < 2)
        return 0;
    run.setLines(ys, xs, texts);
    return int(texts.size() - 1);
}
