#pragma once

// Images and pixel read-outs shared by the colour and compositing kernel
// tests.

#include "support/FilterTestImage.h"
#include <QColor>
#include <QImage>

#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

#include "filter/ColorSpace.h"
#include "filter/FilterContext.h"
#include "filter/FilterImageBuilder.h"
#include "util/MathUtil.h"

namespace colourops {

using testsupport::makeFilterImage;

inline FilterImagePtr uniform(const QRect &rect, const FilterPixel &pixel, FilterContext &context)
{
    return makeFilterImage(rect, context, [pixel](int, int) { return pixel; });
}

// An sRGB colour at an opacity as a premultiplied linear pixel (a flood).
inline FilterPixel flood(int r, int g, int b, double opacity = 1.0)
{
    QColor colour(r, g, b);
    colour.setAlphaF(float(opacity));
    return ColorSpace::linearPremultiplied(colour);
}

// A pixel from straight linear values.
inline FilterPixel straight(float r, float g, float b, float a)
{
    return {r * a, g * a, b * a, a};
}

using Rgba8 = std::array<int, 4>;

// The pixel as un-premultiplied 8-bit sRGB colour and 8-bit alpha.
inline Rgba8 straight8(const FilterPixel &p)
{
    if (p.a <= 0.0f)
        return {0, 0, 0, 0};
    return {ColorSpace::byteFromLinear(p.r / p.a), ColorSpace::byteFromLinear(p.g / p.a),
            ColorSpace::byteFromLinear(p.b / p.a), MathUtil::roundToInt(p.a * 255.0f)};
}

// The pixel converted as a filtered element is painted, then painted over
// white: red, green and blue of the result.
inline std::array<int, 3> overWhite(const FilterPixel &p)
{
    FilterContext context;
    const FilterImagePtr image = uniform(QRect(0, 0, 1, 1), p, context);
    const QRgb q = ColorSpace::toSrgb(*image, context).pixel(0, 0);
    const int keep = 255 - qAlpha(q);
    return {qRed(q) + keep, qGreen(q) + keep, qBlue(q) + keep};
}

inline bool within(const Rgba8 &actual, const Rgba8 &expected, int tolerance)
{
    for (int i = 0; i < 4; ++i) {
        if (std::abs(actual[std::size_t(i)] - expected[std::size_t(i)]) > tolerance)
            return false;
    }
    return true;
}

inline bool within(const std::array<int, 3> &actual, const std::array<int, 3> &expected, int tolerance)
{
    for (int i = 0; i < 3; ++i) {
        if (std::abs(actual[std::size_t(i)] - expected[std::size_t(i)]) > tolerance)
            return false;
    }
    return true;
}

inline bool near(const FilterPixel &actual, const FilterPixel &expected, float tolerance = 1e-5f)
{
    return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance
           && std::abs(actual.b - expected.b) <= tolerance && std::abs(actual.a - expected.a) <= tolerance;
}

} // namespace colourops

inline std::ostream &operator<<(std::ostream &out, const FilterPixel &p)
{
    return out << "(" << p.r << ", " << p.g << ", " << p.b << ", " << p.a << ")";
}

namespace colourops {

// "(r, g, b[, a])" for failure messages.
template <std::size_t N>
std::string text(const std::array<int, N> &v)
{
    std::string out = "(";
    for (std::size_t i = 0; i < N; ++i)
        out += (i ? ", " : "") + std::to_string(v[i]);
    return out + ")";
}

} // namespace colourops
