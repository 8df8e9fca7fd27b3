// The conversions between the painted 8-bit sRGB images and the float linear
// images filters work on, and the identity case built from them.
//
// Figures (2000 x 2000, Release build): each conversion is one pass over the
// image, 16 MB of 8-bit pixels read and 64 MB of floats written (or the other
// way round), which is about 2 ms at the machine's all-core copy bandwidth
// (48.8 GB/s); the gradient raster of the source is about 3 ms. identity2000
// (source, to linear, identity chain, back; FilterChainBench.cpp) must take at
// most 0.1 x the time of rsvg-convert on bench/filters/identity2000.svg
// measured side by side (271 ms there, so at most 27 ms);
// bench/filters/compare.sh measures both.
#include <benchmark/benchmark.h>

#include <QImage>

#include "FilterBenchScene.h"
#include "filter/ColorSpace.h"
#include "filter/FilterContext.h"
#include "filter/FilterImageOps.h"

namespace {

constexpr int sceneSize = 2000;

// The source graphic alone: the gradient raster (about 3 ms).
void source2000(benchmark::State &state)
{
    for (auto _ : state) {
        QImage source = FilterBenchScene::renderSource(sceneSize);
        benchmark::DoNotOptimize(source.constBits());
    }
}

// A fresh context per evaluation, as the element's evaluation has: the
// conversion pays for its fresh 64 MB buffer too.
void toLinear2000(benchmark::State &state)
{
    const QImage source = FilterBenchScene::renderSource(sceneSize);
    for (auto _ : state) {
        FilterContext context(QRect(0, 0, sceneSize, sceneSize));
        FilterImagePtr linear = ColorSpace::toLinear(source, QPoint(0, 0), context);
        benchmark::DoNotOptimize(linear.get());
    }
    state.SetBytesProcessed(state.iterations() * qint64(sceneSize) * sceneSize * 4);
}

// Within one evaluation the buffer pool hands the same buffer back: the
// conversion alone, without the cost of fresh memory.
void toLinear2000Pooled(benchmark::State &state)
{
    const QImage source = FilterBenchScene::renderSource(sceneSize);
    FilterContext context(QRect(0, 0, sceneSize, sceneSize));
    for (auto _ : state) {
        FilterImagePtr linear = ColorSpace::toLinear(source, QPoint(0, 0), context);
        benchmark::DoNotOptimize(linear.get());
    }
    state.SetBytesProcessed(state.iterations() * qint64(sceneSize) * sceneSize * 4);
}

void toSrgb2000(benchmark::State &state)
{
    FilterContext setup(QRect(0, 0, sceneSize, sceneSize));
    const FilterImagePtr linear = ColorSpace::toLinear(FilterBenchScene::renderSource(sceneSize), QPoint(0, 0), setup);
    for (auto _ : state) {
        FilterContext context(QRect(0, 0, sceneSize, sceneSize));
        QImage result = ColorSpace::toSrgb(*linear, context);
        benchmark::DoNotOptimize(result.constBits());
    }
    state.SetBytesProcessed(state.iterations() * qint64(sceneSize) * sceneSize * 16);
}

// Source, to linear, the identity chain (the source padded to the region,
// which is the source itself here), back to sRGB, called directly; the case
// identity2000 runs the same through the element's filter rendering.
void identityPipeline2000(benchmark::State &state)
{
    for (auto _ : state) {
        const QImage source = FilterBenchScene::renderSource(sceneSize);
        const QRect region(0, 0, sceneSize, sceneSize);
        FilterContext context(region);
        const FilterImagePtr linear = ColorSpace::toLinear(source, region.topLeft(), context);
        const FilterImagePtr padded = FilterImageOps::padded(linear, region, context);
        if (!padded) {
            state.SkipWithError("no image");
            break;
        }
        QImage result = ColorSpace::toSrgb(*padded, context);
        benchmark::DoNotOptimize(result.constBits());
    }
}

} // namespace

BENCHMARK(source2000)->Name("filters/source2000")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(toLinear2000)->Name("filters/toLinear2000")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(toLinear2000Pooled)->Name("filters/toLinear2000Pooled")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(toSrgb2000)->Name("filters/toSrgb2000")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(identityPipeline2000)->Name("filters/identityPipeline2000")->Unit(benchmark::kMillisecond)->UseRealTime();
