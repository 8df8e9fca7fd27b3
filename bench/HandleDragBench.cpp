#include "action/ActionDrawRect.h"
#include "action/ActionRegistry.h"
#include "gui/ApplicationOwner.h"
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

constexpr int PageWidth = 1200;
constexpr int PageHeight = 900;
constexpr int Columns = 50;
constexpr int Rows = 40;
constexpr int BoxSide = 20;

// A shown 1200 x 900 canvas on a page of 2000 filled and outlined 20 x 20
// rectangles, with the rectangle tool active and a 20 x 20 rectangle of its
// own in edit mode.
class DragScene
{
public:
    DragScene()
    {
        DrawAction::autoEditMode = true;
        XComponentList boxes;
        for (int row = 0; row < Rows; ++row) {
            for (int column = 0; column < Columns; ++column) {
                auto box = std::make_shared<XShape>();
                box->setShape(ShapeBuilder::rectangle(column * 24.0, row * 22.5, BoxSide, BoxSide));
                box->setFillPaint(std::make_shared<ColorPaintAgent>(QColor(40, 90, 200)));
                boxes.append(box);
            }
        }
        canvas.addObjects(boxes);
        canvas.resize(PageWidth, PageHeight);
        canvas.show();
        // Nothing is painted before the window is exposed.
        QElapsedTimer waited;
        waited.start();
        while (!canvas.windowHandle()->isExposed() && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        tool = std::dynamic_pointer_cast<ActionDrawRect>(
            ActionRegistry::getTool(ActionDrawRect::key())->shared_from_this());
        canvas.addCanvasMouseListener(tool);
        canvas.addCanvasMouseMotionListener(tool);
        tool->activate(&canvas, &undoManager);
        send(QEvent::MouseButtonPress, {600, 440}, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, {620, 460}, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, {620, 460}, Qt::LeftButton, Qt::NoButton);
        paintPending();
    }
    ~DragScene()
    {
        tool->deactivate();
        canvas.clearCanvasMouseListeners();
        canvas.clearCanvasMouseMotionListeners();
    }

    // Presses on the south-east corner of the rectangle in edit mode.
    QPoint grabCorner()
    {
        const QRect bounds = tool->getElement()->getHitBounds();
        const QPoint corner = bounds.topLeft() + QPoint(bounds.width(), bounds.height());
        send(QEvent::MouseButtonPress, corner, Qt::LeftButton, Qt::LeftButton);
        return corner;
    }
    void dragTo(const QPoint &at) { send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }
    // Paints what the canvas has been asked to repaint, as the event loop
    // would.
    void paintPending() { QCoreApplication::sendPostedEvents(canvas.window(), QEvent::UpdateRequest); }

    // The whole canvas painted again.
    void paintAll()
    {
        canvas.update();
        paintPending();
    }

private:
    void send(QEvent::Type type, const QPoint &at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, QPointF(at), canvas.mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&canvas, &event);
    }

    SlideModelPtr page = std::make_shared<SlideModel>(QSize(PageWidth, PageHeight));
    CanvasPanel canvas{page};
    UndoManager undoManager;
    std::shared_ptr<ActionDrawRect> tool;
};

// One drag step of a corner handle of the rectangle in edit mode, with the
// repaint it causes: held to 1/20 of BM_CanvasFullRepaint.
void BM_HandleDragStep(benchmark::State &state)
{
    ensureBenchApplication();
    ApplicationOwner owner;
    DragScene scene;
    const QPoint corner = scene.grabCorner();
    int step = 0;
    for (auto _ : state) {
        scene.dragTo(corner + QPoint(step % 2 == 0 ? 3 : 1, 0));
        scene.paintPending();
        ++step;
    }
}
BENCHMARK(BM_HandleDragStep)->Unit(benchmark::kMicrosecond);

// The whole canvas of the same scene painted again.
void BM_CanvasFullRepaint(benchmark::State &state)
{
    ensureBenchApplication();
    ApplicationOwner owner;
    DragScene scene;
    for (auto _ : state) {
        scene.paintAll();
    }
}
BENCHMARK(BM_CanvasFullRepaint)->Unit(benchmark::kMicrosecond);

} // namespace
