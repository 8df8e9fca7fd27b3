/*
 * Turns a distant light into its grid form; the transform is ignored, so both angles pass
 * unchanged.
 */
#include "filter/DistantLight.h"

DistantLight::DistantLight(double azimuth, double elevation, const QColor &color)
    : Light(color), m_azimuth(azimuth), m_elevation(elevation)
{
}

GridLight DistantLight::onGrid(const QTransform &) const
{
    return GridLight::distant(m_azimuth, m_elevation, getLinearColor());
}
