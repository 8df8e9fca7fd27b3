/*
 * Opens a live main window for a test and plays the user on its canvas with simulated mouse
 * events. Construction stubs the exit steps, builds the window and takes the document window and
 * canvas from it, so those two pointers are good only while the frame lives. Page points go
 * through view() before an event is sent, and click and drag are put together from press, dragTo
 * and release. Undo and message state is read back from the application's own menu item and label,
 * as a user would see it.
 */
#include "PaintToolFixture.h"

#include "MouseDrag.h"

#include "action/ActionRegistry.h"
#include "gui/CanvasEditor.h"
#include "gui/CanvasInternalFrame.h"
#include "gui/CanvasPanel.h"
#include "gui/LayerBrowser.h"
#include "gui/XCollectionPanel.h"
#include "paint/ColorPaintAgent.h"
#include "stroke/BasicStrokeParam.h"
#include "stroke/GenericStroke.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XShape.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <QTransform>

PaintToolTest::PaintToolTest()
{
    ::Test::setExitSteps({[] {}, [] {}, [](int) {}});
    frame = new ::Test(true);
    QApplication::setActiveWindow(frame);
    window = frame->getWorkingCanvasFrame();
    window->setZoom(1.0f);
    canvas = window->getCanvas();
}

PaintToolTest::~PaintToolTest()
{
    // The QPointer is null if the window has already gone, and deleting null does nothing.
    delete frame.data();
    // Objects that called deleteLater() while the window closed are destroyed here, since no event
    // loop runs between tests to do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ::Test::resetExitSteps();
}

DrawAction *PaintToolTest::chooseTool(const QString &key)
{
    QAbstractButton *button = frame->getToolPalette()->getButton(key);
    // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
    // returns a value.
    EXPECT_TRUE(button) << key.toStdString();
    if (button)
        QTest::mouseClick(button, Qt::LeftButton);
    return ActionRegistry::getTool(key);
}

std::shared_ptr<XShape> PaintToolTest::addRect(double x, double y, double w, double h, const QColor &fill,
                                               float lineWidth)
{
    auto shape = std::make_shared<XShape>();
    shape->setShape(ShapeBuilder::rectangle(0.0, 0.0, w, h));
    shape->setFillPaint(std::make_shared<ColorPaintAgent>(fill));
    shape->setStrokePaint(std::make_shared<ColorPaintAgent>(QColor(Qt::black)));
    shape->setLineStyle(std::make_shared<GenericStroke>(BasicStrokeParam(lineWidth)));
    shape->setTransform(QTransform::fromTranslate(x, y));
    canvas->addObject(shape, true);
    return shape;
}

std::shared_ptr<XCompound> PaintToolTest::groupOf(const XComponentList &members)
{
    // Taken off the page first, so that no element is both a canvas object and a child of the
    // group.
    canvas->removeObjects(members);
    auto group = std::make_shared<XCompound>();
    group->setChildren(members);
    canvas->addObject(group, true);
    return group;
}

QPoint PaintToolTest::view(QPoint page) const
{
    return canvas->viewTransform().map(page);
}

void PaintToolTest::hover(QPoint page)
{
    mouseHover(canvas, view(page));
}

void PaintToolTest::press(QPoint page, Qt::MouseButton button)
{
    QTest::mousePress(canvas, button, Qt::NoModifier, view(page));
}

void PaintToolTest::dragTo(QPoint page)
{
    mouseMoveHeld(canvas, view(page));
}

void PaintToolTest::release(QPoint page, Qt::MouseButton button)
{
    QTest::mouseRelease(canvas, button, Qt::NoModifier, view(page));
}

void PaintToolTest::click(QPoint page, Qt::MouseButton button)
{
    press(page, button);
    release(page, button);
}

void PaintToolTest::drag(QPoint from, QPoint to)
{
    press(from);
    // QPoint rounds the half: from (150, 125) to (250, 300) the step is at (200, 213).
    dragTo((from + to) / 2);
    dragTo(to);
    release(to);
}

QString PaintToolTest::undoText() const
{
    return CanvasEditor::getInstance()->getUndoItem()->text();
}

void PaintToolTest::undo() const
{
    CanvasEditor::getInstance()->getUndoItem()->trigger();
}

QString PaintToolTest::message() const
{
    QLabel *label = LayerBrowser::getMessageLabel();
    return label ? label->text() : QString();
}
