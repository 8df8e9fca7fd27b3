#include "util/AreaUtil.h"

#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// One sub-path of a path: its elements (a MoveTo, then LineTo or CurveTo
// triples), its flattened outline and that outline's signed area.
struct Contour {
    std::vector<QPainterPath::Element> elements;
    QPolygonF polygon;
    QRectF bounds;
    double signedArea = 0;
    int depth = 0;
};

double shoelace(const QPolygonF &polygon)
{
    double sum = 0;
    const qsizetype n = polygon.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF &p = polygon[i];
        const QPointF &q = polygon[(i + 1) % n];
        sum += p.x() * q.y() - q.x() * p.y();
    }
    return sum / 2.0;
}

QPainterPath contourPath(const std::vector<QPainterPath::Element> &elements)
{
    QPainterPath p;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const QPainterPath::Element &e = elements[i];
        switch (e.type) {
        case QPainterPath::MoveToElement: p.moveTo(e.x, e.y); break;
        case QPainterPath::LineToElement: p.lineTo(e.x, e.y); break;
        case QPainterPath::CurveToElement:
            if (i + 2 < elements.size()) {
                p.cubicTo(e.x, e.y, elements[i + 1].x, elements[i + 1].y, elements[i + 2].x, elements[i + 2].y);
                i += 2;
            }
            break;
        case QPainterPath::CurveToDataElement: break;
        }
    }
    return p;
}

// How far off an edge a probe point lies: far beyond the rounding of
// computed coordinates, well within any feature worth drawing.
double probeReach(const QRectF &bounds)
{
    const double extent = std::max({std::fabs(bounds.left()), std::fabs(bounds.right()), std::fabs(bounds.top()),
                                    std::fabs(bounds.bottom()), 1.0});
    return extent * 1e-7;
}

// Whether the contour inner lies inside outer, for contours that do not
// cross. Each probe takes the two points just off the middle of one of
// inner's edges, one on either side: when outer holds both or neither, that
// stretch of the edge lies inside or outside outer. When it holds one, the
// stretch runs along outer's own boundary (a shared edge) and says nothing.
// A probe near a point where the two touch can still mislead, so a few
// probes from edges spread along the contour vote.
bool liesInside(const Contour &inner, const Contour &outer)
{
    constexpr int kVotes = 5;
    constexpr qsizetype kSpread = 16;
    const QPolygonF &polygon = inner.polygon;
    const qsizetype n = polygon.size();
    const double reach = probeReach(inner.bounds);
    const qsizetype step = std::max<qsizetype>(1, n / kSpread);
    int inside = 0, outside = 0;
    // Every edge is tried in the end when the spread ones share outer's boundary.
    for (qsizetype start = 0; start < step && inside + outside < kVotes; ++start) {
        for (qsizetype i = start; i < n && inside + outside < kVotes; i += step) {
            const QPointF from = polygon[i];
            const QPointF to = polygon[(i + 1) % n];
            const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
            if (!(length > 0.0))
                continue;
            const QPointF middle = (from + to) / 2.0;
            const QPointF off(-(to.y() - from.y()) * reach / length, (to.x() - from.x()) * reach / length);
            const bool left = outer.polygon.containsPoint(middle + off, Qt::OddEvenFill);
            const bool right = outer.polygon.containsPoint(middle - off, Qt::OddEvenFill);
            if (left != right)
                continue;
            ++(left ? inside : outside);
        }
    }
    return inside > outside;
}

// The contours of a path, each with the number of other contours around it.
// Contours are taken not to cross; they may touch and share stretches of
// their boundaries.
std::vector<Contour> contoursOf(const QPainterPath &path)
{
    std::vector<Contour> contours;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.type == QPainterPath::MoveToElement || contours.empty())
            contours.emplace_back();
        contours.back().elements.push_back(e);
    }
    for (Contour &c : contours) {
        const QList<QPolygonF> polygons = contourPath(c.elements).toSubpathPolygons();
        if (!polygons.isEmpty())
            c.polygon = polygons.first();
        c.bounds = c.polygon.boundingRect();
        c.signedArea = shoelace(c.polygon);
    }
    for (std::size_t i = 0; i < contours.size(); ++i) {
        Contour &inner = contours[i];
        if (inner.polygon.size() < 2)
            continue;
        const double reach = probeReach(inner.bounds);
        for (std::size_t j = 0; j < contours.size(); ++j) {
            const Contour &outer = contours[j];
            if (i == j || outer.polygon.size() < 3
                || !outer.bounds.adjusted(-reach, -reach, reach, reach).contains(inner.bounds))
                continue;
            if (liesInside(inner, outer))
                ++inner.depth;
        }
    }
    return contours;
}

