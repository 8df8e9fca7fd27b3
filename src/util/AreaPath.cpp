#include "util/AreaPath.h"

#include "util/AreaUtil.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Two points closer than the rounding of computed coordinates are one node.
bool samePoint(const QPointF &a, const QPointF &b)
{
    const double scale = std::max({1.0, std::fabs(a.x()), std::fabs(a.y())});
    const double tolerance = scale * 1e-9;
    return std::fabs(a.x() - b.x()) <= tolerance && std::fabs(a.y() - b.y()) <= tolerance;
}

// One drawn segment of a sub-path: a line (one point) or a cubic (three).
struct Segment {
    bool cubic = false;
    QPointF c1;
    QPointF c2;
    QPointF end;
};

// Collects one sub-path and writes it to the result once it is complete.
class SubpathCleaner
{
public:
    explicit SubpathCleaner(GeneralPath &result) : m_result(result) {}

    void start(const QPointF &p)
    {
        flush();
        m_start = p;
        m_current = p;
        m_open = true;
    }
    void line(const QPointF &p)
    {
        if (!m_open)
            start(QPointF(0, 0)); // Qt's implicit start
        if (samePoint(p, m_current))
            return;
        m_segments.push_back({false, {}, {}, p});
        m_current = p;
    }
    void cubic(const QPointF &c1, const QPointF &c2, const QPointF &p)
    {
        if (!m_open)
            start(QPointF(0, 0));
        if (samePoint(p, m_current) && samePoint(c1, m_current) && samePoint(c2, m_current))
            return;
        m_segments.push_back({true, c1, c2, p});
        m_current = p;
    }
    void flush()
    {
        if (!m_open)
            return;
        m_open = false;
        const bool closed = !m_segments.empty() && samePoint(m_segments.back().end, m_start);
        // The closing line is the close itself.
        if (closed && !m_segments.back().cubic)
            m_segments.pop_back();
        const bool anyCurve = std::any_of(m_segments.begin(), m_segments.end(),
                                          [](const Segment &s) { return s.cubic; });
        if (m_segments.empty() || (!anyCurve && m_segments.size() < 2)) {
            m_segments.clear();
            return;
        }
        m_result.moveTo(m_start);
        for (const Segment &s : m_segments) {
            if (s.cubic)
                m_result.curveTo(s.c1, s.c2, s.end);
            else
                m_result.lineTo(s.end);
        }
        m_result.closePath();
        m_segments.clear();
    }

private:
    GeneralPath &m_result;
    std::vector<Segment> m_segments;
    QPointF m_start;
    QPointF m_current;
    bool m_open = false;
};

// The union of two areas. Qt takes operands whose bounds only touch for
// disjoint ones and hands them back side by side; where they share an edge
// the contours are merged into one here.
QPainterPath unitePair(const QPainterPath &a, const QPainterPath &b)
{
    QPainterPath united = AreaUtil::unite(a, b, Qt::WindingFill);
    const QRectF boundsA = a.boundingRect();
    const QRectF boundsB = b.boundingRect();
    const double reach = std::max({1.0, std::fabs(boundsA.left()), std::fabs(boundsA.right()),
                                   std::fabs(boundsA.top()), std::fabs(boundsA.bottom())})
        * 1e-9;
    if (!a.isEmpty() && !b.isEmpty() && !boundsA.intersects(boundsB)
        && boundsA.adjusted(-reach, -reach, reach, reach).intersects(boundsB))
        united = AreaUtil::withFillRule(united.simplified(), Qt::WindingFill);
    return united;
}

} // namespace

QPainterPath AreaPath::uniteAll(const QList<QPainterPath> &outlines)
{
    if (outlines.isEmpty())
        return QPainterPath();
    QList<QPainterPath> level = outlines;
    while (level.size() > 1) {
        QList<QPainterPath> next;
        next.reserve(level.size() / 2 + 1);
        for (qsizetype i = 0; i + 1 < level.size(); i += 2)
            next.append(unitePair(level.at(i), level.at(i + 1)));
        if (level.size() % 2 != 0)
            next.append(level.last());
        level.swap(next);
    }
    // A single outline is an area under its own rule: it is read as such.
    if (outlines.size() == 1)
        return AreaUtil::unite(level.first(), QPainterPath(), Qt::WindingFill);
    return level.first();
}

GeneralPath AreaPath::toGeneralPath(const QPainterPath &area, int windingRule)
{
    GeneralPath result(windingRule);
    SubpathCleaner cleaner(result);
    const int n = area.elementCount();
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element e = area.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement: cleaner.start(e); break;
        case QPainterPath::LineToElement: cleaner.line(e); break;
        case QPainterPath::CurveToElement:
            if (i + 2 < n)
                cleaner.cubic(e, area.elementAt(i + 1), area.elementAt(i + 2));
            i += 2;
            break;
        case QPainterPath::CurveToDataElement: break;
        }
    }
    cleaner.flush();
    return result;
}
