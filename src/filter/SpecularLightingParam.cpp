/*
 * Keeps the lighting values as given; a null light is accepted here and turned down by
 * SpecularLightingGen::createNode.
 */
#include "filter/SpecularLightingParam.h"

SpecularLightingParam::SpecularLightingParam(double surfaceScale, double specularConstant, double specularExponent,
                                             LightPtr light)
    : m_surfaceScale(surfaceScale), m_specularConstant(specularConstant), m_specularExponent(specularExponent),
      m_light(std::move(light))
{
}
