/*
 * Replaces the object under a dropped ghost with one shape covering the union of both areas.
 * dropGhost searches the page from the top down, welds the pair and exchanges the target in its
 * group or on the page, with an undo record. The search leaves the group it found in targetGroup,
 * which then decides between the two exchanges, so the field is cleared before the search and read
 * only after it.
 */
#include "action/ActionAdd.h"

#include "action/ReferenceSpace.h"
#include "config/UIResources.h"
#include "gui/CanvasPanel.h"
#include "util/AreaPath.h"
#include "xcomponent/XComponent.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XShape.h"
#include "xundo/UndoAtomBounds.h"
#include "xundo/UndoAtomOrder.h"
#include "xundo/UndoManager.h"

#include <QList>
#include <QPainterPath>

namespace {

const QString WELD_NAME = QStringLiteral("Weld");

} // namespace

QString ActionAdd::key()
{
    return QStringLiteral("WeldTool");
}

ActionAdd::ActionAdd() = default;

QString ActionAdd::getDescription() const
{
    return UIResources::getActionDescription(key()).value_or(WELD_NAME);
}

XComponentPtr ActionAdd::weldAll(const XComponentList &list)
{
    if (list.isEmpty() || !list.first())
        return nullptr;
    // The first object's outline is taken in its own coordinates and the others are mapped into
    // them, because the result carries the first object's transform. A null first entry therefore
    // ends the weld, while later null entries are just skipped.
    const XComponent &reference = *list.first();
    QList<QPainterPath> outlines;
    outlines.reserve(list.size());
    outlines.append(reference.getShape().toPainterPath());
    for (qsizetype i = 1; i < list.size(); ++i) {
        if (const XComponentPtr &object = list.at(i))
            outlines.append(ReferenceSpace::shapeIn(*object, reference).toPainterPath());
    }
    const GeneralPath area = AreaPath::toGeneralPath(AreaPath::uniteAll(outlines), GeneralPath::WIND_NON_ZERO);
    return ReferenceSpace::newShapeLike(reference, area);
}

XComponentPtr ActionAdd::weldPair(const XComponentPtr &ghost, const XComponentPtr &target)
{
    // The order matters: weldAll takes style and space from the first entry, so swapping the two
    // would give the result the ghost's look.
    return weldAll({target, ghost});
}

void ActionAdd::resetAction()
{
    GhostDropAction::resetAction();
    targetGroup.reset();
}

XComponentPtr ActionAdd::findDropTarget(const XComponentList &objects, const std::shared_ptr<XCompound> &group)
{
    for (qsizetype i = objects.size() - 1; i >= 0; --i) {
        const XComponentPtr &object = objects.at(i);
        // A locked group is passed over together with its members. Without the source test, a
        // short drag could weld the object with its own copy.
        if (!object || object->isLocked() || object == drag.source)
            continue;
        if (auto inner = std::dynamic_pointer_cast<XCompound>(object)) {
            if (XComponentPtr found = findDropTarget(inner->getChildren(), inner))
                return found;
            // A group is never a target itself: when none of its members matches, the search goes
            // on with the objects below it.
            continue;
        }
        if (GhostDrag::overlapsGhost(*object, *drag.ghost)) {
            targetGroup = group;
            return object;
        }
    }
    return nullptr;
}

void ActionAdd::dropGhost(CanvasPanel &canvas)
{
    targetGroup.reset();
    const XComponentPtr target = findDropTarget(canvas.getPaintList(), nullptr);
    if (!target)
        return;
    const XComponentPtr welded = weldPair(drag.ghost, target);
    // Outlines without area (lines dropped on lines) unite to nothing: the
    // target is not replaced by an empty shape.
    if (!welded || welded->getShape().isEmpty())
        return;
    if (targetGroup)
        weldInGroup(canvas, target, welded);
    else
        weldOnPage(canvas, target, welded);
}

void ActionAdd::weldInGroup(CanvasPanel &canvas, const XComponentPtr &target, const XComponentPtr &welded)
{
    // The index freed by the removal is used again for the insertion, which keeps the stacking
    // order: a target at 2 among five children leaves four, and the welded shape goes in at 2.
    const qsizetype index = targetGroup->removeChild(target);
    if (index < 0)
        return;
    targetGroup->insertChild(welded, index);
    targetGroup->invalidateRendering();
    auto record = std::make_shared<UndoAtomBounds>(canvas.getPage(), int(index), int(index), welded, target,
                                                   targetGroup);
    record->setPresentationName(WELD_NAME);
    recordEdit(record);
}

void ActionAdd::weldOnPage(CanvasPanel &canvas, const XComponentPtr &target, const XComponentPtr &welded)
{
    const int index = canvas.removeObject(target);
    if (index < 0)
        return;
    canvas.addObjectAt(welded, index);
    auto record = std::make_shared<UndoAtomOrder>(canvas.getPage(), target, welded);
    record->setPresentationName(WELD_NAME);
    if (UndoManager *undoManager = getUndoManager())
        undoManager->addEdit(record);
    canvas.fireStateChanged(true);
}
