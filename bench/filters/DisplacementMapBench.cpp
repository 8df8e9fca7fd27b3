// Displacement of the gradient scene (1000 x 1000) by one octave of fractal
// noise (0.02) at scale 30, red and green selecting: source, to linear, the
// noise, the displacement, back to sRGB.
//
// Figure (Release build): at most 0.1 x rsvg-convert on the SVG twin
// measured side by side with bench/filters/compare.sh (1.53 s there, so
// 153 ms).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QTransform>

#include "FilterBenchScene.h"
#include "filter/ColorSpace.h"
#include "filter/DisplacementMapParam.h"
#include "filter/FilterContext.h"
#include "filter/TurbulenceParam.h"
#include "filter/ops/DisplacementMapOp.h"
#include "filter/ops/TurbulenceOp.h"

namespace {

constexpr int sceneSize = 1000;

void disp1000(benchmark::State &state)
{
    const QRect region(0, 0, sceneSize, sceneSize);
    const TurbulenceParam noise(0.02, 0.02, 1, 0, false, true);
    for (auto _ : state) {
        const QImage source = FilterBenchScene::renderSource(sceneSize);
        FilterContext context(region);
        const FilterImagePtr linear = ColorSpace::toLinear(source, region.topLeft(), context);
        const FilterImagePtr map = TurbulenceOp::apply(noise, QRectF(region), QTransform(), region, context);
        if (!linear || !map) {
            state.SkipWithError("no image");
            break;
        }
        const FilterImagePtr moved = DisplacementMapOp::apply(*linear, *map, DisplacementMapParam::R,
                                                              DisplacementMapParam::G, 30, 30, region, context);
        if (!moved) {
            state.SkipWithError("no image");
            break;
        }
        QImage result = ColorSpace::toSrgb(*moved, context);
        benchmark::DoNotOptimize(result.constBits());
    }
}

} // namespace

BENCHMARK(disp1000)->Name("filters/disp1000")->Unit(benchmark::kMillisecond)->UseRealTime();
