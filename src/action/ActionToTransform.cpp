/*
 * Keeps the object found under the pointer as the target and runs a press-to-release gesture that
 * changes it with undo. Hovering sets and frames the target; startGesture then stores a snapshot
 * of it, or puts a repeat group in its place. changeTarget, translateStep and addToRepeatGroup
 * make the steps, and mouseReleased records the outcome. resetAction takes back a gesture that was
 * not recorded and clears the shared state; the flag pressed tells it whether there is one, so it
 * must be lowered once a record is made.
 */
#include "action/ActionToTransform.h"

#include "action/AutoScroll.h"
#include "action/DrawingConstraints.h"
#include "action/HoverPick.h"
#include "action/OrderPopupMenu.h"
#include "action/ToolCursors.h"
#include "xcomponent/XGenerator.h"
#include "gui/CMouseEvent.h"
#include "gui/CanvasPanel.h"
#include "xcomponent/XComponent.h"
#include "xcomponent/XCompound.h"
#include "xundo/UndoAtomOrder.h"
#include "xundo/UndoAtomTransform.h"
#include "xundo/UndoManager.h"

#include <QPainterPath>
#include <QRectF>

namespace {

constexpr qsizetype statusCapacity = 120;

} // namespace

ActionToTransform::ActionToTransform()
{
    status.reserve(statusCapacity);
}

ActionToTransform::~ActionToTransform() = default;

bool ActionToTransform::skipsObject(const XComponentPtr &) const
{
    return false;
}

ToolCursor ActionToTransform::cursorFor(const QRect &, int, int) const
{
    return ToolCursor::SizeAll;
}

// Clears the overlay when a new object takes over from the target, so the caller has to draw the
// new frame. A null answer leaves the target and its frame as they are.
XComponentPtr ActionToTransform::pickTarget(int x, int y, bool includeLocked)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return nullptr;
    // The hover runs this over the whole page: per object only the cached
    // hit bounds are asked.
    XComponentPtr found = pickOverTarget(canvas->getPaintList(), target, x, y, [&](const XComponentPtr &object) {
        return (includeLocked || !object->isLocked()) && !skipsObject(object);
    });
    // A target that gives way takes its frame with it.
    if (found && target)
        canvas->clearXor();
    return found;
}

void ActionToTransform::showCursor(ToolCursor cursor)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas || cursor == m_cursorShown)
        return;
    if (cursor == ToolCursor::Arrow)
        canvas->unsetCursor();
    else
        canvas->setCursor(ToolCursors::cursor(cursor));
    m_cursorShown = cursor;
}

void ActionToTransform::mouseMoved(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    // The hover stands still while the menu is open, so the target does not change behind it.
    if (const OrderPopupMenu *menu = getContextMenu(); menu && menu->isVisible())
        return;
    const int x = event.getX();
    const int y = event.getY();
    if (!takeHoverPoint(x, y, HOVER_JITTER, hoverX, hoverY))
        return;
    if (XComponentPtr found = pickTarget(x, y, false)) {
        target = std::move(found);
        const QRect bounds = target->getHitBounds();
        canvas->drawXorFrame(bounds);
        showCursor(cursorFor(bounds, x, y));
    } else if (target) {
        // Nothing new was found, so the target is kept even if the pointer has left its bounds,
        // and a press there still acts on it.
        showCursor(cursorFor(target->getHitBounds(), x, y));
    } else {
        showCursor(ToolCursor::Arrow);
    }
}

void ActionToTransform::storePressPoint(const CMouseEvent &event)
{
    pressX = lastX = event.getX();
    pressY = lastY = event.getY();
    lastXf = float(pressX);
    lastYf = float(pressY);
    if (CanvasPanel *canvas = getCanvas()) {
        lastScreenX = AutoScroll::viewX(*canvas, lastXf);
        lastScreenY = AutoScroll::viewY(*canvas, lastYf);
    }
}

