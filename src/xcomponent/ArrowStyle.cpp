#include "xcomponent/ArrowStyle.h"

#include "stroke/GenericStroke.h"
#include "util/TransformUtil.h"

#include <QPainter>
#include <QPointF>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>
#include <type_traits>
#include <vector>

namespace {

// Curves are flattened until no control point lies farther than this from
// the chord, halving at most this often.
constexpr double kFlatness = 0.01;
constexpr int kMaxSubdivisions = 10;
// A direction this close to 0 or pi is taken as exactly that.
constexpr double kSnap = 0.01;

std::atomic<std::uint64_t> measured{0};

float clampPosition(float position)
{
    if (!(position > 0.0f))
        return 0.0f;
    return position > 1.0f ? 1.0f : position;
}

// Squared distance of p from the line through a and b (from a when they
// coincide).
double squaredDistance(const QPointF &p, const QPointF &a, const QPointF &b)
{
    const QPointF d = b - a;
    const double lengthSquared = QPointF::dotProduct(d, d);
    const QPointF ap = p - a;
    if (lengthSquared == 0.0)
        return QPointF::dotProduct(ap, ap);
    const double cross = d.x() * ap.y() - d.y() * ap.x();
    return cross * cross / lengthSquared;
}

QPointF midpoint(const QPointF &a, const QPointF &b)
{
    return (a + b) / 2.0;
}

// The straight pieces of an outline with their lengths along it; pieces of
// length 0 are left out.
class OutlineMeasure
{
public:
    template <typename Path>
    explicit OutlineMeasure(const Path &outline)
    {
        QPointF current;
        QPointF start;
        for (qsizetype i = 0; i < outline.segmentCount(); ++i) {
            const auto segment = outline.segment(i);
            const auto &p = segment.points;
            switch (segment.type) {
            case Path::SEG_MOVETO:
                current = start = p[0];
                break;
            case Path::SEG_LINETO:
                addLine(current, p[0]);
                current = p[0];
                break;
            case Path::SEG_QUADTO:
                addQuad(current, p[0], p[1], 0);
                current = p[1];
                break;
            case Path::SEG_CUBICTO:
                addCubic(current, p[0], p[1], p[2], 0);
                current = p[2];
                break;
            case Path::SEG_CLOSE:
                addLine(current, start);
                current = start;
                break;
            default:
                break;
            }
        }
    }

    double totalLength() const { return total; }

    // The point at length along the outline and the direction there. A
    // length on the joint of two pieces belongs to the first; a length beyond
    // the end gives the end. Only for an outline of positive length.
    void at(double length, QPointF *point, double *angle) const
    {
        auto piece = std::lower_bound(pieces.begin(), pieces.end(), length,
                                      [](const Piece &p, double l) { return p.end < l; });
        if (piece == pieces.end())
            piece = pieces.end() - 1;
        const double t = (length - piece->start) / (piece->end - piece->start);
        const QPointF d = piece->to - piece->from;
        *point = t >= 1.0 ? piece->to : (t <= 0.0 ? piece->from : piece->from + d * t);
        double a = std::atan2(d.y(), d.x());
        if (a <= -std::numbers::pi)
            a = std::numbers::pi; // a leftward piece with a negative zero rise
        *angle = a;
    }

private:
    struct Piece {
        QPointF from;
        QPointF to;
        double start;
        double end;
    };

    void addLine(const QPointF &from, const QPointF &to)
    {
        const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
        if (!(length > 0.0))
            return;
        const double end = total + length;
        pieces.push_back({from, to, total, end});
        total = end;
    }

    void addQuad(const QPointF &p0, const QPointF &c, const QPointF &p1, int depth)
    {
        if (depth >= kMaxSubdivisions || squaredDistance(c, p0, p1) <= kFlatness * kFlatness) {
            addLine(p0, p1);
            return;
        }
        const QPointF a = midpoint(p0, c);
        const QPointF b = midpoint(c, p1);
        const QPointF m = midpoint(a, b);
        addQuad(p0, a, m, depth + 1);
        addQuad(m, b, p1, depth + 1);
    }

