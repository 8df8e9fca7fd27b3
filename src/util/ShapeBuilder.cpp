/*
 * Computes the outlines of basic shapes from a framing rectangle or two end points. Each shape has
 * one template that writes its segments into whichever path type it is given, so the GeneralPath
 * and GeneralPathD versions get the same sequence of segments. The public functions create an
 * empty path, let the template fill it and return it; a template that rejects a negative size
 * returns before its first moveTo, which leaves that path empty.
 */
#include "util/ShapeBuilder.h"

#include "util/MathUtil.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

// Control-point factor of a cubic that approximates a quarter circle.
constexpr double kQuarterCircle = 0.5522847498307933;

// The control-point factor of a cubic approximating a circular arc of the given angle (radians).
double arcControlFactor(double angle)
{
    // Equals 4/3 tan(angle / 4) and keeps the angle's sign, which buildArc relies on. For a
    // quarter turn: 4/3 * 0.7071 / 1.7071 = 0.5523.
    const double half = angle / 2.0;
    return 4.0 / 3.0 * std::sin(half) / (1.0 + std::cos(half));
}

template <typename Path>
void buildRectangle(Path &p, double x, double y, double w, double h)
{
    // Zero passes: the outline then collapses to a line or a point but keeps its segments.
    if (w < 0 || h < 0)
        return;
    p.moveTo(x, y);
    p.lineTo(x + w, y);
    p.lineTo(x + w, y + h);
    p.lineTo(x, y + h);
    p.lineTo(x, y);
    p.closePath();
}

template <typename Path>
void buildRoundRectangle(Path &p, double x, double y, double w, double h, double arcWidth, double arcHeight)
{
    const double aw = std::min(w, std::fabs(arcWidth));
    const double ah = std::min(h, std::fabs(arcHeight));
    // A negative w or h is smaller than the absolute arc size and so ends up in aw or ah. The
    // negated test also stops a NaN width or height, which a plain aw < 0 would let through.
    if (!(aw >= 0) || !(ah >= 0))
        return;
    // The quarter ellipse of each corner, as the factor a control point stands
    // from the corner along each edge, in units of the arc size.
    const double a = 1.0 - std::cos(std::numbers::pi / 4.0);
    const double b = std::tan(std::numbers::pi / 4.0);
    const double c = std::sqrt(1.0 + b * b) - 1.0 + a;
    // With a = 0.2929, b = 1 and c = 0.7071 this gives 0.5523.
    const double cv = 4.0 / 3.0 * a * b / c;
    // Halved because the arc size is a diameter: acv = 0.2239, so with aw = 20 an arc ends 10 from
    // the corner and its control stands 4.48 from it.
    const double acv = (1.0 - cv) / 2.0;
    // A point at x + fw * w + faw * aw, y + fh * h + fah * ah.
    auto px = [&](double fw, double faw) { return x + fw * w + faw * aw; };
    auto py = [&](double fh, double fah) { return y + fh * h + fah * ah; };

    // Going down the left edge first makes this outline run counter-clockwise on screen, against
    // the clockwise rectangle and ellipse, which matters when outlines are combined under the
    // non-zero rule.
    p.moveTo(px(0.0, 0.0), py(0.0, 0.5));
    p.lineTo(px(0.0, 0.0), py(1.0, -0.5));
    p.curveTo(px(0.0, 0.0), py(1.0, -acv), px(0.0, acv), py(1.0, 0.0), px(0.0, 0.5), py(1.0, 0.0));
    p.lineTo(px(1.0, -0.5), py(1.0, 0.0));
    p.curveTo(px(1.0, -acv), py(1.0, 0.0), px(1.0, 0.0), py(1.0, -acv), px(1.0, 0.0), py(1.0, -0.5));
    p.lineTo(px(1.0, 0.0), py(0.0, 0.5));
    p.curveTo(px(1.0, 0.0), py(0.0, acv), px(1.0, -acv), py(0.0, 0.0), px(1.0, -0.5), py(0.0, 0.0));
    p.lineTo(px(0.0, 0.5), py(0.0, 0.0));
    p.curveTo(px(0.0, acv), py(0.0, 0.0), px(0.0, 0.0), py(0.0, acv), px(0.0, 0.0), py(0.0, 0.5));
    p.closePath();
}

template <typename Path>
void buildEllipse(Path &p, double x, double y, double w, double h)
{
    if (w < 0 || h < 0)
        return;
    const double pcv = 0.5 + kQuarterCircle * 0.5;
    const double ncv = 0.5 - kQuarterCircle * 0.5;
    auto px = [&](double f) { return x + f * w; };
    auto py = [&](double f) { return y + f * h; };
    p.moveTo(px(1.0), py(0.5));
    p.curveTo(px(1.0), py(pcv), px(pcv), py(1.0), px(0.5), py(1.0));
    p.curveTo(px(ncv), py(1.0), px(0.0), py(pcv), px(0.0), py(0.5));
    p.curveTo(px(0.0), py(ncv), px(ncv), py(0.0), px(0.5), py(0.0));
    p.curveTo(px(pcv), py(0.0), px(1.0), py(ncv), px(1.0), py(0.5));
    p.closePath();
}

