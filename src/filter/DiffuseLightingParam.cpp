/*
 * Takes over the light pointer and stores both factors without checking them.
 */
#include "filter/DiffuseLightingParam.h"

DiffuseLightingParam::DiffuseLightingParam(double surfaceScale, double diffuseConstant, LightPtr light)
    : m_surfaceScale(surfaceScale), m_diffuseConstant(diffuseConstant), m_light(std::move(light))
{
}
