/*
 * Lights the height map that LightingSurface derives from the input and writes one opaque pixel
 * per grid position. The rows are split into bands by parallelRows; each band builds a surface for
 * its own rows, and the light is asked per pixel for a direction and a colour. The builder is
 * frozen into an image only if the bands ran to completion.
 */
#include "filter/ops/DiffuseLightingOp.h"

#include "filter/FilterContext.h"
#include "filter/FilterImageBuilder.h"
#include "filter/ParallelRows.h"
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

} // namespace

FilterImagePtr DiffuseLightingOp::apply(const FilterImage &input, double surfaceScale, double diffuseConstant,
                                        const GridLight &light, const QRect &region, FilterContext &context)
{
    FilterImageBuilder builder(region, context);
    if (!builder.isValid())
        return {};
    // N.L * colour is finite (the colour is), so the product with a finite
    // constant cannot be NaN; an infinite constant counts as a huge one.
    const double kd = std::isnan(diffuseConstant) ? 0.0 : std::clamp(diffuseConstant, -1e300, 1e300);
    const int width = region.width();

    const bool done = parallelRows(region.height(), context, [&](int first, int end) {
        LightingSurface surface(input, region, surfaceScale, first, end);
        GridLight::Vector toLight;
        GridLight::Vector color;
        for (int j = first; j < end; ++j) {
            const double *n = surface.normals(j);
            const double gridY = region.y() + j;
            float *out = builder.row(j);
            for (int i = 0; i < width; ++i, n += 3, out += 4) {
                // Fills toLight and color from the pixel's grid position and height, so it has to
                // run before the dot product below.
                light.illuminate(region.x() + i, gridY, surface.height(j, i), toLight, color);
                const double nl = n[0] * toLight[0] + n[1] * toLight[1] + n[2] * toLight[2];
                // With kd 2, nl 0.3 and a colour of 0.5 this gives 0.3; with nl -0.3, a surface
                // facing away, the product is -0.3 and clamps to 0.
                out[0] = clamp01(kd * (nl * color[0]));
                out[1] = clamp01(kd * (nl * color[1]));
                out[2] = clamp01(kd * (nl * color[2]));
                out[3] = 1.0f;
            }
        }
    });
    return done ? builder.freeze() : FilterImagePtr();
}
