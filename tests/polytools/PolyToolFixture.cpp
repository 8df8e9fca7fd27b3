/*
 * Puts the program's shared settings into a known state, drives the chosen tool with mouse events
 * sent to the canvas, and reads back the page, the undo lists and the overlay. The constructor
 * publishes the message label and the option bar and makes the window the editor's working one;
 * the destructor withdraws them again. In between, chooseKey() swaps the active tool and its
 * canvas listeners, and the mouse helpers reach the tool through those listeners.
 */
#include "PolyToolFixture.h"

#include "MouseDrag.h"

#include "action/ActionRegistry.h"
#include "action/DrawingConstraints.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "gui/CanvasEditor.h"
#include "gui/CanvasInternalFrame.h"
#include "gui/CanvasOverlay.h"
#include "gui/LayerBrowser.h"
#include "xundo/UndoManager.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>

namespace {

// A null record shows up as the text "null", so a comparison of lists fails visibly instead of
// crashing.
QStringList namesOf(const QList<UndoAtomPtr> &records)
{
    QStringList names;
    for (const UndoAtomPtr &record : records)
        names << (record ? record->getPresentationName() : QStringLiteral("null"));
    return names;
}

} // namespace

PolyToolTest::PolyToolTest()
{
    LayerBrowser::setMessageLabel(&messageLine);
    ToolEditorRegistry::setToolOptionBar(&bar);
    bar.show();
    // A static flag shared by all drawing tools; the destructor sets it back to true.
    DrawAction::autoEditMode = false;
    DrawingConstraints &constraints = DrawingConstraints::getInstance();
    constraints.setEnabled(false);
    constraints.setSpacingAndAngle(20.0, 0.0);
    canvas = window.frame()->getCanvas();
    canvas->clearViewOffset();
    canvas->setZoom(1.0f);
    canvas->setGridVisible(false);
    canvas->setSnapToGrid(false);
    canvas->setGuidesVisible(false);
    canvas->setSnapToGuides(false);
    editor().setWorkingCanvasFrame(window.frame());
}

PolyToolTest::~PolyToolTest()
{
    // The tool is deactivated while the canvas and the option bar still exist. The bar and the
    // label are members, destroyed after this body, so the pointers to them are cleared here
    // first.
    if (tool)
        tool->deactivate();
    canvas->clearCanvasMouseListeners();
    canvas->clearCanvasMouseMotionListeners();
    editor().setWorkingCanvasFrame(nullptr);
    ToolEditorRegistry::setToolOptionBar(nullptr);
    LayerBrowser::setMessageLabel(nullptr);
    DrawAction::autoEditMode = true;
    DrawingConstraints::getInstance().setEnabled(false);
}

ActionToDrawNew *PolyToolTest::chooseKey(const QString &key)
{
    // The old tool ends its gesture and stops listening before the new one is activated, so no
    // event reaches two tools.
    if (tool)
        tool->deactivate();
    canvas->clearCanvasMouseListeners();
    canvas->clearCanvasMouseMotionListeners();
    // Null when the activated tool is not an ActionToDrawNew; then nothing listens to the canvas.
    tool = dynamic_cast<ActionToDrawNew *>(
        ActionRegistry::activateTool(key, canvas, window.frame()->getUndoManager()));
    if (tool) {
        const auto listener = std::dynamic_pointer_cast<ActionToDrawNew>(tool->shared_from_this());
        canvas->addCanvasMouseListener(listener);
        canvas->addCanvasMouseMotionListener(listener);
    }
    return tool;
}

void PolyToolTest::press(QPoint at, Qt::MouseButton button)
{
    QTest::mousePress(canvas, button, Qt::NoModifier, at);
}

void PolyToolTest::dragTo(QPoint at)
{
    mouseMoveHeld(canvas, at);
}

void PolyToolTest::release(QPoint at, Qt::MouseButton button)
{
    QTest::mouseRelease(canvas, button, Qt::NoModifier, at);
}

void PolyToolTest::click(QPoint at, Qt::MouseButton button)
{
    press(at, button);
    release(at, button);
}

void PolyToolTest::doubleClick(QPoint at)
{
    click(at);
    QTest::mouseDClick(canvas, Qt::LeftButton, Qt::NoModifier, at);
    release(at);
}

std::shared_ptr<XShape> PolyToolTest::onlyShape() const
{
    const XComponentList &elements = canvas->getPage()->getElements();
    // Also null when the single element is not an XShape.
    return elements.size() == 1 ? std::dynamic_pointer_cast<XShape>(elements.first()) : nullptr;
}

UndoManager &PolyToolTest::undoManager() const
{
    return *window.frame()->getUndoManager();
}

QStringList PolyToolTest::undoNames() const
{
    return namesOf(undoManager().getUndoList());
}

QStringList PolyToolTest::redoNames() const
{
    return namesOf(undoManager().getRedoList());
}

CanvasEditor &PolyToolTest::editor() const
{
    return *CanvasEditor::getInstance();
}

int PolyToolTest::overlayItems() const
{
    return canvas->getOverlay().transientItemCount();
}
