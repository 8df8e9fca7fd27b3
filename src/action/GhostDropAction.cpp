#include "action/GhostDropAction.h"

#include "action/HoverPick.h"
#include "action/configurer/ObjectConfigurerRegistry.h"
#include "gui/CMouseEvent.h"
#include "gui/CanvasPanel.h"
#include "xcomponent/XComponent.h"

#include <QRectF>

GhostDropAction::GhostDropAction() = default;

bool GhostDropAction::overlapsGhost(XComponent &object, XComponent &ghost)
{
    return object.getTransformedShape().intersects(QRectF(ghost.getHitBounds()))
        && ghost.getTransformedShape().intersects(QRectF(object.getHitBounds()));
}

void GhostDropAction::activate(CanvasPanel *canvas, UndoManager *undoManager)
{
    DrawAction::activate(canvas, undoManager);
    ObjectConfigurerRegistry::hide();
}

void GhostDropAction::resetAction()
{
    if (CanvasPanel *canvas = getCanvas())
        canvas->clearXor();
    source.reset();
    ghost.reset();
}

void GhostDropAction::mouseMoved(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    const int x = event.getX();
    const int y = event.getY();
    if (!takeHoverPoint(x, y, HOVER_JITTER, hoverX, hoverY))
        return;
    XComponentPtr hit =
        pickOverTarget(canvas->getPaintList(), source, x, y, [](const XComponentPtr &) { return true; });
    if (!hit)
        return;
    if (source)
        canvas->clearXor();
    source = std::move(hit);
    canvas->repaintObject(source->getTransformedShape().toPainterPath());
}

void GhostDropAction::mousePressed(const CMouseEvent &event)
{
    if (!getCanvas())
        return;
    if (!isFirstButton(event)) {
        pickTopmost(event, true);
        return;
    }
    pressX = lastX = event.getX();
    pressY = lastY = event.getY();
    ghost = source ? source->clone() : nullptr;
}

void GhostDropAction::mouseDragged(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas || !ghost || !isFirstButton(event))
        return;
    canvas->eraseLastXorShape();
    ghost->translate(event.getX() - lastX, event.getY() - lastY);
    canvas->drawXorShape(ghost->getTransformedShape().toPainterPath());
    lastX = event.getX();
    lastY = event.getY();
}

void GhostDropAction::mouseReleased(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    if (ghost && isFirstButton(event)) {
        dropGhost(*canvas);
        canvas->update();
    }
    resetAction();
}
