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
    // The 16-bit components in double: an 8-bit colour gives exactly v / 255
    // (QColor's own fractions are floats).
    const QRgba64 rgb = color.toRgb().rgba64();
    m_linearColor = {ColorSpace::srgbToLinear(rgb.red() / 65535.0), ColorSpace::srgbToLinear(rgb.green() / 65535.0),
                     ColorSpace::srgbToLinear(rgb.blue() / 65535.0)};
}
