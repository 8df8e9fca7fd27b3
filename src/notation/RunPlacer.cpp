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

} // namespace

RunPlacer::RunPlacer(const TextFont &font, float lineSpacing, LineGeometry &geometry, LineCounter &counter)
    : m_font(font)
    , m_spacing(lineSpacing)
    , m_geometry(geometry)
    , m_counter(counter)
{
}

int RunPlacer::place(TextRun &run, RunRange &line, bool first)
{
    const RunMetrics metrics = RunMetrics::of(m_font, run);
    const qreal lineStep = metrics.height() * m_spacing;
    const bool multiLine = run.isBreakable() && RunLineSplitter::hasLineBreak(run.getText());
    // Only the first run of the text finds its line empty.
    const bool empty = line.getEnd() <= line.getStart();
    const qreal maxDescent = empty ? metrics.descent : line.getMaxDescent();
    const qreal maxLeading = empty ? metrics.leading : line.getMaxLeading();
    TextRun *prev = run.getPrev();
    const bool prevOnLine = prev && line.contains(prev);

    qreal x = run.getX();
    if (!run.isXSet()) {
        if (prevOnLine)
            x = prev->getRight(run.isAttached());
        else if (run.isAttached())
            x = m_geometry.lineStartX() + run.getIndentX();
        else
            x = empty ? m_geometry.lineStartX() : line.getMaxRight();
    }
    qreal y = run.getY();
    if (!run.isYSet())
        y = prevOnLine ? prev->baselineY() : empty ? m_geometry.firstBaseline() : line.getMaxBaseline();

    const bool wrapping = m_geometry.wraps() && run.isBreakable();
    const qreal avail = m_geometry.lineRight() - x;
    if (wrapping && run.isSymbolShape() && !run.wrapsContent() && !(run.bounds2D().width() < avail)
        && m_counter.room() > 0) {
        y = m_geometry.nextLine(y, maxDescent + lineStep + maxLeading - metrics.descent - metrics.leading);
        run.setX(false, m_geometry.lineStartX() + run.getIndentX());
        run.setY(false, y);
        return 1;
    }

    RunLineSplitter splitter(run.getText(), run.getFont().value_or(m_font), wrapping && !run.getText().isEmpty());
    const QString firstLine = run.wrapsContent() ? QString() : splitter.firstLine(avail);
    if (!empty && !first && !multiLine && !splitter.startsWithBreak() && metrics.ascent > line.getMaxAscent()) {
        const qreal raise = (metrics.ascent - line.getMaxAscent()) * m_spacing;
        if (raise >= LeastRaise) {
            line.shiftDown(raise);
            m_geometry.lowerLine(raise);
            y += raise;
        }
    }
    run.setX(false, x);
    run.setY(false, y);
    if (run.wrapsContent()) {
        run.build(line);
        return 0;
    }
    if (!splitter.hasMore())
        return 0;

    QStringList texts{firstLine};
    QList<qreal> xs{x + run.getDx()};
    QList<qreal> ys{y};
    const qreal gap = std::max(0.0, (maxDescent + maxLeading - metrics.descent - metrics.leading) * m_spacing);
    const int room = m_counter.room();
    qreal baseline = y;
    while (splitter.hasMore()) {
        if (texts.size() > room) {
            texts.last() += splitter.rest();
            m_counter.warnFull();
            break;
        }
        baseline = m_geometry.nextLine(baseline, texts.size() == 1 ? gap + lineStep : lineStep);
        const qreal lineX = m_geometry.lineStartX() + run.getIndentX();
        texts.append(splitter.nextLine(m_geometry.lineRight() - lineX));
        xs.append(lineX);
        ys.append(baseline);
    }
    if (texts.size() < 2)
        return 0;
    run.setLines(ys, xs, texts);
    return int(texts.size() - 1);
}
