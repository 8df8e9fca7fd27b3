/*
 * Takes a matrix apart into the shortest list of operations that rebuilds it. The format method
 * tries the pure move, then scaling per row, then scaling per column, and falls back to the six
 * raw numbers. The order matters, since a rotation with equal scales passes both shape tests and
 * is written in the first form.
 */
#include "format/TransformFormatter.h"

#include "util/NumberText.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double RADIANS_TO_DEGREES = 180.0 / std::numbers::pi;
constexpr double SHAPE_TOLERANCE = 0.000001;
constexpr double SCALE_TOLERANCE = 0.00001;
constexpr double ANGLE_TOLERANCE = 0.01;

QString pair(double a, double b)
{
    return NumberText::toString(a) + QStringLiteral(", ") + NumberText::toString(b);
}

QString translation(double tx, double ty)
{
    if (tx == 0.0 && ty == 0.0)
        return QString();
    return QStringLiteral("translate(") + pair(tx, ty) + QStringLiteral(") ");
}

bool scales(double a, double b)
{
    return std::abs(1.0 - a) > SCALE_TOLERANCE || std::abs(1.0 - b) > SCALE_TOLERANCE;
}

// The angle whose cosine is cosine, in degrees, negative when negative is set.
double angle(double cosine, bool negative)
{
    // Rounding can push the ratio just past 1, where acos gives NaN, hence the clamp. acos covers
    // 0 to 180 degrees only, so the caller supplies the sign from the sine.
    const double degrees = std::acos(std::clamp(cosine, -1.0, 1.0)) * RADIANS_TO_DEGREES;
    return negative ? -degrees : degrees;
}

} // namespace

QString TransformFormatter::format(const QTransform &t)
{
    // In the names of the affine matrix: [m00 m01 m02; m10 m11 m12].
    const double m00 = t.m11();
    // QTransform multiplies row vectors, so its m12 is the share of x in the new y and its m21 the
    // share of y in the new x.
    const double m10 = t.m12();
    const double m01 = t.m21();
    const double m11 = t.m22();
    const double m02 = t.dx();
    const double m12 = t.dy();
    if (m00 == 1.0 && m10 == 0.0 && m01 == 0.0 && m11 == 1.0) {
        if (m02 == 0.0 && m12 == 0.0)
            return QString();
        return QStringLiteral("translate(") + pair(m02, m12) + u')';
    }
    const double h = std::hypot(m00, m01);
    const double w = std::hypot(m10, m11);
    const double a = std::hypot(m00, m10);
    const double c = std::hypot(m01, m11);
    // Dividing each row by its length must leave a rotation. With rows (0, -2) and (3, 0), h is 2
    // and w is 3, the cosines are both 0 and the sines cancel, which gives scales 2 and 3 and 90
    // degrees. A row of zeros makes NaN, which fails the comparison, and a mirrored matrix fails
    // by its signs; both end as "matrix".
    if (std::abs(m00 / h - m11 / w) < SHAPE_TOLERANCE && std::abs(m01 / h + m10 / w) < SHAPE_TOLERANCE) {
        QString text = translation(m02, m12);
        if (scales(h, w))
            text += QStringLiteral("scale(") + pair(h, w) + QStringLiteral(") ");
        const double theta = angle(m00 / h, m10 / w < 0.0);
        if (std::abs(theta) > ANGLE_TOLERANCE)
            text += QStringLiteral("rotate(") + NumberText::toString(theta) + u')';
        return text;
    }
    // The same test on the columns, for uneven scales applied before the rotation.
    if (std::abs(m00 / a - m11 / c) < SHAPE_TOLERANCE && std::abs(m01 / c + m10 / a) < SHAPE_TOLERANCE) {
        QString text = translation(m02, m12);
        const double theta = angle(m00 / a, m10 / a < 0.0);
        if (std::abs(theta) > ANGLE_TOLERANCE)
            text += QStringLiteral("rotate(") + NumberText::toString(theta) + QStringLiteral(") ");
        if (scales(a, c))
            text += QStringLiteral("scale(") + pair(a, c) + u')';
        return text;
    }
    return QStringLiteral("matrix(") + pair(m00, m10) + QStringLiteral(", ") + pair(m01, m11)
           + QStringLiteral(", ") + pair(m02, m12) + u')';
}