void ActionToTransform::mousePressed(const CMouseEvent &event)
{
    if (!getCanvas())
        return;
    if (!isFirstButton(event)) {
        showObjectMenu(event);
        return;
    }
    // A gesture whose release never came is given up first.
    if (pressed)
        resetAction();
    // The reset above also let go of the target, so a press that had to give up an old gesture
    // starts none of its own; an object has to be hovered again first.
    storePressPoint(event);
    if (target)
        startGesture();
}

void ActionToTransform::startGesture()
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas || !target)
        return;
    DrawingConstraints &constraints = getConstraints();
    setConstraintActive(constraints.isEnabled());
    targetChanged = false;
    auto group = std::dynamic_pointer_cast<XCompound>(XGenerator::findGenerator(XCompound::typeName()));
    // With the tracer on, the target leaves the page and a group with a copy of it takes over its
    // depth and index; the target itself is kept for the undo record. Otherwise a clone keeps the
    // state before the gesture.
    if (isConstraintActive() && group) {
        constraints.restart(0.0f, 0.0f);
        XComponentPtr first = target->clone();
        first->takeOverRendering(*target);
        group->addChild(first);
        // The group stands in the target's place: on its layer, at its index.
        group->setDepth(target->getDepth());
        repeatGroup = group;
        snapshot = group;
        const int index = canvas->removeObject(target);
        if (index >= 0)
            canvas->addObjectAt(group, index);
    } else {
        snapshot = target->clone();
    }
    pressed = true;
}

UndoAtomPtr ActionToTransform::transformAtomFor()
{
    if (!target || !snapshot)
        return nullptr;
    // With a group the record holds the exchange of target and group; without one it holds the way
    // from the snapshot's state to the target's.
    if (repeatGroup)
        return std::make_shared<UndoAtomOrder>(getCurrentPage(), target, repeatGroup);
    return UndoAtomTransform::create(getCurrentPage(), snapshot, target);
}

void ActionToTransform::mouseReleased(const CMouseEvent &event)
{
    if (!isFirstButton(event))
        return;
    // Ending at the press point counts as no change, even after steps in between: pressed is still
    // set, so the reset abandons the gesture.
    if (event.getX() == pressX && event.getY() == pressY) {
        resetAction();
        return;
    }
    CanvasPanel *canvas = getCanvas();
    if (!pressed || !canvas)
        return;
    if (const UndoAtomPtr atom = transformAtomFor()) {
        atom->setPresentationName(getDescription());
        if (UndoManager *undoManager = getUndoManager())
            undoManager->addEdit(atom);
    }
    canvas->fireStateChanged(true);
    target->invalidateRendering();
    // Both areas are painted: the target's present one and the snapshot's, which is the old place
    // or, with the tracer on, the group with its copies.
    repaintBounds(target->getRepaintBounds());
    repaintBounds(snapshot->getRepaintBounds());
    // Recorded: nothing to take back.
    pressed = false;
    resetAction();
}

void ActionToTransform::showObjectMenu(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    XComponentPtr object = target;
    if (object) {
        const QRect bounds = object->getHitBounds();
        // A target is kept while the pointer is elsewhere, so the press is tested against its
        // bounds. Outside them the target is given up and no menu opens.
        if (!bounds.contains(event.getX(), event.getY())) {
            canvas->eraseXorFrame(bounds);
            resetAction();
            return;
        }
    } else {
        // Locked objects count here, unlike in the hover, so their menu can be opened too.
        object = pickTarget(event.getX(), event.getY(), true);
        if (!object)
            return;
    }
    showContextMenu(object, event);
}

bool ActionToTransform::autoScroll(float x, float y)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas || !AutoScroll::scroll(*canvas, x, y, lastScreenX, lastScreenY))
        return false;
    // Remembered so that resetAction can lay the canvas out once, at the end of the gesture.
    scrolled = true;
    return true;
}

void ActionToTransform::repaintBounds(const QRect &bounds)
{
    if (CanvasPanel *canvas = getCanvas())
        canvas->repaintObject(QRectF(bounds));
}

