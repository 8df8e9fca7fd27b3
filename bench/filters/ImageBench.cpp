// image1000: an image primitive showing an 800 x 800 rectangle of the scene's
// gradient over the 1000 x 1000 region of the scene's element, against the
// twin bench/filters/image1000.svg (bench/filters/compare.sh). At most 0.1 x
// rsvg-convert's time (84 ms when the figure was set; most of it is
// rsvg-convert's start-up and PNG encoding). Floor: painting the shown
// element and one conversion of 16 MB of floats to linear, about 3 ms.
#include <benchmark/benchmark.h>

#include "FilterBenchElement.h"
#include "FilterBenchScene.h"
#include "filter/FeImageParam.h"
#include "xcomponent/XComponent.h"

namespace {

void image1000(benchmark::State &state)
{
    const XComponentPtr shown = std::make_shared<FilterBenchElement>(800);
    auto image = std::make_shared<FeImageParam>(QStringLiteral("#shown"));
    image->setElement(shown);
    const XComponentPtr element = FilterBenchScene::makeElement(1000, image);
    for (auto _ : state) {
        if (!FilterBenchScene::renderFiltered(*element)) {
            state.SkipWithError("no image");
            break;
        }
    }
}

} // namespace

BENCHMARK(image1000)->Name("filters/image1000")->Unit(benchmark::kMillisecond)->UseRealTime();