// Appends a contour to p, in reverse order when reversed.
void appendContour(QPainterPath &p, const std::vector<QPainterPath::Element> &elements, bool reversed)
{
    if (!reversed) {
        p.addPath(contourPath(elements));
        return;
    }
    // Walk the segments backwards: each segment ends at the point before it.
    std::vector<QPointF> ends;  // end point of element group k
    std::vector<int> kinds;     // 0 move, 1 line, 2 cubic (index of first control in `ctrl`)
    std::vector<std::pair<QPointF, QPointF>> ctrl;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const QPainterPath::Element &e = elements[i];
        if (e.type == QPainterPath::CurveToElement && i + 2 < elements.size()) {
            ctrl.emplace_back(QPointF(e.x, e.y), QPointF(elements[i + 1].x, elements[i + 1].y));
            ends.emplace_back(elements[i + 2].x, elements[i + 2].y);
            kinds.push_back(2);
            i += 2;
        } else if (e.type != QPainterPath::CurveToDataElement) {
            ends.emplace_back(e.x, e.y);
            kinds.push_back(e.type == QPainterPath::MoveToElement ? 0 : 1);
            if (kinds.size() == 1 && kinds.back() != 0)
                kinds.back() = 0;
        }
    }
    if (ends.empty())
        return;
    p.moveTo(ends.back());
    std::size_t c = ctrl.size();
    for (std::size_t k = ends.size() - 1; k > 0; --k) {
        if (kinds[k] == 2) {
            --c;
            p.cubicTo(ctrl[c].second, ctrl[c].first, ends[k - 1]);
        } else {
            p.lineTo(ends[k - 1]);
        }
    }
}

QPainterPath rewound(const QPainterPath &nonCrossing)
{
    QPainterPath result;
    result.setFillRule(Qt::WindingFill);
    for (const Contour &c : contoursOf(nonCrossing)) {
        const bool wantPositive = c.depth % 2 == 0;
        const bool reversed = c.signedArea != 0 && (c.signedArea > 0) != wantPositive;
        appendContour(result, c.elements, reversed);
    }
    return result;
}

// The region a boolean result of Qt covers, under rule.
QPainterPath inRule(const QPainterPath &result, Qt::FillRule rule)
{
    // Qt hands an operand back as it stands where it needs no clipping (an
    // empty or a disjoint other operand, a rectangle around the other);
    // under non-zero that region is the answer as it is, curves and all.
    if (result.fillRule() == Qt::WindingFill && rule == Qt::WindingFill)
        return result;
    // Its other answers are even-odd and may keep a removed part as a
    // contour along the edge of the rest (a cut flush with the outline).
    // Merged into contours that neither cross nor share edges, they wind as
    // the rule asks.
    return AreaUtil::withFillRule(result.isEmpty() ? result : result.simplified(), rule);
}

} // namespace

QPainterPath AreaUtil::withFillRule(const QPainterPath &nonCrossing, Qt::FillRule rule)
{
    if (rule == Qt::WindingFill)
        return rewound(nonCrossing);
    QPainterPath result = nonCrossing;
    result.setFillRule(Qt::OddEvenFill);
    return result;
}

QPainterPath AreaUtil::unite(const QPainterPath &a, const QPainterPath &b, Qt::FillRule rule)
{
    return inRule(a.united(b), rule);
}

QPainterPath AreaUtil::intersect(const QPainterPath &a, const QPainterPath &b, Qt::FillRule rule)
{
    return inRule(a.intersected(b), rule);
}

QPainterPath AreaUtil::subtract(const QPainterPath &a, const QPainterPath &b, Qt::FillRule rule)
{
    return inRule(a.subtracted(b), rule);
}

QPainterPath AreaUtil::exclusiveOr(const QPainterPath &a, const QPainterPath &b, Qt::FillRule rule)
{
    // The two differences cover no point in common.
    return unite(subtract(a, b, Qt::OddEvenFill), subtract(b, a, Qt::OddEvenFill), rule);
}

double AreaUtil::area(const QPainterPath &path)
{
    if (path.isEmpty())
        return 0.0;
    double sum = 0;
    for (const Contour &c : contoursOf(path.simplified())) {
        const double a = std::fabs(c.signedArea);
        sum += c.depth % 2 == 0 ? a : -a;
    }
    return std::max(0.0, sum);
}

bool AreaUtil::isEmptyArea(const QPainterPath &path, double tolerance)
{
    return area(path) <= tolerance;
}

bool AreaUtil::sameRegion(const QPainterPath &a, const QPainterPath &b, double tolerance)
{
    return area(a.subtracted(b)) + area(b.subtracted(a)) <= tolerance;
}
