#include "action/ActionDrawRect.h"
#include "gui/ApplicationOwner.h"
#include "xcomponent/XShape.h"

#include "BenchApplication.h"
#include "CanvasBenchScene.h"

#include <benchmark/benchmark.h>

namespace {

// The 2000-rectangle scene with the rectangle tool active and a 20 x 20
// rectangle of its own in edit mode.
class DragScene
{
public:
    DragScene()
    {
        DrawAction::autoEditMode = true;
        tool = dynamic_cast<ActionDrawRect *>(scene.choose(ActionDrawRect::key()));
        scene.press({600, 440});
        scene.dragTo({620, 460});
        scene.release({620, 460});
        scene.paintPending();
    }

    // Presses on the south-east corner of the rectangle in edit mode.
    QPoint grabCorner()
    {
        const QRect bounds = tool->getElement()->getHitBounds();
        const QPoint corner = bounds.topLeft() + QPoint(bounds.width(), bounds.height());
        scene.press(corner);
        return corner;
    }

    CanvasBenchScene scene;
    ActionDrawRect *tool = nullptr;
};

// One drag step of a corner handle of the rectangle in edit mode, with the
// repaint it causes: held to 1/20 of BM_CanvasFullRepaint.
void BM_HandleDragStep(benchmark::State &state)
{
    ensureBenchApplication();
    ApplicationOwner owner;
    DragScene drag;
    const QPoint corner = drag.grabCorner();
    int step = 0;
    for (auto _ : state) {
        drag.scene.dragTo(corner + QPoint(step % 2 == 0 ? 3 : 1, 0));
        drag.scene.paintPending();
        ++step;
    }
}
BENCHMARK(BM_HandleDragStep)->Unit(benchmark::kMicrosecond);

// The whole canvas of the same scene painted again.
void BM_CanvasFullRepaint(benchmark::State &state)
{
    ensureBenchApplication();
    ApplicationOwner owner;
    DragScene drag;
    for (auto _ : state) {
        drag.scene.paintAll();
    }
}
BENCHMARK(BM_CanvasFullRepaint)->Unit(benchmark::kMicrosecond);

} // namespace
