// Whole filter renderings of the benchmark scene's element: source, to
// linear, the chain, back to sRGB, each case against its SVG twin here
// (bench/filters/compare.sh runs both side by side).
//
// identity2000: the twin holds <feOffset dx="0" dy="0"/>. At most 0.1 x
// rsvg-convert's time (271 ms measured here, so 27 ms). Floor: the gradient
// raster (about 3 ms) and two conversions of one pass each (about 2 ms each).
#include <benchmark/benchmark.h>

#include "FilterBenchScene.h"
#include "xcomponent/XComponent.h"

namespace {

constexpr int sceneSize = 2000;

// The identity chain: one primitive that passes its input through.
class IdentityBenchParam : public FilterParam
{
public:
    QString getKind() const override { return QStringLiteral("benchIdentity"); }
    bool isTranslationInvariant() const override { return true; }
};

void runCase(benchmark::State &state, const FilterParamPtr &primitive)
{
    const XComponentPtr element = FilterBenchScene::makeElement(sceneSize, primitive);
    for (auto _ : state) {
        if (!FilterBenchScene::renderFiltered(*element)) {
            state.SkipWithError("no image");
            break;
        }
    }
}

void identity2000(benchmark::State &state)
{
    runCase(state, std::make_shared<IdentityBenchParam>());
}

} // namespace

BENCHMARK(identity2000)->Name("filters/identity2000")->Unit(benchmark::kMillisecond)->UseRealTime();
