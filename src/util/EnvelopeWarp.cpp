/*
 * Bends points of a rectangle into the region between two edited sides. The constructor checks the
 * point count for the kind and sets m_valid last; map() turns a point into relative positions,
 * asks sideAt() for both sides and blends between them.
 */
#include "util/EnvelopeWarp.h"

#include <algorithm>
#include <cmath>

EnvelopeWarp::EnvelopeWarp(const QList<QPoint> &points, const QPoint &upperLeft, const QPoint &lowerRight,
                           int kind)
    : m_upperLeft(upperLeft), m_lowerRight(lowerRight), m_kind(kind)
{
    const qsizetype count = points.size();
    if (kind < CUBIC_LEFT_RIGHT || kind > POLYLINE_TOP_BOTTOM)
        return;
    // A polyline side needs two points or more: sideAt() clamps to m_perSide - 2, which must not
    // fall below 0.
    if (isCubic(kind) ? count != 8 : count < 4 || count % 2 != 0)
        return;
    m_perSide = count / 2;
    m_points.reserve(count);
    for (const QPoint &point : points)
        m_points.append(QPointF(point));
    m_valid = true;
}

QPointF EnvelopeWarp::sideAt(int side, double t) const
{
    const qsizetype first = side * m_perSide;
    if (isCubic(m_kind)) {
        const double r = 1.0 - t;
        return r * r * r * m_points[first] + 3.0 * t * r * r * m_points[first + 1]
               + 3.0 * t * t * r * m_points[first + 2] + t * t * t * m_points[first + 3];
    }
    // With 5 points a side, t = 0.6 gives position 2.4: piece 2, f = 0.4. At t = 1.25 the piece
    // stays 3 and f = 2 extends it.
    const double position = t * double(m_perSide - 1);
    // The end pieces carry on beyond the side's ends.
    const qsizetype piece = std::clamp<qsizetype>(qsizetype(std::floor(position)), 0, m_perSide - 2);
    const double f = position - double(piece);
    const QPointF &a = m_points[first + piece];
    const QPointF &b = m_points[first + piece + 1];
    return a + f * (b - a);
}

QPointF EnvelopeWarp::map(const QPointF &point) const
{
    if (!m_valid)
        return point;
    const double width = m_lowerRight.x() - m_upperLeft.x();
    const double height = m_lowerRight.y() - m_upperLeft.y();
    // A rectangle without width or height counts as position 0, which avoids dividing by zero.
    const double rx = width != 0.0 ? (point.x() - m_upperLeft.x()) / width : 0.0;
    const double ry = height != 0.0 ? (point.y() - m_upperLeft.y()) / height : 0.0;
    const bool leftRight = editsLeftAndRight(m_kind);
    const double s = leftRight ? ry : rx;
    const double u = leftRight ? rx : ry;
    const QPointF p = sideAt(0, s);
    const QPointF q = sideAt(1, s);
    return p + u * (q - p);
}
