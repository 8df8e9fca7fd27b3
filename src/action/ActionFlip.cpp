/*
 * Completes a whole flip inside the press handler. The target is cloned, mirrored in place through
 * the subclass's mirror(), and both states go into one undo atom before the tool resets.
 * Subclasses supply the mirror, the message and the cursor, while the order of steps is fixed
 * here.
 */
#include "action/ActionFlip.h"

#include "gui/CMouseEvent.h"
#include "gui/CanvasPanel.h"
#include "gui/LayerBrowser.h"
#include "paint/ColorPaintAgent.h"
#include "xcomponent/XComponent.h"
#include "xundo/UndoAtomTransform.h"

namespace {

bool isPlainColour(const PaintAgentPtr &paint)
{
    // The cast of a null paint gives null, so a missing paint counts as not plain.
    return dynamic_cast<const ColorPaintAgent *>(paint.get()) != nullptr;
}

} // namespace

ToolCursor ActionFlip::cursorFor(const QRect &, int, int) const
{
    return flipCursor();
}

bool ActionFlip::renderingChangesWithMirror(XComponent &element)
{
    // A filtered rendering is an image of the unmirrored element.
    if (element.hasFilterEffect())
        return true;
    if (element.isApplyTransformAll())
        return false;
    const PaintAgentPtr fill = element.getFillPaint();
    // A missing stroke paint therefore gives true, whereas a missing fill is passed over.
    return !isPlainColour(element.getStrokePaint()) || (fill && !isPlainColour(fill));
}

void ActionFlip::mousePressed(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    if (!isFirstButton(event)) {
        showObjectMenu(event);
        return;
    }
    storePressPoint(event);
    if (!target)
        return;
    // The press is the whole gesture: it is recorded at once, so there is
    // nothing for a reset to take back.
    snapshot = target->clone();
    mirror(*target, pressX, pressY);
    // Without an atom nothing is recorded, but the repaints below still run.
    if (const UndoAtomPtr atom = UndoAtomTransform::create(getCurrentPage(), snapshot, target)) {
        atom->setPresentationName(getDescription());
        recordEdit(atom);
    }
    repaintBounds(target->getRepaintBounds());
    if (renderingChangesWithMirror(*target))
        target->invalidateRendering();
    repaintBounds(snapshot->getRepaintBounds());
    // Copied out so that the message does not depend on what the reset leaves in pressX and
    // pressY.
    const int x = pressX;
    const int y = pressY;
    resetAction();
    LayerBrowser::showMessage(flippedText(x, y));
}

void ActionFlip::mouseDragged(const CMouseEvent &) {}

void ActionFlip::mouseReleased(const CMouseEvent &) {}
