// The colour and compositing kernels on the benchmark scene, each case the
// whole evaluation: the source raster, to linear, the chain, back to sRGB.
//
// Figures (2000 x 2000, Release build): each case must take at most 0.1 x the
// time of rsvg-convert on its twin bench/filters/<case>.svg measured side by
// side (bench/filters/compare.sh). rsvg-convert took 537 ms (cmatrix2000),
// 473 ms (ctransfer2000), 611 ms (composite2000), 420 ms (blend2000) and
// 503 ms (merge2000) when the figures were set. The floor of a kernel is one
// read and write pass of 64 MB per input, about 3 ms at the machine's
// all-core copy bandwidth; the matrix's un-premultiply, 20 multiply-adds and
// premultiply vectorise, with one reciprocal a pixel.
#include <benchmark/benchmark.h>

#include <QImage>

#include <cstring>
#include <functional>

#include "FilterBenchScene.h"
#include "filter/ColorMatrixParam.h"
#include "filter/ColorSpace.h"
#include "filter/CompositeRule.h"
#include "filter/FilterContext.h"
#include "filter/FilterImageBuilder.h"
#include "filter/ParallelRows.h"
#include "filter/TransferFunction.h"
#include "filter/ops/BlendOp.h"
#include "filter/ops/ColorMatrixOp.h"
#include "filter/ops/ComponentTransferOp.h"
#include "filter/ops/CompositeOp.h"
#include "filter/ops/MergeOp.h"

namespace {

constexpr int sceneSize = 2000;
// The offset of the SVG twins' feOffset, in pixels of the scene.
constexpr int shift = 10;

// The image moved by (dx, dy) over region, as an offset primitive makes it.
FilterImagePtr shifted(const FilterImage &source, int dx, int dy, const QRect &region, FilterContext &context)
{
    FilterImageBuilder builder(region, context, FilterImageBuilder::Fill::Transparent);
    if (!builder.isValid())
        return {};
    const QRect moved = source.rect().translated(dx, dy).intersected(region);
    if (moved.isEmpty())
        return builder.freeze();
    const std::size_t bytes = std::size_t(moved.width()) * FilterImage::bytesPerPixel;
    const bool done = parallelRows(moved.height(), context, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const int gridY = moved.y() + y;
            float *out = builder.row(gridY - region.y()) + qsizetype(moved.x() - region.x()) * 4;
            const float *in = source.row(gridY - dy - source.y()) + qsizetype(moved.x() - dx - source.x()) * 4;
            std::memcpy(out, in, bytes);
        }
    });
    return done ? builder.freeze() : FilterImagePtr();
}

// One evaluation of the scene through chain(source, region, context).
void runScene(benchmark::State &state,
              const std::function<FilterImagePtr(const FilterImage &, const QRect &, FilterContext &)> &chain)
{
    for (auto _ : state) {
        const QImage sourceImage = FilterBenchScene::renderSource(sceneSize);
        const QRect region(0, 0, sceneSize, sceneSize);
        FilterContext context(region);
        const FilterImagePtr source = ColorSpace::toLinear(sourceImage, region.topLeft(), context);
        const FilterImagePtr result = source ? chain(*source, region, context) : FilterImagePtr();
        if (!result) {
            state.SkipWithError("no image");
            break;
        }
        QImage painted = ColorSpace::toSrgb(*result, context);
        benchmark::DoNotOptimize(painted.constBits());
    }
}

void cmatrix2000(benchmark::State &state)
{
    const ColorMatrixParam::Matrix matrix = ColorMatrixParam::hueRotate(60.0f)->getMatrix();
    runScene(state, [&](const FilterImage &source, const QRect &region, FilterContext &context) {
        return ColorMatrixOp::apply(source, matrix, region, context);
    });
}

