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
//
// chain/<case> on the 1000 x 1000 scene, the cases of TurbulenceBench,
// DisplacementMapBench and LightingBench: turb1000 and turb1000t at most
// 0.1 x rsvg-convert (1.28 s and 0.81 s), disp1000 at most 0.1 x (1.53 s),
// diffuse1000 and specular1000 at most 0.1 x (223 and 144 ms). The noise
// reads no source: turb1000 and turb1000t never paint the element.
#include <benchmark/benchmark.h>

#include "FilterBenchScene.h"
#include "filter/BlendParam.h"
#include "filter/ColorMatrixParam.h"
#include "filter/ComponentTransferParam.h"
#include "filter/CompositeParam.h"
#include "filter/ConvolveMatrixParam.h"
#include "filter/DiffuseLightingParam.h"
#include "filter/DisplacementMapParam.h"
#include "filter/FilterDefinition.h"
#include "filter/FloodParam.h"
#include "filter/GaussianBlurParam.h"
#include "filter/MergeParam.h"
#include "filter/MorphologyParam.h"
#include "filter/OffsetParam.h"
#include "filter/PointLight.h"
#include "filter/SpecularLightingParam.h"
#include "filter/SpotLight.h"
#include "filter/TurbulenceParam.h"
#include "xcomponent/XComponent.h"

namespace {

constexpr int sceneSize = 2000;
constexpr int smallSceneSize = 1000;

void runChain(benchmark::State &state, const QList<FilterParamPtr> &chain, int size = sceneSize)
{
    const XComponentPtr element = FilterBenchScene::makeElement(size, chain.first());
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

void chainTurb1000(benchmark::State &state)
{
    runChain(state, {std::make_shared<TurbulenceParam>(0.01, 0.01, 4, 0, false, true)}, smallSceneSize);
}

void chainTurb1000t(benchmark::State &state)
{
    runChain(state, {std::make_shared<TurbulenceParam>(0.02, 0.02, 4, 0, true, false)}, smallSceneSize);
}

void chainDisp1000(benchmark::State &state)
{
    auto noise = std::make_shared<TurbulenceParam>(0.02, 0.02, 1, 0, false, true);
    noise->setResult(QStringLiteral("noise"));
    auto displacement = std::make_shared<DisplacementMapParam>(DisplacementMapParam::R, DisplacementMapParam::G, 30.0);
    displacement->setIn(QStringLiteral("SourceGraphic"));
    displacement->setIn2(QStringLiteral("noise"));
    runChain(state, {noise, displacement}, smallSceneSize);
}

void chainDiffuse1000(benchmark::State &state)
{
    auto diffuse = std::make_shared<DiffuseLightingParam>(
        5.0, 1.0, std::make_shared<PointLight>(500, 300, 200, QColor(0xff, 0xee, 0xdd)));
    diffuse->setIn(QStringLiteral("SourceGraphic"));
    runChain(state, {diffuse}, smallSceneSize);
}

void chainSpecular1000(benchmark::State &state)
{
    auto specular = std::make_shared<SpecularLightingParam>(
        1.0, 1.0, 20.0, std::make_shared<SpotLight>(500, 100, 300, 500, 500, 0, 2, 30));
    specular->setIn(QStringLiteral("SourceGraphic"));
    runChain(state, {specular}, smallSceneSize);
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
BENCHMARK(chainTurb1000)->Name("filters/chain/turb1000")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(chainTurb1000t)->Name("filters/chain/turb1000t")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(chainDisp1000)->Name("filters/chain/disp1000")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(chainDiffuse1000)->Name("filters/chain/diffuse1000")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(chainSpecular1000)->Name("filters/chain/specular1000")->Unit(benchmark::kMillisecond)->UseRealTime();
