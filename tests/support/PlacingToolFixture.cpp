/*
 * Sets up a canvas with the static registries a placing tool depends on, and feeds it mouse input
 * as a user would. A test chooses a tool, which makes it the canvas's listener and activates it,
 * then presses, drags and releases. Presses and releases are followed by a run of the event loop,
 * so queued work is done when the helper returns. The destructor puts the static state back for
 * the next test.
 */
#include "support/PlacingToolFixture.h"

#include "action/ActionRegistry.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "gui/CanvasOverlay.h"
#include "gui/LayerBrowser.h"
#include "support/MouseDrag.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>

bool PressWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return false;
    inPress = true;
    // The filter delivers the press itself, so that inPress is true for exactly as long as the
    // canvas handles it.
    watched->event(event);
    inPress = false;
    // Already handled above; returning false would deliver the press a second time.
    return true;
}

PlacingToolTest::PlacingToolTest()
{
    // These three settings are static and outlive the fixture, so the destructor has to undo each.
    LayerBrowser::setMessageLabel(&messageLine);
    ToolEditorRegistry::setToolOptionBar(&bar);
    DrawAction::autoEditMode = false;
    canvas.resize(400, 300);
    canvas.show();
    canvas.installEventFilter(&pressWatch);
}

PlacingToolTest::~PlacingToolTest()
{
    // The tool goes first, while the canvas and the option bar it may use are still in place.
    if (tool)
        tool->deactivate();
    canvas.removeEventFilter(&pressWatch);
    canvas.clearCanvasMouseListeners();
    canvas.clearCanvasMouseMotionListeners();
    ToolEditorRegistry::setToolOptionBar(nullptr);
    DrawAction::autoEditMode = true;
    LayerBrowser::setMessageLabel(nullptr);
}

DrawAction *PlacingToolTest::choose(const QString &key)
{
    // The previous tool is deactivated and the listeners cleared, so that only the new tool hears
    // the mouse.
    if (tool)
        tool->deactivate();
    canvas.clearCanvasMouseListeners();
    canvas.clearCanvasMouseMotionListeners();
    tool = ActionRegistry::getTool(key);
    if (!tool)
        return nullptr;
    // shared_from_this requires that a shared pointer already owns the tool.
    canvas.addCanvasMouseListener(tool->shared_from_this());
    canvas.addCanvasMouseMotionListener(tool->shared_from_this());
    ActionRegistry::activateTool(key, &canvas, &undoManager);
    return tool;
}

void PlacingToolTest::press(QPoint at, Qt::MouseButton button)
{
    QTest::mousePress(&canvas, button, Qt::NoModifier, at);
    settle();
}

void PlacingToolTest::release(QPoint at, Qt::MouseButton button)
{
    QTest::mouseRelease(&canvas, button, Qt::NoModifier, at);
    settle();
}

void PlacingToolTest::click(QPoint at, Qt::MouseButton button)
{
    press(at, button);
    release(at, button);
}

void PlacingToolTest::doubleClick(QPoint at)
{
    QTest::mouseDClick(&canvas, Qt::LeftButton, Qt::NoModifier, at);
    settle();
    // Sends no first click: a test that needs the full user sequence calls click before this.
    release(at);
}

void PlacingToolTest::dragTo(QPoint at)
{
    // Unlike press and release, the moves do not run the event loop afterwards.
    mouseMoveHeld(&canvas, at);
}

void PlacingToolTest::hover(QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), canvas.mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas, &move);
}

void PlacingToolTest::settle()
{
    QCoreApplication::processEvents();
}

int PlacingToolTest::overlayItems()
{
    return canvas.getOverlay().transientItemCount();
}
