#pragma once

#include "filter/Light.h"

// A light at a point (x, y, z) of user space; z is the height above the
// surface.
class PointLight : public Light
{
public:
    explicit PointLight(double x = 0.0, double y = 0.0, double z = 0.0, const QColor &color = Qt::white);
    PointLight(const PointLight &) = default;

    Kind getKind() const override { return Kind::Point; }
    GridLight onGrid(const QTransform &userToGrid) const override;

    // (x, y, z) on the grid of userToGrid.
    static GridLight::Vector toGrid(double x, double y, double z, const QTransform &userToGrid);

    double getX() const { return m_x; }
    void setX(double x) { m_x = x; }
    double getY() const { return m_y; }
    void setY(double y) { m_y = y; }
    double getZ() const { return m_z; }
    void setZ(double z) { m_z = z; }

private:
    double m_x;
    double m_y;
    double m_z;
};
