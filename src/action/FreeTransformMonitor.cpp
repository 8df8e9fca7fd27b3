/*
 * Chooses the handle operation for a press on an element and carries out the plain move itself.
 * The constructor copies the element before the first step, drag() then changes the live element,
 * and createUndoAtom() pairs the copy with it. finish() lets go of both, so it has to come last.
 */
#include "action/FreeTransformMonitor.h"

#include "action/RotateTransformMonitor.h"
#include "action/ScaleTransformMonitor.h"
#include "action/ShearTransformMonitor.h"
#include "action/TransformHandles.h"
#include "action/TranslateTransformMonitor.h"
#include "gui/CMouseEvent.h"
#include "gui/LayerBrowser.h"
#include "xcomponent/XComponent.h"
#include "xundo/UndoAtomTransform.h"

#include <stdexcept>

namespace {

constexpr int statusCapacity = 120;

} // namespace

std::shared_ptr<FreeTransformMonitor> FreeTransformMonitor::createMonitor(int x, int y, const XComponentPtr &element)
{
    if (!element)
        return nullptr;
    // Scale and shear are told which handle was pressed; rotation and move are built from the
    // press point alone.
    const TransformHandle handle = TransformHandles::handleAt(element->getHitBounds(), x, y);
    if (TransformHandles::isCorner(handle) || TransformHandles::isBar(handle))
        return std::make_shared<ScaleTransformMonitor>(x, y, element, handle);
    if (TransformHandles::isStrip(handle))
        return std::make_shared<ShearTransformMonitor>(x, y, element, handle);
    if (TransformHandles::isOuter(handle))
        return std::make_shared<RotateTransformMonitor>(x, y, element);
    if (handle == TransformHandle::Centre)
        return std::make_shared<TranslateTransformMonitor>(x, y, element);
    return nullptr;
}

// The lookup is the one createMonitor uses, so the cursor and the operation agree as long as the
// bounds are the element's hit bounds.
ToolCursor FreeTransformMonitor::cursorFor(const QRect &bounds, int x, int y)
{
    return TransformHandles::cursorOf(TransformHandles::handleAt(bounds, x, y));
}

FreeTransformMonitor::FreeTransformMonitor(int x, int y, const XComponentPtr &element)
    : startX(x), startY(y), lastX(x), lastY(y), object(element)
{
    if (!object)
        throw std::invalid_argument("handle operation without an element");
    startRepaintBounds = object->getRepaintBounds();
    snapshot = object->clone();
    status.reserve(statusCapacity);
}

FreeTransformMonitor::~FreeTransformMonitor() = default;

void FreeTransformMonitor::finish(const XComponentPtr &element)
{
    if (element)
        element->invalidateRendering();
    // From here on drag() returns at once and createUndoAtom() gives null.
    snapshot.reset();
    object.reset();
}

void FreeTransformMonitor::drag(const CMouseEvent &event)
{
    if (!object)
        return;
    // The steps add up to the pointer's whole way: a press at x = 10 with drags to 14 and 20 moves
    // the element by 4, then by 6.
    object->translate(event.getX() - lastX, event.getY() - lastY);
    lastX = event.getX();
    lastY = event.getY();
}

QString FreeTransformMonitor::getName() const
{
    return QStringLiteral("Translate");
}

UndoAtomPtr FreeTransformMonitor::createUndoAtom(const std::shared_ptr<UndoObserver> &page) const
{
    if (!snapshot || !object)
        return nullptr;
    UndoAtomPtr atom = UndoAtomTransform::create(page, snapshot, object);
    // getName() is virtual, so a derived operation's record carries its own name.
    if (atom)
        atom->setPresentationName(getName());
    return atom;
}

void FreeTransformMonitor::showStatus(const QString &text)
{
    LayerBrowser::showMessage(text);
}
