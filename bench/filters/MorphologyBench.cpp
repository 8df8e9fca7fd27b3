// Morphology on the gradient scene (2000 x 2000), the whole evaluation:
// source raster, to linear, the operator, back to sRGB.
//
// Figures (Release build): morph2000 (dilate, radius 5) must take at most
// 0.02 x the time of rsvg-convert on its SVG twin here, measured side by
// side with bench/filters/compare.sh (4.33 s when the figure was set, so at
// most about 87 ms); morph2000r20 (erode, radius 20; rsvg-convert 13.8 s)
// at most 1.5 x our radius-5 time: the running minimum costs three
// comparisons a value whatever the radius.
#include <benchmark/benchmark.h>

#include <QImage>

#include "FilterBenchScene.h"
#include "filter/ColorSpace.h"
#include "filter/FilterContext.h"
#include "filter/ops/MorphologyOp.h"

namespace {

constexpr int sceneSize = 2000;

void morphScene(benchmark::State &state, double radius, bool dilate)
{
    for (auto _ : state) {
        const QImage source = FilterBenchScene::renderSource(sceneSize);
        const QRect region(0, 0, sceneSize, sceneSize);
        FilterContext context(region);
        const FilterImagePtr linear = ColorSpace::toLinear(source, region.topLeft(), context);
        const FilterImagePtr result
            = linear ? MorphologyOp::apply(*linear, radius, radius, dilate, region, context) : nullptr;
        if (!result) {
            state.SkipWithError("no image");
            break;
        }
        QImage painted = ColorSpace::toSrgb(*result, context);
        benchmark::DoNotOptimize(painted.constBits());
    }
}

void morphKernel(benchmark::State &state, double radius, bool dilate)
{
    const QRect region(0, 0, sceneSize, sceneSize);
    FilterContext context(region);
    const FilterImagePtr linear
        = ColorSpace::toLinear(FilterBenchScene::renderSource(sceneSize), region.topLeft(), context);
    for (auto _ : state) {
        const FilterImagePtr result = MorphologyOp::apply(*linear, radius, radius, dilate, region, context);
        benchmark::DoNotOptimize(result.get());
    }
}

void morph2000(benchmark::State &state)
{
    morphScene(state, 5.0, true);
}

void morph2000r20(benchmark::State &state)
{
    morphScene(state, 20.0, false);
}

void morph2000Kernel(benchmark::State &state)
{
    morphKernel(state, 5.0, true);
}

void morph2000r20Kernel(benchmark::State &state)
{
    morphKernel(state, 20.0, false);
}

} // namespace

BENCHMARK(morph2000)->Name("filters/morph2000")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(morph2000r20)->Name("filters/morph2000r20")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(morph2000Kernel)->Name("filters/morph2000Kernel")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(morph2000r20Kernel)->Name("filters/morph2000r20Kernel")->Unit(benchmark::kMillisecond)->UseRealTime();
