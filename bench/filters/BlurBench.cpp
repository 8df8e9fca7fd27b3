// Gaussian blur on the gradient scene (2000 x 2000), the whole evaluation:
// source raster, to linear, the blur, back to sRGB.
//
// Figures (Release build): blur2000 (stdDeviation 10: three boxes of 19 a
// way) and blur2000s1 (stdDeviation 1.5: the sampled Gaussian of radius 5)
// must each take at most 0.1 x the time of rsvg-convert on their SVG twins
// here, measured side by side with bench/filters/compare.sh (558 and 831 ms
// when the figures were set, so at most about 56 and 83 ms). The kernel
// alone makes two passes over the 64 MB buffer: the three x boxes on one row
// while it is in cache, the three y boxes on strips of 16 columns.
#include <benchmark/benchmark.h>

#include <QImage>

#include "FilterBenchScene.h"
#include "filter/ColorSpace.h"
#include "filter/FilterContext.h"
#include "filter/ops/GaussianBlurOp.h"

namespace {

constexpr int sceneSize = 2000;

void blurScene(benchmark::State &state, double sigma)
{
    for (auto _ : state) {
        const QImage source = FilterBenchScene::renderSource(sceneSize);
        const QRect region(0, 0, sceneSize, sceneSize);
        FilterContext context(region);
        const FilterImagePtr linear = ColorSpace::toLinear(source, region.topLeft(), context);
        const FilterImagePtr blurred = linear ? GaussianBlurOp::apply(*linear, sigma, sigma, region, context) : nullptr;
        if (!blurred) {
            state.SkipWithError("no image");
            break;
        }
        QImage result = ColorSpace::toSrgb(*blurred, context);
        benchmark::DoNotOptimize(result.constBits());
    }
}

// The blur alone, on an input made once, in one context (pooled buffers).
void blurKernel(benchmark::State &state, double sigma)
{
    const QRect region(0, 0, sceneSize, sceneSize);
    FilterContext context(region);
    const FilterImagePtr linear
        = ColorSpace::toLinear(FilterBenchScene::renderSource(sceneSize), region.topLeft(), context);
    for (auto _ : state) {
        const FilterImagePtr blurred = GaussianBlurOp::apply(*linear, sigma, sigma, region, context);
        benchmark::DoNotOptimize(blurred.get());
    }
}

void blur2000(benchmark::State &state)
{
    blurScene(state, 10.0);
}

void blur2000s1(benchmark::State &state)
{
    blurScene(state, 1.5);
}

void blur2000Kernel(benchmark::State &state)
{
    blurKernel(state, 10.0);
}

void blur2000s1Kernel(benchmark::State &state)
{
    blurKernel(state, 1.5);
}

// A deviation far beyond the region costs what one of the region's size does.
void blur2000HugeKernel(benchmark::State &state)
{
    blurKernel(state, 1000.0);
}

} // namespace

BENCHMARK(blur2000)->Name("filters/blur2000")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(blur2000s1)->Name("filters/blur2000s1")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(blur2000Kernel)->Name("filters/blur2000Kernel")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(blur2000s1Kernel)->Name("filters/blur2000s1Kernel")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(blur2000HugeKernel)->Name("filters/blur2000HugeKernel")->Unit(benchmark::kMillisecond)->UseRealTime();