template <typename Path>
void buildArc(Path &p, double x, double y, double w, double h, double startDegrees, double extentDegrees, int type)
{
    // Checked before the size, so a wrong type throws even for a negative width.
    if (type < ShapeBuilder::ARC_OPEN || type > ShapeBuilder::ARC_PIE)
        throw std::invalid_argument("invalid type for Arc: " + std::to_string(type));
    if (w < 0 || h < 0)
        return;
    const double rx = w / 2.0;
    const double ry = h / 2.0;
    const double cx = x + rx;
    const double cy = y + ry;
    // Screen y grows downward: positive angles turn toward smaller y.
    const double start = -(startDegrees / 180.0 * std::numbers::pi);
    // Kept in degrees for the comparison with 360 and the split by 90; start is already in
    // radians.
    const double extent = -extentDegrees;

    int pieces = 0;
    double increment = 0;
    double cv = 0;
    if (extent >= 360.0 || extent <= -360.0) {
        pieces = 4;
        increment = std::numbers::pi / 2.0;
        cv = kQuarterCircle;
        if (extent < 0) {
            increment = -increment;
            cv = -cv;
        }
    } else {
        // An extent of 200 gives ceil(2.22) = 3 pieces of 66.7 degrees. An extent of 0 gives none,
        // and the test below then avoids dividing by zero.
        pieces = MathUtil::toInt(std::ceil(std::fabs(extent) / 90.0));
        if (pieces > 0) {
            increment = extent / pieces / 180.0 * std::numbers::pi;
            cv = arcControlFactor(increment);
        }
        if (!(cv != 0))
            pieces = 0;
    }

    p.moveTo(cx + std::cos(start) * rx, cy + std::sin(start) * ry);
    for (int i = 0; i < pieces; ++i) {
        double angle = start + increment * i;
        double relx = std::cos(angle);
        double rely = std::sin(angle);
        // The controls lie on the tangents at the piece's ends, worked out on the unit circle and
        // then stretched by rx and ry. cv has the sign of increment, so they follow the travel
        // either way round. For 0 to 90 degrees in a 100 by 100 frame at the origin: cv = -0.5523,
        // first control (100, 22.4), end (50, 0).
        const double x1 = cx + (relx - cv * rely) * rx;
        const double y1 = cy + (rely + cv * relx) * ry;
        angle += increment;
        relx = std::cos(angle);
        rely = std::sin(angle);
        const double x2 = cx + (relx + cv * rely) * rx;
        const double y2 = cy + (rely - cv * relx) * ry;
        p.curveTo(x1, y1, x2, y2, cx + relx * rx, cy + rely * ry);
    }
    if (type == ShapeBuilder::ARC_PIE)
        p.lineTo(cx, cy);
    // The close joins the last point to the start: the chord for ARC_CHORD, the second radius for
    // ARC_PIE.
    if (type != ShapeBuilder::ARC_OPEN)
        p.closePath();
}

// Has no size to reject: equal end points still give a moveTo and a lineTo.
template <typename Path>
void buildLine(Path &p, double x1, double y1, double x2, double y2)
{
    p.moveTo(x1, y1);
    p.lineTo(x2, y2);
}

} // namespace

GeneralPath ShapeBuilder::rectangle(double x, double y, double w, double h)
{
    GeneralPath p;
    buildRectangle(p, x, y, w, h);
    return p;
}

GeneralPath ShapeBuilder::roundRectangle(double x, double y, double w, double h, double arcWidth, double arcHeight)
{
    GeneralPath p;
    buildRoundRectangle(p, x, y, w, h, arcWidth, arcHeight);
    return p;
}

GeneralPath ShapeBuilder::ellipse(double x, double y, double w, double h)
{
    GeneralPath p;
    buildEllipse(p, x, y, w, h);
    return p;
}

GeneralPath ShapeBuilder::arc(double x, double y, double w, double h, double startDegrees, double extentDegrees, int type)
{
    GeneralPath p;
    buildArc(p, x, y, w, h, startDegrees, extentDegrees, type);
    return p;
}

GeneralPath ShapeBuilder::line(double x1, double y1, double x2, double y2)
{
    GeneralPath p;
    buildLine(p, x1, y1, x2, y2);
    return p;
}

GeneralPathD ShapeBuilder::rectangleD(double x, double y, double w, double h)
{
    GeneralPathD p;
    buildRectangle(p, x, y, w, h);
    return p;
}

GeneralPathD ShapeBuilder::roundRectangleD(double x, double y, double w, double h, double arcWidth, double arcHeight)
{
    GeneralPathD p;
    buildRoundRectangle(p, x, y, w, h, arcWidth, arcHeight);
    return p;
}

GeneralPathD ShapeBuilder::ellipseD(double x, double y, double w, double h)
{
    GeneralPathD p;
    buildEllipse(p, x, y, w, h);
    return p;
}

GeneralPathD ShapeBuilder::arcD(double x, double y, double w, double h, double startDegrees, double extentDegrees, int type)
{
    GeneralPathD p;
    buildArc(p, x, y, w, h, startDegrees, extentDegrees, type);
    return p;
}

GeneralPathD ShapeBuilder::lineD(double x1, double y1, double x2, double y2)
{
    GeneralPathD p;
    buildLine(p, x1, y1, x2, y2);
    return p;
}
