/*
 * Renders the highlight image in bands of rows that may run in parallel. For each pixel the band
 * takes the surface normal and height, asks the light for its direction and colour at that point,
 * and raises the dot product of normal and half vector to the exponent. Each band builds its own
 * LightingSurface, while the light, the power object and the builder are shared. The image is
 * frozen only if parallelRows reports that it completed.
 */
#include "filter/ops/SpecularLightingOp.h"

#include "filter/FilterContext.h"
#include "filter/FilterImageBuilder.h"
#include "filter/ParallelRows.h"
#include "filter/ops/ExponentPower.h"
#include "filter/ops/GridLight.h"
#include "filter/ops/LightingSurface.h"

#include <algorithm>
#include <cmath>

namespace {

// Also 0 for NaN.
inline float clamp01(double v)
{
    return v > 0.0 ? (v < 1.0 ? float(v) : 1.0f) : 0.0f;
}

// The largest highlight factor kept (an exponent below 0 makes N.H^e grow
// without bound); products with the finite colour and constant stay finite
// or overflow to infinity, never NaN.
constexpr double maxFactor = 1e30;

} // namespace

FilterImagePtr SpecularLightingOp::apply(const FilterImage &input, double surfaceScale, double specularConstant,
                                         double specularExponent, const GridLight &light, const QRect &region,
                                         FilterContext &context)
{
    FilterImageBuilder builder(region, context);
    if (!builder.isValid())
        return {};
    // NaN is replaced first because std::clamp would pass it through. The finite bounds keep an
    // infinite constant from meeting a zero colour channel below, where infinity times 0 would be
    // NaN.
    const double ks = std::isnan(specularConstant) ? 0.0 : std::clamp(specularConstant, -1e300, 1e300);
    const ExponentPower power(specularExponent);
    const int width = region.width();

    const bool done = parallelRows(region.height(), context, [&](int first, int end) {
        LightingSurface surface(input, region, surfaceScale, first, end);
        GridLight::Vector toLight;
        GridLight::Vector color;
        for (int j = first; j < end; ++j) {
            const double *n = surface.normals(j);
            const double gridY = region.y() + j;
            float *out = builder.row(j);
            // Both pointers advance in the loop header, so the early continues below still move to
            // the next normal and pixel.
            for (int i = 0; i < width; ++i, n += 3, out += 4) {
                light.illuminate(region.x() + i, gridY, surface.height(j, i), toLight, color);
                // Outside a spot's cone no highlight: skip the power.
                if (color[0] == 0.0 && color[1] == 0.0 && color[2] == 0.0) {
                    out[0] = out[1] = out[2] = out[3] = 0.0f;
                    continue;
                }
                const GridLight::Vector h = GridLight::normalized(toLight[0], toLight[1], toLight[2] + 1.0);
                const double nh = n[0] * h[0] + n[1] * h[1] + n[2] * h[2];
                // Written as a negated test so that a NaN dot product is caught here too, along
                // with zero and negative ones.
                if (!(nh > 0.0)) {
                    out[0] = out[1] = out[2] = out[3] = 0.0f;
                    continue;
                }
                double factor = power.of(nh);
                // The negated form also replaces a NaN power by the cap, not just an infinite or
                // too large one.
                if (!(factor < maxFactor))
                    factor = maxFactor;
                // With ks 2, factor 0.25 and a channel of 0.8 this gives 2 * 0.2 = 0.4.
                const float r = clamp01(ks * (factor * color[0]));
                const float g = clamp01(ks * (factor * color[1]));
                const float b = clamp01(ks * (factor * color[2]));
                out[0] = r;
                out[1] = g;
                out[2] = b;
                out[3] = std::max({r, g, b});
            }
        }
    });
    return done ? builder.freeze() : FilterImagePtr();
}
