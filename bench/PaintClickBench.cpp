#include "action/ActionFillOrBrush.h"
#include "gui/ApplicationOwner.h"
#include "paint/ColorPaintAgent.h"
#include "xcomponent/XComponent.h"

#include "BenchApplication.h"
#include "CanvasBenchScene.h"

#include <benchmark/benchmark.h>

namespace {

// The middles of two boxes of the scene's grid (columns 24 apart, rows
// 22.5), far enough apart that each hover searches again.
constexpr QPoint Targets[] = {{250, 235}, {490, 460}};

// One fill click of the object paint tool on the scene's 2000 boxes: the
// hover that finds and highlights the box, the press that fills it, the
// release, and the repaint all of that causes, painted offscreen: held to
// 1/10 of BM_CanvasFullRepaint (HandleDragBench).
void BM_FillClick(benchmark::State &state)
{
    ensureBenchApplication();
    ApplicationOwner owner;
    CanvasBenchScene scene;
    auto *tool = dynamic_cast<ActionFillOrBrush *>(scene.choose(ActionFillOrBrush::key()));
    if (!tool) {
        state.SkipWithError("no object paint tool");
        return;
    }
    scene.paintPending();
    const PaintAgentPtr paints[] = {std::make_shared<ColorPaintAgent>(QColor(Qt::red)),
                                    std::make_shared<ColorPaintAgent>(QColor(Qt::green))};
    int step = 0;
    for (auto _ : state) {
        const QPoint at = Targets[step % 2];
        tool->setPaintAgent(paints[(step / 2) % 2]);
        scene.hover(at);
        scene.press(at);
        scene.release(at);
        scene.paintPending();
        ++step;
    }
    // Whether the clicks filled: the box under the first target holds one of
    // the paints.
    const XComponentPtr box = tool->findTarget(scene.canvas().getPaintList(), Targets[0].x(), Targets[0].y(), false);
    state.counters["filled"] = box && (box->getFillPaint() == paints[0] || box->getFillPaint() == paints[1]) ? 1 : 0;
}
BENCHMARK(BM_FillClick)->Unit(benchmark::kMicrosecond);

} // namespace
