/*
 * Picks the object under a hovering pointer, copies it on a press and moves the copy as an XOR
 * outline. The calls build on each other: hover() sets the source, press() clones it, drag() moves
 * the clone and reset() drops both. The hover position outlives a reset.
 */
#include "action/GhostDrag.h"

#include "action/HoverPick.h"
#include "gui/CanvasPanel.h"
#include "xcomponent/XComponent.h"

#include <QRectF>

#include <cstdlib>

bool GhostDrag::overlapsGhost(XComponent &object, XComponent &ghost)
{
    // Both tests must hold: a diagonal ghost line whose bounds enclose a small square in one
    // corner passes the first, but fails the second if the line misses the square.
    return object.getTransformedShape().intersects(QRectF(ghost.getHitBounds()))
        && ghost.getTransformedShape().intersects(QRectF(object.getHitBounds()));
}

void GhostDrag::hover(CanvasPanel &canvas, int x, int y)
{
    if (std::abs(x - hoverX) <= HOVER_JITTER && std::abs(y - hoverY) <= HOVER_JITTER)
        return;
    hoverX = x;
    hoverY = y;
    XComponentPtr hit =
        pickOverTarget(canvas.getPaintList(), source, x, y, [](const XComponentPtr &) { return true; });
    // Over empty page the earlier source stays, so a press there still copies it.
    if (!hit)
        return;
    if (source)
        canvas.clearXor();
    source = std::move(hit);
    canvas.repaintObject(source->getTransformedShape().toPainterPath());
}

void GhostDrag::press(int x, int y)
{
    pressX = lastX = x;
    pressY = lastY = y;
    ghost = source ? source->clone() : nullptr;
}

void GhostDrag::drag(CanvasPanel &canvas, int x, int y)
{
    if (!ghost)
        return;
    canvas.eraseLastXorShape();
    ghost->translate(x - lastX, y - lastY);
    canvas.drawXorShape(ghost->getTransformedShape().toPainterPath());
    lastX = x;
    lastY = y;
}

void GhostDrag::reset(CanvasPanel *canvas)
{
    if (canvas)
        canvas->clearXor();
    source.reset();
    ghost.reset();
}
