#include "filter/DiffuseLightingParam.h"

DiffuseLightingParam::DiffuseLightingParam(double surfaceScale, double diffuseConstant, LightPtr light)
    : m_surfaceScale(surfaceScale), m_diffuseConstant(diffuseConstant), m_light(std::move(light))
{
}

QString DiffuseLightingParam::getKind() const
{
    return QStringLiteral("filterByDiffuseLighting");
}

bool DiffuseLightingParam::isTranslationInvariant() const
{
    return true;
}