    void addCubic(const QPointF &p0, const QPointF &c1, const QPointF &c2, const QPointF &p1, int depth)
    {
        const double flat = kFlatness * kFlatness;
        if (depth >= kMaxSubdivisions
            || (squaredDistance(c1, p0, p1) <= flat && squaredDistance(c2, p0, p1) <= flat)) {
            addLine(p0, p1);
            return;
        }
        const QPointF a = midpoint(p0, c1);
        const QPointF b = midpoint(c1, c2);
        const QPointF c = midpoint(c2, p1);
        const QPointF ab = midpoint(a, b);
        const QPointF bc = midpoint(b, c);
        const QPointF m = midpoint(ab, bc);
        addCubic(p0, a, ab, m, depth + 1);
        addCubic(m, bc, c, p1, depth + 1);
    }

    std::vector<Piece> pieces;
    double total = 0.0;
};

// Equal kinds and coordinates, segment by segment (the winding rule plays no
// part in placing).
template <typename Path>
bool sameSegments(const GeneralPathD &placed, const Path &outline)
{
    const qsizetype count = placed.segmentCount();
    if (outline.segmentCount() != count)
        return false;
    for (qsizetype i = 0; i < count; ++i) {
        const int type = placed.segmentType(i);
        if (outline.segmentType(i) != type)
            return false;
        const double *a = placed.segmentCoords(i);
        const auto *b = outline.segmentCoords(i);
        for (int k = 0; k < 2 * GeneralPathD::pointCount(type); ++k) {
            if (a[k] != static_cast<double>(b[k]))
                return false;
        }
    }
    return true;
}

// r brought into [-pi, pi] (exactly as it is when already there), then
// snapped: a direction within 0.01 of level either way is exactly level.
double snappedDirection(double r)
{
    r = std::remainder(r, 2 * std::numbers::pi);
    if (std::fabs(r) < kSnap)
        return 0.0;
    if (std::numbers::pi - std::fabs(r) < kSnap)
        return std::numbers::pi;
    return r;
}

QBrush platformPaint(const PaintAgentPtr &paint)
{
    return paint ? paint->getPaint() : QBrush();
}

} // namespace

ArrowStyle::ArrowStyle(float position, float rotation, const ArrowheadPtr &arrowhead)
    : rotation(rotation), position(clampPosition(position)), arrowhead(arrowhead)
{
}

ArrowStyle ArrowStyle::copy() const
{
    return ArrowStyle(position, rotation, arrowhead);
}

void ArrowStyle::placeOn(const GeneralPath &outline)
{
    place(outline);
}

void ArrowStyle::placeOn(const GeneralPathD &outline)
{
    place(outline);
}

template <typename Path>
void ArrowStyle::place(const Path &outline)
{
    if (placedOn && sameSegments(*placedOn, outline))
        return;
    if (!arrowhead) {
        unplace();
        return;
    }
    measured.fetch_add(1, std::memory_order_relaxed);
    const OutlineMeasure measure(outline);
    const double total = measure.totalLength();
    if (!(total > 0.0 && std::isfinite(total))) {
        unplace();
        return;
    }
    QPointF point;
    double direction = 0.0;
    measure.at(total * static_cast<double>(position), &point, &direction);
    const double r = snappedDirection(direction + static_cast<double>(rotation));

    // The anchor goes to the point, the shape turned about it.
    const QPointF anchor = arrowhead->getAnchor();
    QTransform placing = TransformUtil::translation(point.x(), point.y());
    TransformUtil::rotate(placing, r);
    TransformUtil::translate(placing, -anchor.x(), -anchor.y());

    placedShape = TransformUtil::createTransformedShape(placing, arrowhead->getShape());
    placedPath = placedShape.toPainterPath();
    if constexpr (std::is_same_v<Path, GeneralPathD>)
        placedOn = outline;
    else
        placedOn = GeneralPathD(outline);
}

void ArrowStyle::unplace()
{
    placedShape = GeneralPathD();
    placedPath = QPainterPath();
    placedOn.reset();
}

void ArrowStyle::paintOn(QPainter &graphics, const PaintAgentPtr &strokePaint,
                         const PaintAgentPtr &fillPaint, const GenericStroke *lineStyle,
                         StrokeControl control) const
{
    if (!arrowhead || placedShape.isEmpty())
        return;
    arrowhead->paint(graphics, placedPath, platformPaint(strokePaint), platformPaint(fillPaint),
                     lineStyle, control);
}

std::uint64_t ArrowStyle::measureCount()
{
    return measured.load(std::memory_order_relaxed);
}
