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
#include <benchmark/benchmark.h>

#include "FilterBenchScene.h"
#include "filter/FloodParam.h"
#include "filter/OffsetParam.h"
#include "xcomponent/XComponent.h"

namespace {

constexpr int sceneSize = 2000;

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

} // namespace

BENCHMARK(identity2000)->Name("filters/identity2000")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(offset2000)->Name("filters/offset2000")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(flood2000)->Name("filters/flood2000")->Unit(benchmark::kMillisecond)->UseRealTime();
