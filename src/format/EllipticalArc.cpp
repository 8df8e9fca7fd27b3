/*
 * Converts an arc given by its end points into a centre, a start angle and a signed turn, then
 * appends it as cubic curves. The centre is found in a frame aligned with the ellipse's axes and
 * turned back afterwards.
 */
#include "format/EllipticalArc.h"

#include "util/GeneralPath.h"
#include "util/MathUtil.h"

#include <cmath>
#include <numbers>

namespace {

// The angle from u to v, in (-pi, pi].
double angleBetween(double ux, double uy, double vx, double vy)
{
    // Cross and dot product give atan2 a signed angle without normalising the vectors.
    return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
}

} // namespace

void EllipticalArc::appendTo(GeneralPath &path, QPointF from, double rx, double ry, double rotation,
                             bool largeArc, bool sweep, QPointF to)
{
    if (from == to)
        return;
    rx = std::fabs(rx);
    ry = std::fabs(ry);
    // Zero radii must leave here, because the steps below divide by them.
    if (rx == 0.0 || ry == 0.0) {
        path.lineTo(to);
        return;
    }
    const double phi = std::fmod(rotation, 360.0) * std::numbers::pi / 180.0;
    const double cosPhi = std::cos(phi);
    const double sinPhi = std::sin(phi);

    // The start point in the frame centred between the end points, with
    // the ellipse's axes as its axes.
    const double dx = (from.x() - to.x()) / 2.0;
    const double dy = (from.y() - to.y()) / 2.0;
    const double x1 = cosPhi * dx + sinPhi * dy;
    const double y1 = -sinPhi * dx + cosPhi * dy;

    // Radii that cannot reach from one end point to the other grow until
    // they just do.
    const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    // With both radii 1 and end points 4 apart, lambda is 4, so the radii double to 2.
    if (lambda > 1.0) {
        const double scale = std::sqrt(lambda);
        rx *= scale;
        ry *= scale;
    }
    const double rx2 = rx * rx;
    const double ry2 = ry * ry;
    const double numerator = rx2 * ry2 - rx2 * y1 * y1 - ry2 * x1 * x1;
    const double denominator = rx2 * y1 * y1 + ry2 * x1 * x1;
    // After scaling, rounding can push the numerator just below zero; the clamp keeps the root
    // real.
    double coefficient = denominator > 0.0 ? std::sqrt(std::max(0.0, numerator / denominator)) : 0.0;
    // Two centres fit the end points, and the flags choose between them.
    if (largeArc == sweep)
        coefficient = -coefficient;
    const double cx1 = coefficient * rx * y1 / ry;
    const double cy1 = -coefficient * ry * x1 / rx;
    const double cx = cosPhi * cx1 - sinPhi * cy1 + (from.x() + to.x()) / 2.0;
    const double cy = sinPhi * cx1 + cosPhi * cy1 + (from.y() + to.y()) / 2.0;

    const double ux = (x1 - cx1) / rx;
    const double uy = (y1 - cy1) / ry;
    const double vx = (-x1 - cx1) / rx;
    const double vy = (-y1 - cy1) / ry;
    const double theta = angleBetween(1.0, 0.0, ux, uy);
    double delta = angleBetween(ux, uy, vx, vy);
    // The turn must follow the sweep flag: -90 degrees with sweep set becomes 270.
    if (!sweep && delta > 0.0)
        delta -= 2.0 * std::numbers::pi;
    else if (sweep && delta < 0.0)
        delta += 2.0 * std::numbers::pi;

    // A point of the ellipse and its tangent at parameter t.
    auto point = [&](double t) {
        const double ex = rx * std::cos(t);
        const double ey = ry * std::sin(t);
        return QPointF(cosPhi * ex - sinPhi * ey + cx, sinPhi * ex + cosPhi * ey + cy);
    };
    auto tangent = [&](double t) {
        const double ex = -rx * std::sin(t);
        const double ey = ry * std::cos(t);
        return QPointF(cosPhi * ex - sinPhi * ey, sinPhi * ex + cosPhi * ey);
    };

    // The small subtraction keeps rounding from splitting an exact quarter turn in two.
    const int pieces = std::max(1, MathUtil::toInt(std::ceil(std::fabs(delta) / (std::numbers::pi / 2.0) - 1e-9)));
    const double step = delta / pieces;
    // Handle length for one piece, about 0.5523 for a quarter turn; it is negative for a negative
    // step, which reverses the tangents.
    const double k = 4.0 / 3.0 * std::tan(step / 4.0);
    double t = theta;
    QPointF start = from;
    for (int i = 0; i < pieces; ++i) {
        const double next = t + step;
        // The last piece ends exactly at the given point, so rounding leaves no gap.
        const QPointF end = i + 1 == pieces ? to : point(next);
        path.curveTo(start + k * tangent(t), end - k * tangent(next), end);
        start = end;
        t = next;
    }
}
