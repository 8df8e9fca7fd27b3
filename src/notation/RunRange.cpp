/*
 * Keeps the extents of a slice of a run list and moves the runs in it. create and measure take the
 * slice afresh, while extendTo adds just the new runs. Shifts write through to the shared runs.
 * shiftDown measures again afterwards; the offset methods do not, so the extents stay as they were
 * until the next measure. Where a method takes both bounds, end comes before start, and swapped
 * arguments would still compile.
 */
#include "notation/RunRange.h"

#include "notation/RunMetrics.h"

#include <algorithm>

RunRange RunRange::create(const TextFont &font, qsizetype end, qsizetype start, const TextRunList &runs)
{
    RunRange range;
    range.m_font = font;
    range.m_runs = runs;
    range.m_start = start;
    range.m_end = end;
    range.measure();
    return range;
}

RunRange::VerticalExtents RunRange::measureVertical(const TextFont &font, qsizetype end, qsizetype start,
                                                    const TextRunList &runs)
{
    VerticalExtents extents;
    // A slice without runs gives back the starting values, -9999 for ascent and descent, not 0.
    for (qsizetype i = std::max<qsizetype>(start, 0); i < std::min(end, runs.size()); ++i) {
        const RunMetrics metrics = RunMetrics::of(font, *runs.at(i));
        extents.maxAscent = std::max(extents.maxAscent, metrics.ascent);
        extents.maxLeading = std::max(extents.maxLeading, metrics.leading);
        extents.maxDescent = std::max(extents.maxDescent, metrics.descent);
    }
    return extents;
}

void RunRange::resetExtents()
{
    // Ascent and descent start far below 0 because a raised run can have a negative descent, which
    // must still win over the start value.
    m_maxAscent = START_ASCENT;
    m_maxLeading = START_LEADING;
    m_maxDescent = START_DESCENT;
    m_maxYOffset = START_Y_OFFSET;
    m_lastRight = 0.0;
    m_lastBaseline = 0.0;
    m_maxRight = 0.0;
    m_maxBaseline = 0.0;
}

void RunRange::measure()
{
    resetExtents();
    // An empty slice [3, 3) takes its right edge and baseline from run 2. A filled one starts from
    // its own last run instead of 0, so maxima below 0 come out right as well.
    if (m_end > 0 && m_end <= m_runs.size()) {
        const TextRun &before = *m_runs.at(m_end - 1);
        m_lastRight = m_maxRight = before.getRight(true);
        m_lastBaseline = m_maxBaseline = before.baselineY();
    }
    for (qsizetype i = first(m_start); i < last(m_end); ++i)
        include(*m_runs.at(i));
}

void RunRange::include(const TextRun &run)
{
    const RunMetrics metrics = RunMetrics::of(m_font, run);
    m_maxAscent = std::max(m_maxAscent, metrics.ascent);
    m_maxLeading = std::max(m_maxLeading, metrics.leading);
    m_maxDescent = std::max(m_maxDescent, metrics.descent);
    m_maxRight = std::max(m_maxRight, run.getRight(true));
    m_maxBaseline = std::max(m_maxBaseline, run.baselineY());
    m_maxYOffset = std::max(m_maxYOffset, run.getYOffset());
}

void RunRange::extendTo(qsizetype end)
{
    end = last(end);
    // A smaller end is ignored: the range does not shrink here.
    if (end <= m_end)
        return;
    // Both values are worked out before m_end moves on. Growing [3, 5) to 6 includes run 5 alone;
    // growing [3, 3) to 5 measures afresh.
    const qsizetype from = std::max(m_end, first(m_start));
    const bool wasEmpty = m_end <= first(m_start);
    m_end = end;
    if (wasEmpty) {
        // An empty range took its right edge from the run before it.
        measure();
        return;
    }
    for (qsizetype i = from; i < end; ++i)
        include(*m_runs.at(i));
    const TextRun &before = *m_runs.at(end - 1);
    m_lastRight = before.getRight(true);
    m_lastBaseline = before.baselineY();
}

void RunRange::shiftDown(qreal amount)
{
    if (amount < 0.1)
        return;
    forRuns(m_end, m_start, [amount](TextRun &run) {
        if (run.isYSet())
            return;
        run.setY(false, run.getY() + amount);
        if (!run.getLines().isEmpty()) {
            // Only the last line shares the range's line; the ones before it stand higher and
            // stay. With ys of 20 and 40, an amount of 6 gives 20 and 46.
            QList<qreal> ys = run.getLineYs();
            ys.last() += amount;
            run.setLines(ys, run.getLineXs(), run.getLines());
        }
        run.invalidate();
    });
    measure();
}

void RunRange::addYOffsetAll(qreal d)
{
    forRuns(m_end, m_start, [d](TextRun &run) { run.setYOffset(run.getYOffset() + d); });
}

void RunRange::addXOffset(qreal d, qsizetype end, qsizetype start)
{
    // A slice that reaches past the range is not cut but left alone: in a range [2, 6), asking for
    // [4, 8) moves nothing.
    if (inside(end, start))
        forRuns(end, start, [d](TextRun &run) { run.setXOffset(run.getXOffset() + d); });
}

void RunRange::addYOffset(qreal d, qsizetype end, qsizetype start)
{
    if (inside(end, start))
        forRuns(end, start, [d](TextRun &run) { run.setYOffset(run.getYOffset() + d); });
}

QRectF RunRange::boundsUnion(qsizetype end, qsizetype start) const
{
    // Starts as a null rectangle, which united leaves out, so the origin does not widen the
    // result.
    QRectF united;
    for (qsizetype i = first(start); i < last(end); ++i)
        united = united.united(m_runs.at(i)->bounds2D());
    return united;
}

RunRange RunRange::subRange(qsizetype end, qsizetype start) const
{
    return create(m_font, end, start, m_runs);
}

bool RunRange::contains(const TextRun *run) const
{
    // A run stands at its index in the list it was laid out from.
    const qsizetype at = run ? run->getIndex() : -1;
    // The index counts only when this list holds the very same run there, which saves the scan. A
    // null run, or one whose index belongs to another list, goes on to the scan below.
    if (at >= 0 && at < m_runs.size() && m_runs.at(at).get() == run)
        return at >= first(m_start) && at < last(m_end);
    for (qsizetype i = first(m_start); i < last(m_end); ++i) {
        if (m_runs.at(i).get() == run)
            return true;
    }
    return false;
}

void RunRange::clear()
{
    // The font is kept; the runs, the bounds and the extents start over.
    m_runs.clear();
    m_start = 0;
    m_end = 0;
    resetExtents();
}
