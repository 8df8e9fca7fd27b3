/*
 * Turns light parameters into stored values that illuminate() can use for each surface point
 * without further checks. The factories clamp positions and angles before any trigonometry or
 * subtraction, then pass a unit vector or a position to the private constructor, which limits the
 * colour itself. normalizedScaled() is the slow path behind the inline normalized().
 */
#include "filter/ops/GridLight.h"

#include <algorithm>
#include <numbers>

namespace {

constexpr double maxCoordinate = 1e300;

double finite(double v)
{
    if (std::isnan(v))
        return 0.0;
    return std::clamp(v, -maxCoordinate, maxCoordinate);
}

GridLight::Vector finite(const GridLight::Vector &v)
{
    return {finite(v[0]), finite(v[1]), finite(v[2])};
}

// Colour channels of a light are not limited to 0..1 (a light may be
// brighter than white), only kept finite and not negative.
GridLight::Vector lightColor(const GridLight::Vector &color)
{
    const GridLight::Vector c = finite(color);
    return {std::max(c[0], 0.0), std::max(c[1], 0.0), std::max(c[2], 0.0)};
}

double radians(double degrees)
{
    return finite(degrees) * (std::numbers::pi / 180.0);
}

} // namespace

GridLight::GridLight(Kind kind, const Vector &vector, const Vector &color)
    : m_kind(kind), m_vector(vector), m_color(lightColor(color))
{
}

GridLight GridLight::distant(double azimuth, double elevation, const Vector &color)
{
    const double az = radians(azimuth);
    const double el = radians(elevation);
    // Already of unit length, since cos² el (cos² az + sin² az) + sin² el = 1, so illuminate()
    // returns it as it stands.
    return GridLight(Kind::Distant, {std::cos(az) * std::cos(el), std::sin(az) * std::cos(el), std::sin(el)}, color);
}

GridLight GridLight::point(const Vector &position, const Vector &color)
{
    return GridLight(Kind::Point, finite(position), color);
}

GridLight GridLight::spot(const Vector &position, const Vector &pointsAt, double specularExponent,
                          double limitingConeAngle, const Vector &color)
{
    GridLight light(Kind::Spot, finite(position), color);
    const Vector target = finite(pointsAt);
    // The difference of two clamped coordinates stays finite (within 2e300).
    light.m_axis = normalized(target[0] - light.m_vector[0], target[1] - light.m_vector[1],
                              target[2] - light.m_vector[2]);
    light.m_power = ExponentPower(specularExponent);
    // A half angle of 60 degrees stores 0.5, so a point with c = 0.4 stays dark; beyond 90 degrees
    // the stored value is negative and the c > 0 test alone decides.
    light.m_cosCone = std::cos(radians(limitingConeAngle));
    return light;
}

GridLight::Vector GridLight::normalizedScaled(double x, double y, double z)
{
    const double largest = std::max({std::fabs(x), std::fabs(y), std::fabs(z)});
    if (!(largest > 0.0) || !std::isfinite(largest))
        return {0.0, 0.0, 0.0};
    // With the largest component brought to ±1 the squares sum to between 1 and 3: (3e200, 4e200,
    // 0) becomes (0.75, 1, 0), of length 1.25, and ends as (0.6, 0.8, 0).
    x /= largest;
    y /= largest;
    z /= largest;
    const double inverse = 1.0 / std::sqrt(x * x + y * y + z * z);
    return {x * inverse, y * inverse, z * inverse};
}
