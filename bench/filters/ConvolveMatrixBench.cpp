// Kernel-matrix convolution on the gradient scene (2000 x 2000), the whole
// evaluation: source raster, to linear, the convolution, back to sRGB.
//
// Figures (Release build): conv2000 (3 x 3 sharpen) and conv2000o5 (5 x 5
// binomial) must each take at most 0.1 x the time of rsvg-convert on their
// SVG twins here, measured side by side with bench/filters/compare.sh (707
// and 1227 ms when the figures were set, so at most about 71 and 123 ms).
#include <benchmark/benchmark.h>

#include <QImage>

#include <memory>

#include "FilterBenchScene.h"
#include "filter/ColorSpace.h"
#include "filter/ConvolveMatrixParam.h"
#include "filter/FilterContext.h"
#include "filter/ops/ConvolveMatrixOp.h"

namespace {

constexpr int sceneSize = 2000;

std::unique_ptr<ConvolveMatrixParam> sharpen()
{
    return std::make_unique<ConvolveMatrixParam>(3, 3, QList<float>{0, -1, 0, -1, 5, -1, 0, -1, 0}, 0.0f);
}

std::unique_ptr<ConvolveMatrixParam> binomial5()
{
    QList<float> kernel;
    const float row[5] = {1, 4, 6, 4, 1};
    for (float a : row) {
        for (float b : row)
            kernel.append(a * b / 256.0f);
    }
    auto param = std::make_unique<ConvolveMatrixParam>(5, 5, kernel, 0.0f);
    param->setTarget(2, 2);
    return param;
}

void convolveScene(benchmark::State &state, const ConvolveMatrixParam &param)
{
    for (auto _ : state) {
        const QImage source = FilterBenchScene::renderSource(sceneSize);
        const QRect region(0, 0, sceneSize, sceneSize);
        FilterContext context(region);
        const FilterImagePtr linear = ColorSpace::toLinear(source, region.topLeft(), context);
        const FilterImagePtr result
            = linear ? ConvolveMatrixOp::apply(*linear, param, 1.0, 1.0, region, context) : nullptr;
        if (!result) {
            state.SkipWithError("no image");
            break;
        }
        QImage painted = ColorSpace::toSrgb(*result, context);
        benchmark::DoNotOptimize(painted.constBits());
    }
}

void convolveKernel(benchmark::State &state, const ConvolveMatrixParam &param)
{
    const QRect region(0, 0, sceneSize, sceneSize);
    FilterContext context(region);
    const FilterImagePtr linear
        = ColorSpace::toLinear(FilterBenchScene::renderSource(sceneSize), region.topLeft(), context);
    for (auto _ : state) {
        const FilterImagePtr result = ConvolveMatrixOp::apply(*linear, param, 1.0, 1.0, region, context);
        benchmark::DoNotOptimize(result.get());
    }
}

void conv2000(benchmark::State &state)
{
    convolveScene(state, *sharpen());
}

void conv2000o5(benchmark::State &state)
{
    convolveScene(state, *binomial5());
}

void conv2000Kernel(benchmark::State &state)
{
    convolveKernel(state, *sharpen());
}

void conv2000o5Kernel(benchmark::State &state)
{
    convolveKernel(state, *binomial5());
}

} // namespace

BENCHMARK(conv2000)->Name("filters/conv2000")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(conv2000o5)->Name("filters/conv2000o5")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(conv2000Kernel)->Name("filters/conv2000Kernel")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(conv2000o5Kernel)->Name("filters/conv2000o5Kernel")->Unit(benchmark::kMillisecond)->UseRealTime();
