/*
 * Turns a drag into a live translation of the target or, when there is a repeat group, into a
 * trail of copies. Drag events recompute the totals from the press point and show them as the
 * status text. A release away from the press point turns the result into one undo atom, then
 * clears pressed so that the closing resetAction() keeps the edit.
 */
#include "action/ActionMove.h"

#include "action/DrawingConstraints.h"
#include "action/TranslateTransformMonitor.h"
#include "action/configurer/DxDyTracerEditorPanel.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "config/UIResources.h"
#include "gui/CMouseEvent.h"
#include "gui/LayerBrowser.h"
#include "xcomponent/XCompound.h"

#include <QPointF>

QString ActionMove::key()
{
    return QStringLiteral("MoveTool");
}

ActionMove::ActionMove() = default;

QString ActionMove::getDescription() const
{
    return UIResources::getActionDescription(key()).value_or(QStringLiteral("Move"));
}

void ActionMove::resetAction()
{
    ActionToTransform::resetAction();
    totalDx = 0.0f;
    totalDy = 0.0f;
    previewShown = false;
}

void ActionMove::mouseDragged(const CMouseEvent &event)
{
    if (!pressed || !target || !getCanvas())
        return;
    const int x = event.getX();
    const int y = event.getY();
    // Totals are measured from the press, not from the last event: after a press at x = 100, the
    // pointer at 130 gives 30 and then at 125 gives 25.
    totalDx = float(x - pressX);
    totalDy = float(y - pressY);
    autoScroll(event.getCanvasX(), event.getCanvasY());
    if (repeatGroup) {
        // The old preview has to go before traceStep() can add a child to the group it was drawn
        // from.
        if (previewShown)
            erasePreview();
        traceStep();
        drawPreview(*repeatGroup);
        // This branch does not go through translateStep(), so it keeps the last position itself.
        lastX = x;
        lastY = y;
        lastXf = float(x);
        lastYf = float(y);
    } else {
        // Step by step, so that the rounding of the pointer never adds up.
        translateStep(*target, x, y, previewShown);
    }
    status = TranslateTransformMonitor::translationText(totalDx, totalDy);
    LayerBrowser::showMessage(status);
    previewShown = true;
}

void ActionMove::traceStep()
{
    DrawingConstraints &constraints = getConstraints();
    if (!constraints.acceptPoint(totalDx, totalDy))
        return;
    XComponentPtr copy = target->clone();
    // A rendering made in the element's own coordinates moves with it.
    if (target->isApplyTransformAll())
        copy->takeOverRendering(*target);
    // The copy is made from the target, which stays put, so either offset counts from the original
    // and not from the previous copy.
    const QPointF offset =
        constraints.isFreehandTrace() ? QPointF(double(totalDx), double(totalDy)) : constraints.stepOffset();
    copy->translate(offset.x(), offset.y());
    // Taken before the child is added, so that the former and the new extent are both repainted.
    const QRect before = repeatGroup->getRepaintBounds();
    repeatGroup->addChild(copy);
    repaintBounds(before);
    repaintBounds(repeatGroup->getRepaintBounds());
}

void ActionMove::mouseReleased(const CMouseEvent &event)
{
    if (!isFirstButton(event))
        return;
    if (event.getX() != pressX || event.getY() != pressY) {
        if (!pressed || !getCanvas())
            return;
        // No atom means no undo step, but the move is still closed and repainted below.
        if (const UndoAtomPtr atom = transformAtomFor()) {
            atom->setPresentationName(getDescription());
            recordEdit(atom);
        }
        if (TranslateTransformMonitor::renderingChangesWithMove(*target))
            target->invalidateRendering();
        repaintBounds(target->getRepaintBounds());
        repaintBounds(snapshot->getRepaintBounds());
        // Recorded: nothing to take back.
        pressed = false;
    }
    // At the press point the reset takes an unrecorded gesture back.
    resetAction();
}

void ActionMove::activate(CanvasPanel *canvas, UndoManager *undoManager)
{
    // Registered under the tool's key, so later activations find the editor and do not make a
    // second entry.
    if (!ToolEditorRegistry::getEditor(key()))
        ToolEditorRegistry::registerEditor(DxDyTracerEditorPanel::getInstance(), key());
    ActionToTransform::activate(canvas, undoManager);
}