void ActionToTransform::drawPreview(XComponent &element)
{
    if (CanvasPanel *canvas = getCanvas())
        canvas->drawXorShape(element.getTransformedShape().toPainterPath());
}

void ActionToTransform::drawMarker(double x, double y)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    // Divided as a double so that an odd side stays centred: 5 would give 2.5 on either side, not
    // 2.
    constexpr double half = MARKER_SIDE / 2.0;
    QPainterPath square;
    square.addRect(QRectF(x - half, y - half, MARKER_SIDE, MARKER_SIDE));
    canvas->drawXorShape(square);
}

// Draws the new preview without taking down an old one; that is left to the caller, through
// erasePreview.
void ActionToTransform::changeTarget(const std::function<void(XComponent &)> &change)
{
    if (!target)
        return;
    const QRect before = target->getRepaintBounds();
    change(*target);
    targetChanged = true;
    repaintBounds(before);
    repaintBounds(target->getRepaintBounds());
    drawPreview(*target);
}

void ActionToTransform::addToRepeatGroup(const XComponentPtr &copy, bool atBottom)
{
    if (!repeatGroup || !copy)
        return;
    const QRect before = repeatGroup->getRepaintBounds();
    if (atBottom)
        repeatGroup->insertFirst(copy);
    else
        repeatGroup->addChild(copy);
    repaintBounds(before);
    repaintBounds(repeatGroup->getRepaintBounds());
}

void ActionToTransform::erasePreview()
{
    if (CanvasPanel *canvas = getCanvas())
        canvas->eraseLastXorShape();
}

void ActionToTransform::translateStep(XComponent &element, int x, int y, bool previewShown)
{
    if (previewShown)
        erasePreview();
    // The element's pixels follow it: its area before and after the step is
    // painted again, and nothing more.
    const QRect before = element.getRepaintBounds();
    // Moves by the distance since the last step, not since the press: from (10, 10), steps to (13,
    // 10) and (18, 12) move by (3, 0) and (5, 2), (8, 2) in all. This is why the last point is
    // brought up to date below.
    element.translate(x - lastX, y - lastY);
    if (&element == target.get())
        targetChanged = true;
    repaintBounds(before);
    repaintBounds(element.getRepaintBounds());
    drawPreview(element);
    lastX = x;
    lastY = y;
    lastXf = float(x);
    lastYf = float(y);
}

void ActionToTransform::abandonGesture()
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas || !target)
        return;
    // Turns the exchange made by startGesture back: the group leaves and the target goes in at the
    // group's index.
    if (repeatGroup) {
        const int index = canvas->removeObject(repeatGroup);
        if (index >= 0)
            canvas->addObjectAt(target, index);
        return;
    }
    if (!snapshot || !targetChanged)
        return;
    const QRect before = target->getRepaintBounds();
    // This record is built only to be undone on the spot and is not given to the undo manager.
    if (const UndoAtomPtr back = UndoAtomTransform::create(getCurrentPage(), snapshot, target))
        back->undo();
    repaintBounds(before);
    repaintBounds(target->getRepaintBounds());
}

void ActionToTransform::resetAction()
{
    // Has to come first, as it needs the target, snapshot and group that are let go below.
    if (pressed)
        abandonGesture();
    if (CanvasPanel *canvas = getCanvas()) {
        canvas->clearXor();
        showCursor(ToolCursor::Arrow);
        if (scrolled)
            AutoScroll::layOutAgain(*canvas);
    }
    // showCursor does nothing without a canvas, so the remembered cursor is set here as well.
    m_cursorShown = ToolCursor::Arrow;
    pressed = false;
    scrolled = false;
    targetChanged = false;
    target.reset();
    snapshot.reset();
    repeatGroup.reset();
}

void ActionToTransform::deactivate()
{
    if (target)
        repaintBounds(target->getRepaintBounds());
    DrawAction::deactivate();
}
