/*
 * Scrolls the canvas by dragging it. A press stores the pointer in view units as the anchor, each
 * drag step shifts the view offset by the pointer's distance from that anchor and then moves the
 * anchor, and the release brings the surrounding layout up to date.
 */
#include "action/PanCanvasTool.h"

#include "action/AutoScroll.h"
#include "config/UIResources.h"
#include "gui/CMouseEvent.h"
#include "gui/CanvasPanel.h"

QString PanCanvasTool::key()
{
    return QStringLiteral("PanCanvas");
}

PanCanvasTool::PanCanvasTool() = default;

QString PanCanvasTool::getDescription() const
{
    return UIResources::getActionDescription(key()).value_or(key());
}

void PanCanvasTool::resetAction()
{
    if (CanvasPanel *canvas = getCanvas())
        canvas->unsetCursor();
}

void PanCanvasTool::finishAction()
{
    resetAction();
}

void PanCanvasTool::mousePressed(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    if (!isFirstButton(event)) {
        // Returns before the anchor and cursor are set, so another button never starts a pan.
        pickTopmost(event, true);
        return;
    }
    canvas->setCursor(Qt::OpenHandCursor);
    anchorX = event.getX() + canvas->getOffsetX();
    anchorY = event.getY() + canvas->getOffsetY();
}

void PanCanvasTool::mouseDragged(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas || !isFirstButton(event))
        return;
    // The event is in page units under the offsets before this step; in
    // view units the pointer stands at x + offset.
    const int offsetX = canvas->getOffsetX();
    const int offsetY = canvas->getOffsetY();
    const int x = event.getX();
    const int y = event.getY();
    // The old offset plus the pointer's movement in view units, (x + offset) - anchor. With offset
    // 10 and a press at 100 the anchor is 110; a drag event at 105 gives 105 + 20 - 110 = 15.
    canvas->setViewOffset(x + 2 * offsetX - anchorX, y + 2 * offsetY - anchorY);
    // Uses the offset read before the change, since the event's coordinates were made under it.
    anchorX = offsetX + x;
    anchorY = offsetY + y;
    canvas->update();
}

void PanCanvasTool::mouseReleased(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas || !isFirstButton(event))
        return;
    canvas->update();
    // The rulers take the new offsets from the canvas and repaint.
    AutoScroll::layOutAgain(*canvas);
}
