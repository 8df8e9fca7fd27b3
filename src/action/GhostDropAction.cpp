/*
 * Turns mouse events into the steps of a GhostDrag and gives the finished ghost to the derived
 * tool. Moves choose the source, a left press makes the ghost, left drags carry it, and the
 * release drops it and clears the state for the next round.
 */
#include "action/GhostDropAction.h"

#include "action/configurer/ObjectConfigurerRegistry.h"
#include "gui/CMouseEvent.h"
#include "gui/CanvasPanel.h"

GhostDropAction::GhostDropAction() = default;

void GhostDropAction::activate(CanvasPanel *canvas, UndoManager *undoManager)
{
    DrawAction::activate(canvas, undoManager);
    ObjectConfigurerRegistry::hide();
}

void GhostDropAction::resetAction()
{
    drag.reset(getCanvas());
}

void GhostDropAction::mouseMoved(const CMouseEvent &event)
{
    if (CanvasPanel *canvas = getCanvas())
        drag.hover(*canvas, event.getX(), event.getY());
}

void GhostDropAction::mousePressed(const CMouseEvent &event)
{
    if (!getCanvas())
        return;
    if (!isFirstButton(event)) {
        pickTopmost(event, true);
        return;
    }
    // Without a source this leaves the ghost null, and the drag and release that follow drop
    // nothing.
    drag.press(event.getX(), event.getY());
}

void GhostDropAction::mouseDragged(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    if (canvas && isFirstButton(event))
        drag.drag(*canvas, event.getX(), event.getY());
}

void GhostDropAction::mouseReleased(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    if (drag.ghost && isFirstButton(event)) {
        dropGhost(*canvas);
        canvas->update();
    }
    // The reset comes after dropGhost() because it releases the ghost; another button's release
    // also ends up here and abandons the drag.
    resetAction();
}
