/*
 * Turns a user-space light position into grid coordinates and pairs it with the light's linear
 * colour; SpotLight uses the same mapping for its two points.
 */
#include "filter/PointLight.h"

#include <cmath>

PointLight::PointLight(double x, double y, double z, const QColor &color)
    : Light(color), m_x(x), m_y(y), m_z(z)
{
}

GridLight PointLight::onGrid(const QTransform &userToGrid) const
{
    return GridLight::point(toGrid(m_x, m_y, m_z, userToGrid), getLinearColor());
}

GridLight::Vector PointLight::toGrid(double x, double y, double z, const QTransform &userToGrid)
{
    // Height has no axis of its own in the transform, so it takes the geometric mean of both
    // scales: with 2 and 8, z = 10 becomes 40. fabs keeps the root real when one axis is mirrored.
    return {userToGrid.m11() * x + userToGrid.dx(), userToGrid.m22() * y + userToGrid.dy(),
            z * std::sqrt(std::fabs(userToGrid.m11() * userToGrid.m22()))};
}
