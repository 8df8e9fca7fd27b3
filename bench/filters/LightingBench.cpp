// Lighting of the gradient scene (1000 x 1000, alpha 0.5 as the bump map):
// source, to linear, the lighting kernel, back to sRGB.
//
// Figures (Release build): at most 0.1 x rsvg-convert on the SVG twins
// measured side by side with bench/filters/compare.sh (diffuse1000 223 ms and
// specular1000 144 ms there, so 22 ms and 14 ms). The floor: one pass over
// the alpha and one write of 16 MB of floats; pow per pixel only for the
// specular and spot terms.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QTransform>

#include "FilterBenchScene.h"
#include "filter/ColorSpace.h"
#include "filter/FilterContext.h"
#include "filter/PointLight.h"
#include "filter/SpotLight.h"
#include "filter/ops/DiffuseLightingOp.h"
#include "filter/ops/SpecularLightingOp.h"

namespace {

constexpr int sceneSize = 1000;

template <typename Kernel>
void runLighting(benchmark::State &state, const Kernel &kernel)
{
    const QRect region(0, 0, sceneSize, sceneSize);
    for (auto _ : state) {
        const QImage source = FilterBenchScene::renderSource(sceneSize);
        FilterContext context(region);
        const FilterImagePtr linear = ColorSpace::toLinear(source, region.topLeft(), context);
        const FilterImagePtr lit = linear ? kernel(*linear, region, context) : FilterImagePtr();
        if (!lit) {
            state.SkipWithError("no image");
            break;
        }
        QImage result = ColorSpace::toSrgb(*lit, context);
        benchmark::DoNotOptimize(result.constBits());
    }
}

// A point light at (500, 300, 200), surfaceScale 5, colour #ffeedd.
void diffuse1000(benchmark::State &state)
{
    const GridLight light = PointLight(500, 300, 200, QColor(0xff, 0xee, 0xdd)).onGrid(QTransform());
    runLighting(state, [&](const FilterImage &input, const QRect &region, FilterContext &context) {
        return DiffuseLightingOp::apply(input, 5.0, 1.0, light, region, context);
    });
}

// A spot at (500, 100, 300) towards (500, 500, 0), cone 30 degrees, spot
// exponent 2; specularExponent 20.
void specular1000(benchmark::State &state)
{
    const GridLight light = SpotLight(500, 100, 300, 500, 500, 0, 2, 30).onGrid(QTransform());
    runLighting(state, [&](const FilterImage &input, const QRect &region, FilterContext &context) {
        return SpecularLightingOp::apply(input, 1.0, 1.0, 20.0, light, region, context);
    });
}

} // namespace

BENCHMARK(diffuse1000)->Name("filters/diffuse1000")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(specular1000)->Name("filters/specular1000")->Unit(benchmark::kMillisecond)->UseRealTime();

