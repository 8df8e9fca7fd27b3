#include "action/ActionMove.h"
#include "action/ActionRegistry.h"
#include "gui/ApplicationOwner.h"
#include "gui/CMouseEvent.h"
#include "gui/CanvasPanel.h"
#include "page/SlideModel.h"
#include "paint/ColorPaintAgent.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XShape.h"
#include "xundo/UndoManager.h"

#include "BenchApplication.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QWindow>

#include <memory>

namespace {

constexpr int ViewWidth = 1600;
constexpr int ViewHeight = 900;
// 2000 filled rectangles of 20 x 20 over the left 1200 x 900 of the view;
// the rest of the page is empty.
constexpr int Columns = 50;
constexpr int Rows = 40;
constexpr double Side = 20.0;

// A shown canvas with the page of rectangles and the move tool active.
class MoveScene
{
public:
    MoveScene()
    {
        XComponentList rectangles;
        for (int row = 0; row < Rows; ++row) {
            for (int column = 0; column < Columns; ++column) {
                auto rectangle = std::make_shared<XShape>();
                rectangle->setShape(ShapeBuilder::rectangle(column * 24.0, row * 22.5, Side, Side));
                rectangle->setFillPaint(std::make_shared<ColorPaintAgent>(QColor(90, 160, 60)));
                rectangles.append(rectangle);
            }
        }
        canvas.addObjects(rectangles);
        canvas.resize(ViewWidth, ViewHeight);
        canvas.show();
        QElapsedTimer waited;
        waited.start();
        while (!canvas.windowHandle()->isExposed() && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        tool = std::dynamic_pointer_cast<ActionMove>(ActionRegistry::getTool(ActionMove::key())->shared_from_this());
        canvas.addCanvasMouseListener(tool);
        canvas.addCanvasMouseMotionListener(tool);
        tool->activate(&canvas, &undoManager);
        paintPending();
    }
    ~MoveScene()
    {
        tool->deactivate();
        canvas.clearCanvasMouseListeners();
        canvas.clearCanvasMouseMotionListeners();
    }

    // The tool's hover at the page point, as the canvas hands it on.
    void hover(int x, int y)
    {
        tool->mouseMoved(CMouseEvent(&canvas, CMouseEvent::Kind::Moved, 0, 0, float(x), float(y), 0, false));
    }
    void send(QEvent::Type type, const QPoint &at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, QPointF(at), canvas.mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&canvas, &event);
    }
    void paintPending() { QCoreApplication::sendPostedEvents(canvas.window(), QEvent::UpdateRequest); }
    void paintAll()
    {
        canvas.update();
        paintPending();
    }

    std::shared_ptr<ActionMove> tool;

private:
    SlideModelPtr page = std::make_shared<SlideModel>(QSize(ViewWidth, ViewHeight));
    CanvasPanel canvas{page};
    UndoManager undoManager;
};

// A hover over the empty part of the page: the pick runs over all 2000
// rectangles and finds none. Held under 50 us.
void BM_TransformHoverOverEmptyCanvas(benchmark::State &state)
{
    ensureBenchApplication();
    ApplicationOwner owner;
    MoveScene scene;
    int step = 0;
    for (auto _ : state) {
        // Five pixels apart: every move is handled.
        scene.hover(1400 + (step % 2) * 5, 450);
        ++step;
    }
}
BENCHMARK(BM_TransformHoverOverEmptyCanvas)->Unit(benchmark::kMicrosecond);

// One drag step of the move tool on one rectangle of the page, with the
// repaint it causes: held to 1/20 of BM_MoveSceneFullRepaint.
void BM_MoveDragStep(benchmark::State &state)
{
    ensureBenchApplication();
    ApplicationOwner owner;
    MoveScene scene;
    const QPoint grab(610, 460);
    scene.send(QEvent::MouseMove, grab, Qt::NoButton, Qt::NoButton);
    scene.send(QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
    scene.paintPending();
    int step = 0;
    for (auto _ : state) {
        scene.send(QEvent::MouseMove, grab + QPoint(step % 2 == 0 ? 4 : 8, 0), Qt::NoButton, Qt::LeftButton);
        scene.paintPending();
        ++step;
    }
    scene.send(QEvent::MouseButtonRelease, grab, Qt::LeftButton, Qt::NoButton);
}
BENCHMARK(BM_MoveDragStep)->Unit(benchmark::kMicrosecond);

// The whole canvas of the same scene painted again.
void BM_MoveSceneFullRepaint(benchmark::State &state)
{
    ensureBenchApplication();
    ApplicationOwner owner;
    MoveScene scene;
    for (auto _ : state)
        scene.paintAll();
}
BENCHMARK(BM_MoveSceneFullRepaint)->Unit(benchmark::kMicrosecond);

} // namespace
