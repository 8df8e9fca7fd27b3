/*
 * Sets up the shared state the rectangle tool depends on, turns test calls into Qt mouse events on
 * the canvas, and restores that state afterwards. Events are delivered synchronously, so a test
 * can check the outcome right after a helper returns.
 */
#include "RectangleToolFixture.h"

#include "action/ActionRegistry.h"
#include "action/DrawingConstraints.h"
#include "gui/CanvasOverlay.h"
#include "gui/LayerBrowser.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>

RectangleToolTest::RectangleToolTest()
{
    // The label, the auto-edit flag and the constraints live outside the fixture, so each test
    // sets them to known values instead of relying on what ran before.
    LayerBrowser::setMessageLabel(&messageLine);
    DrawAction::autoEditMode = false;
    DrawingConstraints::getInstance().setEnabled(false);
    DrawingConstraints::getInstance().setSpacing(20.0);
    canvas.resize(400, 300);
    canvas.show();
    canvas.getNotifier().addObserver(observer);
    // Shares ownership with the registered instance instead of creating a second tool.
    tool = std::dynamic_pointer_cast<ActionDrawRect>(
        ActionRegistry::getTool(ActionDrawRect::key())->shared_from_this());
    canvas.addCanvasMouseListener(tool);
    canvas.addCanvasMouseMotionListener(tool);
    tool->activate(&canvas, &undoManager);
}

RectangleToolTest::~RectangleToolTest()
{
    // Runs while the canvas and undo manager still exist, since members are destroyed only after
    // this body.
    tool->deactivate();
    tool->setRibbonMode(false);
    canvas.clearCanvasMouseListeners();
    canvas.clearCanvasMouseMotionListeners();
    DrawAction::autoEditMode = true;
    DrawingConstraints::getInstance().setEnabled(false);
    // The label is a member about to be destroyed, so the pointer to it must be dropped.
    LayerBrowser::setMessageLabel(nullptr);
}

void RectangleToolTest::press(QPoint at, Qt::MouseButton button)
{
    QTest::mousePress(&canvas, button, Qt::NoModifier, at);
}

void RectangleToolTest::dragTo(QPoint at)
{
    // A move has no triggering button, hence NoButton first; the left button goes into the held
    // buttons, which is what makes it a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), canvas.mapToGlobal(QPointF(at)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas, &move);
}

void RectangleToolTest::release(QPoint at, Qt::MouseButton button)
{
    QTest::mouseRelease(&canvas, button, Qt::NoModifier, at);
}

void RectangleToolTest::hover(QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(at), canvas.mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&canvas, &move);
}

void RectangleToolTest::drawRect(QPoint from, QPoint to)
{
    press(from);
    // Passes through the midpoint, for example (150, 130) between (100, 100) and (200, 160).
    dragTo((from + to) / 2);
    dragTo(to);
    release(to);
}

int RectangleToolTest::overlayItems()
{
    return canvas.getOverlay().transientItemCount();
}

// Gives null for an empty page, for more than one element, or for an element that is not an
// XShape.
std::shared_ptr<XShape> RectangleToolTest::onlyShape()
{
    const XComponentList &elements = page->getElements();
    if (elements.size() != 1)
        return nullptr;
    return std::dynamic_pointer_cast<XShape>(elements.first());
}
