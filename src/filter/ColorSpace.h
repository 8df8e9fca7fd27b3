#pragma once

#include "filter/FilterImage.h"
#include "filter/FilterPixel.h"

#include <QColor>
#include <QImage>
#include <QPoint>

class FilterContext;

// Conversions between the 8-bit sRGB images that are painted and the float
// linear-RGB images that filters compute on (the default of
// color-interpolation-filters). 8-bit images are always
// QImage::Format_ARGB32_Premultiplied. Colour is converted on straight
// (un-premultiplied) values and premultiplied again afterwards, so an image
// that goes to linear and back is unchanged, pixel for pixel.
class ColorSpace
{
public:
    ColorSpace() = delete;

    // The sRGB transfer curve and its inverse on 0..1.
    static double srgbToLinear(double v);
    static double linearToSrgb(double v);

    // One 8-bit sRGB channel as linear float (a 256-entry table).
    static float linearFromByte(quint8 v);
    // A linear channel as the correctly rounded 8-bit sRGB value,
    // floor(255 * linearToSrgb(v) + 0.5); values are clamped to 0..1, NaN -> 0.
    static quint8 byteFromLinear(float v);

    // A colour (sRGB, any QColor spec) as premultiplied linear RGB; an invalid
    // colour is transparent black.
    static FilterPixel linearPremultiplied(const QColor &color);

    // The image as a filter image whose first pixel sits at `origin` of the
    // grid. Each pixel is un-premultiplied to 8 bits, looked up in the table
    // and premultiplied in float; alpha 0 gives transparent black. Other
    // formats are converted to ARGB32_Premultiplied first. Null when the
    // image is null, too large or the evaluation stops.
    static FilterImagePtr toLinear(const QImage &image, const QPoint &origin, FilterContext &context);

    // The filter image as ARGB32_Premultiplied (its origin is the caller's):
    // alpha rounded to 8 bits, colour divided by the float alpha, converted,
    // rounded and premultiplied by the 8-bit alpha, so colour stays within
    // 0..alpha. Null when the memory is not there or the evaluation stops.
    static QImage toSrgb(const FilterImage &image, FilterContext &context);
};
