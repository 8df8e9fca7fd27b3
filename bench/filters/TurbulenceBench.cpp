// Turbulence on the 1000 x 1000 region of the gradient scene: the noise
// does not read the source graphic, so it is not painted; the noise image is
// converted to sRGB as the element's rendering is.
//
// Figures (Release build): at most 0.1 x rsvg-convert on the SVG twins
// measured side by side with bench/filters/compare.sh (turb1000 1.28 s and
// turb1000t 0.81 s there, so 128 ms and 81 ms). The floor: the reference
// code's 64 ms on one core for turb1000 (4 ns a noise value), divided by the
// cores.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QTransform>

#include "filter/ColorSpace.h"
#include "filter/FilterContext.h"
#include "filter/TurbulenceParam.h"
#include "filter/ops/TurbulenceOp.h"

namespace {

constexpr int sceneSize = 1000;

void runNoise(benchmark::State &state, const TurbulenceParam &param)
{
    const QRect region(0, 0, sceneSize, sceneSize);
    for (auto _ : state) {
        FilterContext context(region);
        const FilterImagePtr noise = TurbulenceOp::apply(param, QRectF(region), QTransform(), region, context);
        if (!noise) {
            state.SkipWithError("no image");
            break;
        }
        QImage result = ColorSpace::toSrgb(*noise, context);
        benchmark::DoNotOptimize(result.constBits());
    }
}

// Fractal noise 0.01, 4 octaves.
void turb1000(benchmark::State &state)
{
    runNoise(state, TurbulenceParam(0.01, 0.01, 4, 0, false, true));
}

// Turbulence 0.02, 4 octaves, stitched.
void turb1000t(benchmark::State &state)
{
    runNoise(state, TurbulenceParam(0.02, 0.02, 4, 0, true, false));
}

} // namespace

BENCHMARK(turb1000)->Name("filters/turb1000")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(turb1000t)->Name("filters/turb1000t")->Unit(benchmark::kMillisecond)->UseRealTime();
