#include "action/SelectTool.h"
#include "gui/ApplicationOwner.h"

#include "BenchApplication.h"
#include "CanvasBenchScene.h"

#include <benchmark/benchmark.h>

namespace {

// In the scene's grid (columns 24 apart, rows 22.5) the band from (310, 201)
// to any of these end points covers columns 13 to 22 and rows 9 to 28 and
// touches no other box: 200 of the 2000 meet it. The steps go between the
// first and the second (sideways) or the first and the third (diagonally).
constexpr QPoint BandStart(310, 201);
constexpr QPoint BandEnds[] = {{549, 651}, {551, 651}, {551, 649}};

class BandScene
{
public:
    BandScene()
    {
        tool = dynamic_cast<SelectTool *>(scene.choose(SelectTool::key()));
        scene.press(BandStart);
        scene.dragTo(BandEnds[1]);
        scene.paintPending();
    }
    // Another button's release ends the gesture without the menu.
    ~BandScene() { tool->resetAction(); }

    CanvasBenchScene scene;
    SelectTool *tool = nullptr;
};

// One drag step of the band over the 2000 candidates, 200 of them meeting
// it, without painting: held under 1 ms.
void BM_SelectBandStep(benchmark::State &state)
{
    ensureBenchApplication();
    ApplicationOwner owner;
    BandScene band;
    int step = 0;
    for (auto _ : state) {
        band.scene.dragTo(BandEnds[step % 2]);
        ++step;
    }
    state.counters["selected"] = double(band.tool->getSelection().size());
    band.scene.paintPending();
}
BENCHMARK(BM_SelectBandStep)->Unit(benchmark::kMicrosecond);

// The repaint that one such step causes, sideways (1) and diagonally (2),
// the step itself untimed: held to 1/20 of BM_CanvasFullRepaint
// (HandleDragBench).
void BM_SelectBandStepRepaint(benchmark::State &state)
{
    ensureBenchApplication();
    ApplicationOwner owner;
    BandScene band;
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        band.scene.dragTo(BandEnds[step % 2 == 0 ? 0 : state.range(0)]);
        state.ResumeTiming();
        band.scene.paintPending();
        ++step;
    }
}
BENCHMARK(BM_SelectBandStepRepaint)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace
