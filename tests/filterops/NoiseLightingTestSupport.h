#pragma once

// Images and read-outs shared by the tests of the turbulence, displacement
// and lighting kernels.

#include "support/FilterTestImage.h"
#include <QColor>
#include <QRect>

#include <array>
#include <cmath>
#include <functional>

#include "filter/ColorSpace.h"
#include "filter/FilterContext.h"
#include "filter/FilterImageBuilder.h"
#include "util/MathUtil.h"

namespace noiselighting {

using testsupport::makeFilterImage;

// Premultiplied linear white at an opacity.
inline FilterPixel white(float alpha = 1.0f)
{
    return {alpha, alpha, alpha, alpha};
}

// A flood of an sRGB colour.
inline FilterImagePtr flood(const QRect &rect, const QColor &color, FilterContext &context)
{
    const FilterPixel p = ColorSpace::linearPremultiplied(color);
    return makeFilterImage(rect, context, [p](int, int) { return p; });
}

// An alpha-only image: opaque inside `inside`, transparent elsewhere.
inline FilterImagePtr alphaRect(const QRect &rect, const QRect &inside, FilterContext &context)
{
    return makeFilterImage(rect, context, [inside](int x, int y) {
        return inside.contains(x, y) ? FilterPixel{0.0f, 0.0f, 0.0f, 1.0f} : FilterPixel{};
    });
}

using Rgb8 = std::array<int, 3>;
using Rgba8 = std::array<int, 4>;

// Red, green and blue of an opaque pixel as 8-bit sRGB.
inline Rgb8 srgb8(const FilterPixel &p)
{
    return {ColorSpace::byteFromLinear(p.r), ColorSpace::byteFromLinear(p.g), ColorSpace::byteFromLinear(p.b)};
}

// The pixel as straight (un-premultiplied) 8-bit sRGB colour and 8-bit
// alpha, as it is painted.
inline Rgba8 straight8(const FilterPixel &p)
{
    if (p.a <= 0.0f)
        return {0, 0, 0, 0};
    return {ColorSpace::byteFromLinear(p.r / p.a), ColorSpace::byteFromLinear(p.g / p.a),
            ColorSpace::byteFromLinear(p.b / p.a), MathUtil::roundToInt(255.0 * p.a)};
}

inline bool isFiniteUnit(const FilterPixel &p)
{
    for (float v : {p.r, p.g, p.b, p.a})
        if (!(v >= 0.0f && v <= 1.0f))
            return false;
    return true;
}

// True when every value of the image is a number within 0..1 and colour
// does not exceed alpha.
inline bool allFinitePremultiplied(const FilterImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const float *p = image.row(y);
        for (int x = 0; x < image.width(); ++x, p += 4) {
            const FilterPixel q{p[0], p[1], p[2], p[3]};
            if (!isFiniteUnit(q) || q.r > q.a || q.g > q.a || q.b > q.a)
                return false;
        }
    }
    return true;
}

} // namespace noiselighting
