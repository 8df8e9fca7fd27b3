/*
 * Treats 72 points as 96 pixels, so 12 pt gives 16 px.
 */
#include "format/FontSizeValue.h"

float FontSizeValue::toPixels() const
{
    return unit == Unit::Point ? size * 4.0f / 3.0f : size;
}

QString FontSizeValue::unitName() const
{
    return unit == Unit::Point ? QStringLiteral("pt") : QStringLiteral("px");
}
