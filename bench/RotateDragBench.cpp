#include "action/ActionRotate.h"
#include "gui/ApplicationOwner.h"

#include "BenchApplication.h"
#include "CanvasBenchScene.h"

#include <benchmark/benchmark.h>

namespace {

// One drag step of the rotate tool on one 20 x 20 rectangle of the
// 2000-rectangle page, with the repaint it causes: the rectangle turns back
// and forth by 0.04 radians a step about the press point. Held to 1/20 of
// BM_CanvasFullRepaint (HandleDragBench).
void BM_RotateDragStep(benchmark::State &state)
{
    ensureBenchApplication();
    ApplicationOwner owner;
    CanvasBenchScene scene;
    scene.choose(ActionRotate::key());
    const QPoint grab(610, 460);
    scene.hover(grab);
    scene.press(grab);
    scene.paintPending();
    int step = 0;
    for (auto _ : state) {
        scene.dragTo(grab + QPoint(step % 2 == 0 ? 4 : 0, 0));
        scene.paintPending();
        ++step;
    }
    scene.release(grab);
}
BENCHMARK(BM_RotateDragStep)->Unit(benchmark::kMicrosecond);

} // namespace
