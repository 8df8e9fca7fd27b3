/*
 * Drives a live canvas with synthetic mouse input, delivered synchronously so that a caller can
 * time single steps. The constructor fills the page and waits for the window. After that, choose()
 * binds one tool at a time to the canvas listeners, and the mouse methods all go through send().
 * Repaints that a tool asks for stay queued until paintPending() delivers them, so input and
 * painting can be timed apart.
 */
#include "CanvasBenchScene.h"

#include "action/ActionRegistry.h"
#include "action/DrawAction.h"
#include "paint/ColorPaintAgent.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XShape.h"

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

} // namespace

CanvasBenchScene::CanvasBenchScene()
    : m_page(std::make_shared<SlideModel>(QSize(PageWidth, PageHeight))), m_canvas(m_page)
{
    XComponentList boxes;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            auto box = std::make_shared<XShape>();
            // The pitch of 24 x 22.5 spreads the grid over the page and leaves gaps between boxes:
            // the last one starts at 49 * 24 = 1176 and 39 * 22.5 = 877.5, and ends at 1196 x
            // 897.5.
            box->setShape(ShapeBuilder::rectangle(column * 24.0, row * 22.5, BoxSide, BoxSide));
            box->setFillPaint(std::make_shared<ColorPaintAgent>(QColor(40, 90, 200)));
            boxes.append(box);
        }
    }
    m_canvas.addObjects(boxes);
    m_canvas.resize(PageWidth, PageHeight);
    m_canvas.show();
    // Nothing is painted before the window is exposed.
    QElapsedTimer waited;
    waited.start();
    // Gives up after about five seconds, so a window that is never exposed delays construction but
    // does not hang it.
    while (!m_canvas.windowHandle()->isExposed() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

CanvasBenchScene::~CanvasBenchScene()
{
    // Runs while the canvas and undo manager given to the tool still exist, as members are
    // destroyed only after this body.
    if (m_tool)
        m_tool->deactivate();
    m_canvas.clearCanvasMouseListeners();
    m_canvas.clearCanvasMouseMotionListeners();
}

DrawAction *CanvasBenchScene::choose(const QString &key)
{
    // The previous tool is shut down and unhooked before the next is activated, so two tools never
    // answer the same event.
    if (m_tool)
        m_tool->deactivate();
    m_canvas.clearCanvasMouseListeners();
    m_canvas.clearCanvasMouseMotionListeners();
    m_tool = ActionRegistry::activateTool(key, &m_canvas, &m_undoManager);
    // Without a tool for the key, the canvas is left with no listeners and the caller gets null.
    if (m_tool) {
        m_canvas.addCanvasMouseListener(m_tool->shared_from_this());
        m_canvas.addCanvasMouseMotionListener(m_tool->shared_from_this());
    }
    return m_tool;
}

void CanvasBenchScene::hover(const QPoint &at)
{
    send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
}

void CanvasBenchScene::press(const QPoint &at)
{
    send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
}

void CanvasBenchScene::dragTo(const QPoint &at)
{
    send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
}

void CanvasBenchScene::release(const QPoint &at)
{
    // Qt's button state is the one after the event, so a release names the left button but holds
    // none.
    send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void CanvasBenchScene::paintPending()
{
    // Qt posts update requests to the top-level window; sending them here paints before the call
    // returns, with no event loop running.
    QCoreApplication::sendPostedEvents(m_canvas.window(), QEvent::UpdateRequest);
}

void CanvasBenchScene::paintAll()
{
    m_canvas.update();
    paintPending();
}

void CanvasBenchScene::send(QEvent::Type type, const QPoint &at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), m_canvas.mapToGlobal(QPointF(at)), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&m_canvas, &event);
}
