#pragma once

#include "filter/FilterParam.h"
#include "filter/Light.h"

// A specular lighting primitive: the alpha of its input taken as a height
// map, with the highlights of one light source (Phong's model with the
// half-way vector); the result's alpha is its brightest channel.
class SpecularLightingParam : public FilterParam
{
public:
    SpecularLightingParam(double surfaceScale, double specularConstant, double specularExponent, LightPtr light);

    static QString kindKey() { return QStringLiteral("filterBySpecularLighting"); }
    QString getKind() const override { return kindKey(); }

    double getSurfaceScale() const { return m_surfaceScale; }
    void setSurfaceScale(double scale) { m_surfaceScale = scale; }
    double getSpecularConstant() const { return m_specularConstant; }
    void setSpecularConstant(double constant) { m_specularConstant = constant; }
    double getSpecularExponent() const { return m_specularExponent; }
    void setSpecularExponent(double exponent) { m_specularExponent = exponent; }
    const LightPtr &getLight() const { return m_light; }
    void setLight(LightPtr light) { m_light = std::move(light); }

private:
    double m_surfaceScale;
    double m_specularConstant;
    double m_specularExponent;
    LightPtr m_light;
};
