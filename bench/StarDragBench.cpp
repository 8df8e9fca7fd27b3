#include "action/DrawingConstraints.h"
#include "action/RegularPolygonTool.h"
#include "gui/ApplicationOwner.h"
#include "gui/CanvasPanel.h"
#include "util/RegularShapeBuilder.h"

#include "BenchApplication.h"
#include "CanvasBenchScene.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Sides = 60;
constexpr int TrailCopies = 50;
constexpr QPoint Centre(600, 450);
// The tracer's steps as the spike tracer panel gives them at the least:
// radius step 2 from a first radius of 1, so the 51st star has radius 101.
constexpr double Spacing = 2.0;
constexpr float MinRadius = 1.0f;

// The star tool on the 2000-rectangle scene with the recursive tracer on.
class StarScene
{
public:
    StarScene()
    {
        DrawAction::autoEditMode = false;
        auto *star = dynamic_cast<RegularPolygonTool *>(scene.choose(RegularPolygonTool::key()));
        star->setStyle(RegularShapeBuilder::STAR);
        star->setSides(Sides);
        star->setMinRadius(MinRadius);
        DrawingConstraints::getInstance().setSpacingAndAngle(Spacing, 5.0);
    }
    ~StarScene() { DrawingConstraints::getInstance().setEnabled(false); }

    // Presses at the centre and drags out a trail of TrailCopies stars.
    void drawTrail()
    {
        DrawingConstraints::getInstance().setEnabled(true);
        scene.press(Centre);
        for (int copy = 1; copy <= TrailCopies; ++copy)
            scene.dragTo(step(copy));
        scene.paintPending();
    }
    // Where the pointer is when the tracer takes the copy.
    static QPoint step(int copy) { return Centre + QPoint(2 * copy, 0); }

    CanvasBenchScene scene;
};

// One drag step that adds the 51st star to a trail of 50 (60 spikes each),
// with the repaint it causes. The figure: 1/20 of BM_CanvasFullRepaint
// (HandleDragBench).
void BM_StarTracerDragStep(benchmark::State &state)
{
    ensureBenchApplication();
    ApplicationOwner owner;
    StarScene star;
    for (auto _ : state) {
        state.PauseTiming();
        star.drawTrail();
        state.ResumeTiming();

        star.scene.dragTo(StarScene::step(TrailCopies + 1));
        star.scene.paintPending();

        state.PauseTiming();
        // Released at the press point: nothing is created.
        star.scene.release(Centre);
        star.scene.paintPending();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StarTracerDragStep)->Unit(benchmark::kMicrosecond);

// The page alone repainted where that step repaints (the 51st star's bounds
// and the overlay's margin), without a trail: the least such a step can cost
// while the canvas paints the page again under each change of its overlay.
void BM_StarStepPageArea(benchmark::State &state)
{
    ensureBenchApplication();
    ApplicationOwner owner;
    StarScene star;
    const int reach = int(MinRadius + Spacing * TrailCopies) + 5;
    const QRect area(Centre - QPoint(reach, reach), QSize(2 * reach, 2 * reach));
    for (auto _ : state) {
        star.scene.canvas().update(area);
        star.scene.paintPending();
    }
}
BENCHMARK(BM_StarStepPageArea)->Unit(benchmark::kMicrosecond);

} // namespace
