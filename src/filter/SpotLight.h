#pragma once

#include "filter/Light.h"

// A light at (x, y, z) of user space shining towards (pointsAtX, pointsAtY,
// pointsAtZ): its colour falls off with the specularExponent-th power of the
// cosine of the angle off its axis, and nothing leaves it beyond
// limitingConeAngle degrees off the axis.
class SpotLight : public Light
{
public:
    explicit SpotLight(double x = 0.0, double y = 0.0, double z = 0.0, double pointsAtX = 0.0, double pointsAtY = 0.0,
                       double pointsAtZ = 0.0, double specularExponent = 1.0, double limitingConeAngle = 180.0,
                       const QColor &color = Qt::white);
    SpotLight(const SpotLight &) = default;

    Kind getKind() const override { return Kind::Spot; }
    GridLight onGrid(const QTransform &userToGrid) const override;

    double getX() const { return m_x; }
    void setX(double x) { m_x = x; }
    double getY() const { return m_y; }
    void setY(double y) { m_y = y; }
    double getZ() const { return m_z; }
    void setZ(double z) { m_z = z; }
    double getPointsAtX() const { return m_pointsAtX; }
    void setPointsAtX(double x) { m_pointsAtX = x; }
    double getPointsAtY() const { return m_pointsAtY; }
    void setPointsAtY(double y) { m_pointsAtY = y; }
    double getPointsAtZ() const { return m_pointsAtZ; }
    void setPointsAtZ(double z) { m_pointsAtZ = z; }
    double getSpecularExponent() const { return m_specularExponent; }
    void setSpecularExponent(double exponent) { m_specularExponent = exponent; }
    double getLimitingConeAngle() const { return m_limitingConeAngle; }
    void setLimitingConeAngle(double degrees) { m_limitingConeAngle = degrees; }

private:
    double m_x;
    double m_y;
    double m_z;
    double m_pointsAtX;
    double m_pointsAtY;
    double m_pointsAtZ;
    double m_specularExponent;
    double m_limitingConeAngle;
};
