#pragma once

#include <QList>
#include <QPoint>
#include <QPointF>

// The warp of a rectangle into the region between two edited sides. The
// control points hold the first side's points then the second side's, n
// each; kinds 1 and 3 edit the left and right sides (points top to bottom),
// kinds 2 and 4 the top and bottom sides (points left to right). The sides of
// kinds 1 and 2 are cubic curves of four points (the first and the last on
// the curve), those of kinds 3 and 4 polylines of n points spaced evenly by
// index. A point at relative position s along the sides and u across the
// rectangle goes to P(s) + u * (Q(s) - P(s)), P and Q the two sides at s.
class EnvelopeWarp
{
public:
    static constexpr int CUBIC_LEFT_RIGHT = 1;
    static constexpr int CUBIC_TOP_BOTTOM = 2;
    static constexpr int POLYLINE_LEFT_RIGHT = 3;
    static constexpr int POLYLINE_TOP_BOTTOM = 4;

    // Invalid (isValid false) for a kind outside 1..4, a cubic kind without
    // 8 points or a polyline kind with fewer than 4 or an odd number.
    EnvelopeWarp(const QList<QPoint> &points, const QPoint &upperLeft, const QPoint &lowerRight, int kind);

    bool isValid() const { return m_valid; }
    // The image of a point; the point itself while invalid. Points outside
    // the rectangle extrapolate along the end pieces of the sides.
    QPointF map(const QPointF &point) const;

    // Whether the kind edits the left and right sides.
    static bool editsLeftAndRight(int kind) { return kind == CUBIC_LEFT_RIGHT || kind == POLYLINE_LEFT_RIGHT; }
    static bool isCubic(int kind) { return kind == CUBIC_LEFT_RIGHT || kind == CUBIC_TOP_BOTTOM; }

private:
    // Side 0 or 1 at the relative position t.
    QPointF sideAt(int side, double t) const;

    QList<QPointF> m_points;
    QPointF m_upperLeft;
    QPointF m_lowerRight;
    int m_kind = 0;
    qsizetype m_perSide = 0;
    bool m_valid = false;
};
