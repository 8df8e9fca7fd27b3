// Whole filter renderings of the benchmark scene's element: source, to
// linear, the chain, back to sRGB, each case against its SVG twin here
// (bench/filters/compare.sh runs both side by side).
//
// identity2000: the twin holds <feOffset dx="0" dy="0"/>. At most 0.1 x
// rsvg-convert's time (271 ms measured here, so 27 ms). Floor: the gradient
// raster (about 3 ms) and two conversions of one pass each (about 2 ms each).
// offset2000 (<feOffset dx="7" dy="-5"/>, rsvg 290 ms) and flood2000
// (<feFlood flood-color="#336699" flood-opacity="0.5"/>, rsvg 269 ms): each at
// most 0.1 x rsvg-convert's time; floor one more pass over 64 MB of floats
// (the flood reads no source: no raster and no conversion to linear).
//
// chain/<case>: the cases of the kernel benchmarks (BlurBench,
// MorphologyBench, ConvolveMatrixBench, ColourCompositingBench), here through
// the element's filter with the primitives' generators, to the same figures
// against the twin bench/filters/<case>.svg: blur2000 and blur2000s1 at most
// 0.1 x rsvg-convert (558 and 831 ms when the figures were set), morph2000 at
// most 0.02 x (4.33 s) and morph2000r20 at most 1.5 x our morph2000,
// conv2000 and conv2000o5 at most 0.1 x (707 and 1227 ms), cmatrix2000,
// ctransfer2000, composite2000, blend2000 and merge2000 at most 0.1 x (537,
// 473, 611, 420 and 503 ms).
#include <benchmark/benchmark.h>

#include "FilterBenchScene.h"
#include "filter/BlendParam.h"
#include "filter/ColorMatrixParam.h"
#include "filter/ComponentTransferParam.h"
#include "filter/CompositeParam.h"
#include "filter/ConvolveMatrixParam.h"
#include "filter/FilterDefinition.h"
#include "filter/FloodParam.h"
#include "filter/GaussianBlurParam.h"
#include "filter/MergeParam.h"
#include "filter/MorphologyParam.h"
#include "filter/OffsetParam.h"
#include "xcomponent/XComponent.h"

namespace {

constexpr int sceneSize = 2000;

void runChain(benchmark::State &state, const QList<FilterParamPtr> &chain)
{
    const XComponentPtr element = FilterBenchScene::makeElement(sceneSize, chain.first());
    element->getFilter()->setPrimitives(chain);
    for (auto _ : state) {
        if (!FilterBenchScene::renderFiltered(*element)) {
            state.SkipWithError("no image");
            break;
        }
    }
}

void runCase(benchmark::State &state, const FilterParamPtr &primitive)
{
    runChain(state, {primitive});
}

void identity2000(benchmark::State &state)
{
    runCase(state, std::make_shared<OffsetParam>(0, 0));
}

void offset2000(benchmark::State &state)
{
    runCase(state, std::make_shared<OffsetParam>(7, -5));
}

void flood2000(benchmark::State &state)
{
    // flood-opacity 0.5 reads as alpha 127.
    runCase(state, std::make_shared<FloodParam>(QColor(0x33, 0x66, 0x99, 127)));
}

// The twins' first primitive of the two-input cases:
// <feOffset in="SourceGraphic" dx="10" dy="10" result="moved"/>.
FilterParamPtr moved()
{
    auto offset = std::make_shared<OffsetParam>(10, 10);
    offset->setIn(QStringLiteral("SourceGraphic"));
    offset->setResult(QStringLiteral("moved"));
    return offset;
}

// The source over (in) the moved copy (in2).
template <class Param>
void sourceOverMoved(benchmark::State &state, const CompositeRule &rule)
{
    auto primitive = std::make_shared<Param>(rule);
    primitive->setIn(QStringLiteral("SourceGraphic"));
    primitive->setIn2(QStringLiteral("moved"));
    runChain(state, {moved(), primitive});
}

void chainBlur2000(benchmark::State &state)
{
    runCase(state, std::make_shared<GaussianBlurParam>(10.0));
}

void chainBlur2000s1(benchmark::State &state)
{
    runCase(state, std::make_shared<GaussianBlurParam>(1.5));
}

void chainMorph2000(benchmark::State &state)
{
    runCase(state, std::make_shared<MorphologyParam>(5.0f, MorphologyParam::DILATE));
}

void chainMorph2000r20(benchmark::State &state)
{
    runCase(state, std::make_shared<MorphologyParam>(20.0f, MorphologyParam::ERODE));
}

void chainConv2000(benchmark::State &state)
{
    runCase(state, std::make_shared<ConvolveMatrixParam>(3, 3, QList<float>{0, -1, 0, -1, 5, -1, 0, -1, 0}, 0.0f));
}

void chainConv2000o5(benchmark::State &state)
{
    // order 5 reads targets 2 and 2; the binomial's sum 256 divides it.
    QList<float> kernel;
    const float row[5] = {1, 4, 6, 4, 1};
    for (float a : row) {
        for (float b : row)
            kernel.append(a * b / 256.0f);
    }
    auto convolve = std::make_shared<ConvolveMatrixParam>(5, 5, kernel, 0.0f);
    convolve->setTarget(2, 2);
    runCase(state, convolve);
}

void chainCmatrix2000(benchmark::State &state)
{
    runCase(state, ColorMatrixParam::hueRotate(60.0f));
}

void chainCtransfer2000(benchmark::State &state)
{
    runCase(state, std::make_shared<ComponentTransferParam>(TransferFunction::gamma(1.2f, 0.6f, 0.05f),
                                                            TransferFunction::table({0.0f, 0.7f, 0.3f, 1.0f}),
                                                            TransferFunction::linear(0.5f, 0.25f), TransferFunction()));
}

void chainComposite2000(benchmark::State &state)
{
    sourceOverMoved<CompositeParam>(state, CompositeRule::arithmetic(0.5f, 0.5f, 0.5f, 0.0f));
}

void chainBlend2000(benchmark::State &state)
{
    sourceOverMoved<BlendParam>(state, CompositeRule(CompositeRule::Type::Multiply));
}

void chainMerge2000(benchmark::State &state)
{
    runChain(state, {moved(), std::make_shared<MergeParam>(
                                  QStringList{QStringLiteral("moved"), QStringLiteral("SourceGraphic")})});
}

} // namespace

BENCHMARK(identity2000)->Name("filters/identity2000")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(offset2000)->Name("filters/offset2000")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(flood2000)->Name("filters/flood2000")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(chainBlur2000)->Name("filters/chain/blur2000")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(chainBlur2000s1)->Name("filters/chain/blur2000s1")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(chainMorph2000)->Name("filters/chain/morph2000")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(chainMorph2000r20)->Name("filters/chain/morph2000r20")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(chainConv2000)->Name("filters/chain/conv2000")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(chainConv2000o5)->Name("filters/chain/conv2000o5")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(chainCmatrix2000)->Name("filters/chain/cmatrix2000")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(chainCtransfer2000)->Name("filters/chain/ctransfer2000")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(chainComposite2000)->Name("filters/chain/composite2000")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(chainBlend2000)->Name("filters/chain/blend2000")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(chainMerge2000)->Name("filters/chain/merge2000")->Unit(benchmark::kMillisecond)->UseRealTime();