void ctransfer2000(benchmark::State &state)
{
    const TransferFunction red = TransferFunction::gamma(1.2f, 0.6f, 0.05f);
    const TransferFunction green = TransferFunction::table({0.0f, 0.7f, 0.3f, 1.0f});
    const TransferFunction blue = TransferFunction::linear(0.5f, 0.25f);
    runScene(state, [&](const FilterImage &source, const QRect &region, FilterContext &context) {
        return ComponentTransferOp::apply(source, red, green, blue, TransferFunction(), region, context);
    });
}

void composite2000(benchmark::State &state)
{
    const CompositeRule rule = CompositeRule::arithmetic(0.5f, 0.5f, 0.5f, 0.0f);
    runScene(state, [&](const FilterImage &source, const QRect &region, FilterContext &context) {
        const FilterImagePtr offset = shifted(source, shift, shift, region, context);
        return offset ? CompositeOp::apply(source, *offset, rule, region, context) : FilterImagePtr();
    });
}

void blend2000(benchmark::State &state)
{
    const CompositeRule mode(CompositeRule::Type::Multiply);
    runScene(state, [&](const FilterImage &source, const QRect &region, FilterContext &context) {
        const FilterImagePtr offset = shifted(source, shift, shift, region, context);
        return offset ? BlendOp::apply(source, *offset, mode, region, context) : FilterImagePtr();
    });
}

void merge2000(benchmark::State &state)
{
    runScene(state, [&](const FilterImage &source, const QRect &region, FilterContext &context) {
        const FilterImagePtr offset = shifted(source, shift, shift, region, context);
        if (!offset)
            return FilterImagePtr();
        // The source as the chain holds it: a shared image, not a copy.
        const FilterImagePtr top(&source, [](const FilterImage *) {});
        return MergeOp::apply({offset, top}, region, context);
    });
}

// The kernels alone on linear images made once, to compare with the floor.
void kernelOnly(benchmark::State &state, int which)
{
    const QRect region(0, 0, sceneSize, sceneSize);
    FilterContext setup(region);
    const FilterImagePtr source =
        ColorSpace::toLinear(FilterBenchScene::renderSource(sceneSize), region.topLeft(), setup);
    const FilterImagePtr offset = shifted(*source, shift, shift, region, setup);
    const ColorMatrixParam::Matrix matrix = ColorMatrixParam::hueRotate(60.0f)->getMatrix();
    FilterContext context(region);
    for (auto _ : state) {
        FilterImagePtr result;
        switch (which) {
        case 0:
            result = ColorMatrixOp::apply(*source, matrix, region, context);
            break;
        case 1:
            result = ComponentTransferOp::apply(*source, TransferFunction::gamma(1.2f, 0.6f, 0.05f),
                                                TransferFunction::table({0.0f, 0.7f, 0.3f, 1.0f}),
                                                TransferFunction::linear(0.5f, 0.25f), TransferFunction(), region,
                                                context);
            break;
        case 2:
            result = CompositeOp::apply(*source, *offset, CompositeRule::arithmetic(0.5f, 0.5f, 0.5f, 0.0f), region,
                                        context);
            break;
        case 3:
            result = BlendOp::apply(*source, *offset, CompositeRule(CompositeRule::Type::Multiply), region, context);
            break;
        default:
            result = MergeOp::apply({offset, source}, region, context);
            break;
        }
        benchmark::DoNotOptimize(result.get());
    }
}

} // namespace

BENCHMARK(cmatrix2000)->Name("filters/cmatrix2000")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ctransfer2000)->Name("filters/ctransfer2000")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(composite2000)->Name("filters/composite2000")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(blend2000)->Name("filters/blend2000")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(merge2000)->Name("filters/merge2000")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(kernelOnly, cmatrix, 0)->Name("filters/kernel/cmatrix2000")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(kernelOnly, ctransfer, 1)->Name("filters/kernel/ctransfer2000")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(kernelOnly, composite, 2)->Name("filters/kernel/composite2000")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(kernelOnly, blend, 3)->Name("filters/kernel/blend2000")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(kernelOnly, merge, 4)->Name("filters/kernel/merge2000")->Unit(benchmark::kMillisecond)->UseRealTime();
