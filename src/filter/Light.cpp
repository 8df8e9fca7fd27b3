#include "filter/Light.h"

#include "filter/ColorSpace.h"

Light::Light(const QColor &color)
{
    setColor(color);
}

Light::~Light() = default;

void Light::setColor(const QColor &color)
{
    m_color = color;
    const QColor rgb = color.toRgb();
    m_linearColor = {ColorSpace::srgbToLinear(rgb.redF()), ColorSpace::srgbToLinear(rgb.greenF()),
                     ColorSpace::srgbToLinear(rgb.blueF())};
}
