#pragma once

#include "filter/ops/ExponentPower.h"

#include <array>
#include <cmath>

// The light source of a lighting primitive placed on the evaluation grid:
// positions in grid pixels (heights scaled by the square root of the product
// of the two axis scales), the colour in linear RGB. Surface points are
// given in the same coordinates, y growing downwards. Every value is kept
// finite: a position beyond +-1e300 is clamped to it, NaN becomes 0, so
// that no lit pixel can become NaN.
class GridLight
{
public:
    enum class Kind { Distant, Point, Spot };
    using Vector = std::array<double, 3>;

    // Angles in degrees; the light comes from (cos az cos el, sin az cos el,
    // sin el), the same everywhere.
    static GridLight distant(double azimuth, double elevation, const Vector &color);
    static GridLight point(const Vector &position, const Vector &color);
    // A spot at position shining towards pointsAt: the colour falls off as
    // c^specularExponent with c the cosine between the spot's axis and the
    // ray to the point, and is 0 where c <= 0 or c < cos(limitingConeAngle
    // degrees).
    static GridLight spot(const Vector &position, const Vector &pointsAt, double specularExponent,
                          double limitingConeAngle, const Vector &color);

    Kind kind() const { return m_kind; }
    const Vector &color() const { return m_color; }

    // v scaled to length 1 (0 stays 0); exact for any finite components,
    // also where their squares would overflow or underflow.
    static Vector normalized(double x, double y, double z)
    {
        const double lengthSquared = x * x + y * y + z * z;
        if (lengthSquared > 1e-290 && lengthSquared < 1e290) {
            const double inverse = 1.0 / std::sqrt(lengthSquared);
            return {x * inverse, y * inverse, z * inverse};
        }
        return normalizedScaled(x, y, z);
    }

    // The unit vector from the surface point (x, y, z) towards the light
    // and the light's colour arriving there.
    void illuminate(double x, double y, double z, Vector &toLight, Vector &arriving) const
    {
        if (m_kind == Kind::Distant) {
            toLight = m_vector;
            arriving = m_color;
            return;
        }
        toLight = normalized(m_vector[0] - x, m_vector[1] - y, m_vector[2] - z);
        if (m_kind == Kind::Point) {
            arriving = m_color;
            return;
        }
        const double c = -(toLight[0] * m_axis[0] + toLight[1] * m_axis[1] + toLight[2] * m_axis[2]);
        if (!(c > 0.0) || c < m_cosCone) {
            arriving = {0.0, 0.0, 0.0};
            return;
        }
        double factor = m_power.of(c);
        if (!(factor < maxFactor))
            factor = maxFactor;
        arriving = {m_color[0] * factor, m_color[1] * factor, m_color[2] * factor};
    }

private:
    // The largest spot factor kept: far above anything that still shows, far
    // below the range where a product with the other terms could overflow.
    static constexpr double maxFactor = 1e30;

    GridLight(Kind kind, const Vector &vector, const Vector &color);
    static Vector normalizedScaled(double x, double y, double z);

    Kind m_kind;
    // Distant: the unit vector towards the light; point and spot: the position.
    Vector m_vector;
    Vector m_color;
    // Spot only: the unit vector from the light to pointsAt, the exponent and
    // the cosine of the cone's half angle.
    Vector m_axis{0.0, 0.0, 0.0};
    ExponentPower m_power{1.0};
    double m_cosCone = -1.0;
};
