/*
 * Describes a spot light in user space and converts it for the grid when onGrid is called, so
 * setters take effect on the next conversion.
 */
#include "filter/SpotLight.h"

#include "filter/PointLight.h"

SpotLight::SpotLight(double x, double y, double z, double pointsAtX, double pointsAtY, double pointsAtZ,
                     double specularExponent, double limitingConeAngle, const QColor &color)
    : Light(color), m_x(x), m_y(y), m_z(z), m_pointsAtX(pointsAtX), m_pointsAtY(pointsAtY), m_pointsAtZ(pointsAtZ),
      m_specularExponent(specularExponent), m_limitingConeAngle(limitingConeAngle)
{
}

GridLight SpotLight::onGrid(const QTransform &userToGrid) const
{
    // Position and target go through the same mapping, so the axis between them is a grid
    // direction; exponent and cone angle are passed on unscaled.
    return GridLight::spot(PointLight::toGrid(m_x, m_y, m_z, userToGrid),
                           PointLight::toGrid(m_pointsAtX, m_pointsAtY, m_pointsAtZ, userToGrid), m_specularExponent,
                           m_limitingConeAngle, getLinearColor());
}
