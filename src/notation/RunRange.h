#pragma once

#include "notation/TextRun.h"
#include "util/TextFont.h"

#include <QRectF>

#include <algorithm>

// A measured slice [start, end) of a run list, with the font of the runs
// that have none: the largest ascent, leading, descent (RunMetrics, so each
// run's yOffset counts), yOffset, right edge and baseline over the slice, and
// the right edge and baseline of the run just before end. Bounds outside the
// list are cut to it. The range shares the runs with the list it was made
// from.
class RunRange
{
public:
    static constexpr qreal START_ASCENT = -9999.0;
    static constexpr qreal START_LEADING = 0.0;
    static constexpr qreal START_DESCENT = -9999.0;
    static constexpr qreal START_Y_OFFSET = -99999.0;

    RunRange() = default;

    // The range over runs [start, end), measured at once.
    static RunRange create(const TextFont &font, qsizetype end, qsizetype start, const TextRunList &runs);

    // The largest ascent, leading and descent of a slice, as a range
    // measures them.
    struct VerticalExtents
    {
        qreal maxAscent = START_ASCENT;
        qreal maxLeading = START_LEADING;
        qreal maxDescent = START_DESCENT;
    };
    // The vertical extents of the runs [start, end) of the list (cut to it)
    // without laying out their text: what a box that moves runs up or down
    // measures them by before the line layout places them.
    static VerticalExtents measureVertical(const TextFont &font, qsizetype end, qsizetype start,
                                           const TextRunList &runs);

    void measure();
    // Takes the runs up to end into the range: those it did not hold yet are
    // measured into its extents, which stay those of the runs it holds as
    // they were measured (measure takes them all afresh). So a line grows
    // by one run at a time in time that does not grow with its length.
    void extendTo(qsizetype end);
    // Moves every run of the range without a y of its own down by amount
    // (its last line too when it has several), then measures again. Moves
    // under 0.1 are left out.
    void shiftDown(qreal amount);
    void addYOffsetAll(qreal d);
    // Moves the runs [start, end) when they lie inside the range.
    void addXOffset(qreal d, qsizetype end, qsizetype start);
    void addYOffset(qreal d, qsizetype end, qsizetype start);
    // The union of the bounds of the runs [start, end) of the list.
    QRectF boundsUnion(qsizetype end, qsizetype start) const;
    // A range over [start, end) of the same runs, measured.
    RunRange subRange(qsizetype end, qsizetype start) const;
    bool contains(const TextRun *run) const;
    // Lets the runs go and starts the extents afresh.
    void clear();

    qsizetype getStart() const { return m_start; }
    qsizetype getEnd() const { return m_end; }
    const TextFont &getFont() const { return m_font; }
    const TextRunList &getRuns() const { return m_runs; }
    qreal getMaxAscent() const { return m_maxAscent; }
    qreal getMaxLeading() const { return m_maxLeading; }
    qreal getMaxDescent() const { return m_maxDescent; }
    qreal getMaxYOffset() const { return m_maxYOffset; }
    qreal getLastRight() const { return m_lastRight; }
    qreal getLastBaseline() const { return m_lastBaseline; }
    qreal getMaxRight() const { return m_maxRight; }
    qreal getMaxBaseline() const { return m_maxBaseline; }

private:
    void resetExtents();
    void include(const TextRun &run);
    // [start, end) cut to the list.
    qsizetype first(qsizetype start) const { return std::max<qsizetype>(start, 0); }
    qsizetype last(qsizetype end) const { return std::min(end, m_runs.size()); }
    bool inside(qsizetype end, qsizetype start) const { return start >= m_start && end <= m_end && start <= end; }
    template <typename Change>
    void forRuns(qsizetype end, qsizetype start, Change change) const
    {
        for (qsizetype i = first(start); i < last(end); ++i)
            change(*m_runs.at(i));
    }

    TextFont m_font;
    TextRunList m_runs;
    qsizetype m_start = 0;
    qsizetype m_end = 0;
    qreal m_maxAscent = START_ASCENT;
    qreal m_maxLeading = START_LEADING;
    qreal m_maxDescent = START_DESCENT;
    qreal m_maxYOffset = START_Y_OFFSET;
    qreal m_lastRight = 0.0;
    qreal m_lastBaseline = 0.0;
    qreal m_maxRight = 0.0;
    qreal m_maxBaseline = 0.0;
};
