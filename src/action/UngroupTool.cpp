/*
 * Hovering chooses a target and clicking uses it: mouseMoved stores the group it frames, and
 * mouseClicked works on that stored target without picking again. ungroupTarget swaps the group
 * for its members and records the undo step. With a canvas, every first-button click ends in
 * resetAction, which drops the frame and the target whether or not anything was ungrouped.
 */
#include "action/UngroupTool.h"

#include "action/HoverPick.h"
#include "config/UIResources.h"
#include "gui/CMouseEvent.h"
#include "gui/CanvasPanel.h"
#include "gui/LayerBrowser.h"
#include "xcomponent/XComponent.h"
#include "xcomponent/XCompound.h"
#include "xundo/UndoAtomUngroup.h"
#include "xundo/UndoManager.h"

#include <QRectF>

QString UngroupTool::key()
{
    return QStringLiteral("UngroupTool");
}

UngroupTool::UngroupTool() = default;

QString UngroupTool::getDescription() const
{
    return UIResources::getActionDescription(key()).value_or(QStringLiteral("Ungroup"));
}

XComponentPtr UngroupTool::pickGroup(int x, int y) const
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return nullptr;
    return pickOverTarget(canvas->getPaintList(), target, x, y, [](const XComponentPtr &object) {
        return !object->isLocked() && dynamic_cast<const XCompound *>(object.get()) != nullptr;
    });
}

void UngroupTool::mouseMoved(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    const int x = event.getX();
    const int y = event.getY();
    if (!takeHoverPoint(x, y, HOVER_JITTER, hoverX, hoverY))
        return;
    XComponentPtr found = pickGroup(x, y);
    // Finding no group leaves the current target and its frame in place.
    if (!found)
        return;
    // The old frame must go before target is replaced, since its bounds come from the old target.
    if (target)
        canvas->eraseXorFrame(target->getHitBounds());
    target = std::move(found);
    canvas->drawXorFrame(target->getHitBounds());
}

void UngroupTool::mouseClicked(const CMouseEvent &event)
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    if (!isFirstButton(event)) {
        if (target)
            canvas->eraseXorFrame(target->getHitBounds());
        pickTopmost(event, true);
        return;
    }
    if (target)
        ungroupTarget();
    resetAction();
}

// Precondition: canvas and target are both set, as mouseClicked has checked.
void UngroupTool::ungroupTarget()
{
    CanvasPanel *canvas = getCanvas();
    const XComponentPtr group = target;
    group->invalidateRendering();
    const XComponentList members = group->getChildren();
    for (const XComponentPtr &member : members)
        member->invalidateRendering();
    // The index is taken from the removal because the members go in at the same place: a group at
    // 3 is replaced from 3 on.
    const int index = canvas->removeObject(group);
    // A group no longer on the page has nothing to give back.
    if (index < 0)
        return;
    canvas->insertObjects(index, members);
    auto record = std::make_shared<UndoAtomUngroup>(canvas->getPage(), group, members);
    // Without an undo manager the ungrouping still stands, just unrecorded.
    if (UndoManager *undoManager = getUndoManager())
        undoManager->addEdit(record);
    canvas->fireStateChanged(true);
    LayerBrowser::showMessage(QStringLiteral("Objects ungrouped."));
    canvas->repaintObject(QRectF(group->getRepaintBounds()));
}

void UngroupTool::resetAction()
{
    if (CanvasPanel *canvas = getCanvas())
        canvas->clearXor();
    hoverX = 0;
    hoverY = 0;
    target.reset();
}
