/*
 * Turns a style number and a set of sizes into one outline about the origin. Apart from the
 * spiral, which has its own routine, build() sets up angle functions for n directions and picks
 * which of them give the even and the odd points. alternatingPoints() makes a ring of those
 * points, and closedPolygon() or quadChain() strings it into lines or quadratic curves. The curved
 * styles need the ring's first point repeated at its end, since their last curve lands there.
 */
#include "util/RegularShapeBuilder.h"

#include "util/MathUtil.h"

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// The control-point factors of the spiral's quarter arcs: the opening and
// the closing control point.
constexpr double openingControl = 0.552;
constexpr double closingControl = 0.55228;

// The point at radius and angle, rounded to whole numbers.
QPointF roundedPoint(double angle, double radius)
{
    return QPointF(MathUtil::roundToInt(std::cos(angle) * radius), MathUtil::roundToInt(std::sin(angle) * radius));
}

// 2n points: even ones at evenAngle(i) with evenRadius, odd ones at
// oddAngle(i) with oddRadius; the curved spikes add the first once more.
template <typename EvenAngle, typename OddAngle>
std::vector<QPointF> alternatingPoints(int n, EvenAngle evenAngle, double evenRadius, OddAngle oddAngle,
                                       double oddRadius, bool repeatFirst = true)
{
    std::vector<QPointF> points;
    points.reserve(std::size_t(2 * n + 1));
    for (int i = 0; i < n; ++i) {
        points.push_back(roundedPoint(evenAngle(i), evenRadius));
        points.push_back(roundedPoint(oddAngle(i), oddRadius));
    }
    if (repeatFirst)
        points.push_back(points.front());
    return points;
}

// Needs at least one vertex; build() keeps n at 2 or more.
GeneralPath closedPolygon(const std::vector<QPointF> &vertices)
{
    GeneralPath path;
    path.moveTo(vertices.front());
    for (std::size_t i = 1; i < vertices.size(); ++i)
        path.lineTo(vertices[i]);
    path.closePath();
    return path;
}

// From the first point through the odd points as controls to the even ones.
GeneralPath quadChain(const std::vector<QPointF> &points, bool closed)
{
    GeneralPath path;
    path.moveTo(points.front());
    // Each step takes one control and one end point. For n = 5 the ring has 11 points, j runs 1,
    // 3, 5, 7, 9 and gives 5 curves; without the repeated first point the last control would have
    // no end and its curve would be left out.
    for (std::size_t j = 1; j + 1 < points.size(); j += 2)
        path.quadTo(points[j], points[j + 1]);
    if (closed)
        path.closePath();
    return path;
}

GeneralPath spiral(const RegularShapeBuilder::Params &params)
{
    const int halfTurns = 2 * std::max(params.revolutions, 1);
    const double startRadius = params.outerRadius * params.spiralStart;
    // Growth is per half turn, and a quarter adds half of it. With outer radius 100, spiralStart
    // 0.2 and 2 revolutions: start 20, 4 half turns, growth 20, so 8 quarters add 10 each and end
    // at 100.
    const double growth = (params.outerRadius - startRadius) / halfTurns;
    const auto radiusAt = [&](int quarter) { return startRadius + growth * quarter / 2.0; };
    const auto angleAt = [&](int quarter) { return params.tilt + quarter * std::numbers::pi / 2.0; };
    const auto pointAt = [&](int quarter) {
        return QPointF(std::cos(angleAt(quarter)), std::sin(angleAt(quarter))) * radiusAt(quarter);
    };
    // The direction of a growing angle, scaled by the radius.
    const auto tangentAt = [&](int quarter) {
        return QPointF(-std::sin(angleAt(quarter)), std::cos(angleAt(quarter))) * radiusAt(quarter);
    };

    GeneralPath path;
    path.moveTo(pointAt(0));
    for (int q = 0; q < 2 * halfTurns; ++q) {
        // The two controls around a shared point lie on one tangent line, before and after it, so
        // neighbouring quarters join without a corner.
        path.curveTo(pointAt(q) + tangentAt(q) * openingControl, pointAt(q + 1) - tangentAt(q + 1) * closingControl,
                     pointAt(q + 1));
    }
    return path;
}

} // namespace

GeneralPath RegularShapeBuilder::build(int style, const Params &params)
{
    if (style == SPIRAL)
        return spiral(params);

    const int n = std::max(params.sides, 2);
    const double step = 2.0 * std::numbers::pi / n;
    const double half = std::numbers::pi / n;
    const double outer = params.outerRadius;
    const double inner = params.innerRadius;
    const auto theta = [&](int i) { return i * step + params.tilt; };
    const auto between = [&](int i) { return theta(i) + half; };
    // For i = n - 1 this is theta(0) plus a full turn, the same direction, so the last pair needs
    // no wrap-around.
    const auto next = [&](int i) { return theta(i + 1); };

    switch (style) {
    case STAR:
        return closedPolygon(alternatingPoints(n, theta, outer, between, inner, false));
    case ROUND_SPIKE:
        return quadChain(alternatingPoints(n, between, inner, next, outer), true);
    case LEAF_SPIKE: {
        const std::vector<QPointF> points = alternatingPoints(n, between, inner, next, outer);
        GeneralPath path;
        path.moveTo(points.front());
        for (int i = 0; i < n; ++i) {
            // Out beside the inner point to the tip, in beside the next one.
            path.quadTo(roundedPoint(between(i), outer), points[std::size_t(2 * i + 1)]);
            // For i = n - 1 this reads index 2n, the repeated first point, which brings the last
            // leaf back to the start.
            path.quadTo(roundedPoint(between(i + 1), outer), points[std::size_t(2 * i + 2)]);
        }
        path.closePath();
        return path;
    }
    case SPIRAL_SPIKE:
        // Open only in that no close is added: the last curve still ends on the first point.
        return quadChain(alternatingPoints(n, theta, inner, next, outer), false);
    case INNER_CURVED_SPIKE:
        return quadChain(alternatingPoints(n, theta, outer, between, inner), true);
    default: {
        std::vector<QPointF> vertices;
        vertices.reserve(std::size_t(n));
        for (int i = 0; i < n; ++i)
            vertices.push_back(roundedPoint(theta(i), outer));
        return closedPolygon(vertices);
    }
    }
}
