#pragma once

#include "filter/Light.h"

// A light infinitely far away, from the direction given by azimuth (in the
// x-y plane, from the x axis towards y) and elevation (above that plane),
// both in degrees.
class DistantLight : public Light
{
public:
    explicit DistantLight(double azimuth = 0.0, double elevation = 0.0, const QColor &color = Qt::white);
    DistantLight(const DistantLight &) = default;

    Kind getKind() const override { return Kind::Distant; }
    GridLight onGrid(const QTransform &userToGrid) const override;

    double getAzimuth() const { return m_azimuth; }
    void setAzimuth(double azimuth) { m_azimuth = azimuth; }
    double getElevation() const { return m_elevation; }
    void setElevation(double elevation) { m_elevation = elevation; }

private:
    double m_azimuth;
    double m_elevation;
};
