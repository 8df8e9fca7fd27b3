/*
 * Provides the canvas, message line, tool switching and mouse gestures that the selection tests
 * share. At most one tool listens at a time, and the gestures send Qt mouse events to the canvas.
 */
#include "SelectionToolFixture.h"

#include "CanvasTool.h"
#include "MouseDrag.h"

#include "action/ActionRegistry.h"
#include "action/OrderPopupMenu.h"
#include "gui/LayerBrowser.h"

#include <QCoreApplication>
#include <QTest>

SelectionToolTest::SelectionToolTest()
{
    LayerBrowser::setMessageLabel(&messageLine);
    canvas.resize(600, 450);
    canvas.show();
}

SelectionToolTest::~SelectionToolTest()
{
    // The tool is detached first, while canvas and undo manager still exist. The label pointer is
    // cleared because messageLine goes away with the fixture.
    useOwnTool(nullptr);
    LayerBrowser::setMessageLabel(nullptr);
    // Menus closed by the test go now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

DrawAction *SelectionToolTest::useTool(const QString &key)
{
    DrawAction *registered = ActionRegistry::getTool(key);
    // Shares ownership with the registry instead of wrapping the raw pointer anew, which would
    // delete the tool twice. An unknown key leaves no tool listening.
    useOwnTool(registered ? registered->shared_from_this() : nullptr);
    return registered;
}

void SelectionToolTest::useOwnTool(const std::shared_ptr<DrawAction> &own)
{
    // The old tool is passed on before the assignment, which may drop its last owner.
    listenWithTool(canvas, undoManager, tool.get(), own);
    tool = own;
}

std::shared_ptr<XShape> SelectionToolTest::addRect(double x, double y, double w, double h, int layer)
{
    return addFilledRect(canvas, QRectF(x, y, w, h), layer, QColor(60, 120, 200));
}

void SelectionToolTest::addScene()
{
    a = addRect(100, 100, 50, 50);
    b = addRect(200, 100, 50, 50);
    c = addRect(300, 100, 50, 50);
    // Locked, c stands beside the free a and b; d is on a hidden layer and overlaps b between x =
    // 200 and 210.
    c->setLocked(true);
    d = addRect(160, 110, 50, 50, 3);
    canvas.setLayerVisible(canvas.getLayer(3), false);
}

void SelectionToolTest::press(QPoint at, Qt::MouseButton button)
{
    QTest::mousePress(&canvas, button, Qt::NoModifier, at);
}

void SelectionToolTest::dragTo(QPoint at)
{
    mouseMoveHeld(&canvas, at);
}

void SelectionToolTest::release(QPoint at, Qt::MouseButton button)
{
    QTest::mouseRelease(&canvas, button, Qt::NoModifier, at);
}

void SelectionToolTest::hover(QPoint at)
{
    mouseHover(&canvas, at);
}

void SelectionToolTest::band(QPoint from, const QList<QPoint> &steps)
{
    press(from);
    for (const QPoint &step : steps)
        dragTo(step);
    // Without steps the release falls on the press point, which makes it a plain click.
    release(steps.isEmpty() ? from : steps.last());
}

void SelectionToolTest::click(QPoint at, Qt::MouseButton button)
{
    press(at, button);
    release(at, button);
}

void SelectionToolTest::doubleClick(QPoint at)
{
    click(at);
    // The second press comes as Qt's double click.
    QTest::mouseDClick(&canvas, Qt::LeftButton, Qt::NoModifier, at);
    release(at);
}

OrderPopupMenu *SelectionToolTest::openObjectMenu() const
{
    // Gives null alike for no tool, no menu and a menu that is not showing.
    OrderPopupMenu *menu = tool ? tool->getContextMenu() : nullptr;
    return menu && menu->isVisible() ? menu : nullptr;
}
