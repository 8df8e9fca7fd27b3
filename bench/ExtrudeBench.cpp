#include "action/ExtrudeTool.h"
#include "gui/ApplicationOwner.h"
#include "gui/CMouseEvent.h"
#include "gui/CanvasPanel.h"
#include "page/SlideModel.h"
#include "paint/ColorPaintAgent.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XShape.h"
#include "xundo/UndoManager.h"

#include "BenchApplication.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// One group of `count` 10 x 10 rectangles, 40 to a row, on a shown canvas
// with the extrude tool; the gesture is sent to the tool as the canvas hands
// it on.
class ExtrudeScene
{
public:
    explicit ExtrudeScene(int count)
    {
        XComponentList boxes;
        for (int i = 0; i < count; ++i) {
            auto box = std::make_shared<XShape>();
            box->setShape(ShapeBuilder::rectangle((i % 40) * 14.0, (i / 40) * 14.0, 10.0, 10.0));
            box->setFillPaint(std::make_shared<ColorPaintAgent>(QColor(40, 90, 200)));
            box->setDepth(i % 3);
            boxes.append(box);
        }
        group->setChildren(boxes);
        canvas.addObject(group, true);
        canvas.resize(800, 800);
        tool->activate(&canvas, &undoManager);
    }
    ~ExtrudeScene() { tool->deactivate(); }

    void send(CMouseEvent::Kind kind, int x, int y)
    {
        const bool held = kind != CMouseEvent::Kind::Moved;
        const bool change = kind == CMouseEvent::Kind::Pressed || kind == CMouseEvent::Kind::Released;
        const CMouseEvent event(&canvas, kind, 0, held ? CMouseEvent::BUTTON1_MASK : 0, float(x), float(y), 0, false,
                                change ? CMouseEvent::BUTTON1 : CMouseEvent::NOBUTTON);
        switch (kind) {
        case CMouseEvent::Kind::Moved: tool->mouseMoved(event); break;
        case CMouseEvent::Kind::Pressed: tool->mousePressed(event); break;
        case CMouseEvent::Kind::Dragged: tool->mouseDragged(event); break;
        default: tool->mouseReleased(event); break;
        }
    }

    std::shared_ptr<ExtrudeTool> tool = std::make_shared<ExtrudeTool>();
    std::shared_ptr<XCompound> group = std::make_shared<XCompound>();
    SlideModelPtr page = SlideModel::createDefault();
    CanvasPanel canvas{page};
    UndoManager undoManager;
};

// The release of an extrude gesture on a group of N rectangles: the far
// face placed, the side group built (one side element per member, in layer
// order) and the group put in the target's place. The press and the drag
// run outside the timing, and so does the undo that puts the group back.
// N = 2000 is held to 25 times N = 200.
void BM_ExtrudeGroupRelease(benchmark::State &state)
{
    ensureBenchApplication();
    ApplicationOwner owner;
    ExtrudeScene scene(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        scene.send(CMouseEvent::Kind::Moved, 5, 5);
        scene.send(CMouseEvent::Kind::Pressed, 5, 5);
        scene.send(CMouseEvent::Kind::Dragged, 25, 25);
        state.ResumeTiming();
        scene.send(CMouseEvent::Kind::Released, 25, 25);
        state.PauseTiming();
        scene.undoManager.undo();
        // The next hover picks afresh.
        scene.send(CMouseEvent::Kind::Moved, 700, 700);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ExtrudeGroupRelease)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
