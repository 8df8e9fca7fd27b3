#pragma once

#include "filter/FilterParam.h"
#include "filter/Light.h"

// A diffuse lighting primitive: the alpha of its input taken as a height
// map, lit by one light source (Lambert's law).
class DiffuseLightingParam : public FilterParam
{
public:
    DiffuseLightingParam(double surfaceScale, double diffuseConstant, LightPtr light);

    static QString kindKey() { return QStringLiteral("filterByDiffuseLighting"); }
    QString getKind() const override { return kindKey(); }

    double getSurfaceScale() const { return m_surfaceScale; }
    void setSurfaceScale(double scale) { m_surfaceScale = scale; }
    double getDiffuseConstant() const { return m_diffuseConstant; }
    void setDiffuseConstant(double constant) { m_diffuseConstant = constant; }
    const LightPtr &getLight() const { return m_light; }
    void setLight(LightPtr light) { m_light = std::move(light); }

private:
    double m_surfaceScale;
    double m_diffuseConstant;
    LightPtr m_light;
};
