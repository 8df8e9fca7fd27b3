#include "action/GroupTool.h"

#include "config/UIResources.h"
#include "gui/CanvasPanel.h"
#include "xcomponent/XComponent.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XGenerator.h"
#include "xundo/UndoAtomGroup.h"
#include "xundo/UndoManager.h"

#include <QList>
#include <QSet>

QString GroupTool::key()
{
    return QStringLiteral("GroupTool");
}

GroupTool::GroupTool() = default;

QString GroupTool::getDescription() const
{
    return UIResources::getActionDescription(key()).value_or(QStringLiteral("Group"));
}

XComponentPtr GroupTool::groupObjects(DrawAction *tool, CanvasPanel *canvas, const XComponentList &list)
{
    if (!canvas)
        return nullptr;
    XComponentList members;
    // Where each member stands now, so that an undo puts it back there.
    QList<int> indices;
    QSet<const XComponent *> taken;
    for (const XComponentPtr &object : list) {
        if (!object || object->isLocked() || taken.contains(object.get()))
            continue;
        const int index = canvas->indexOfObject(object);
        if (index < 0)
            continue;
        taken.insert(object.get());
        members.append(object);
        indices.append(index);
    }
    if (members.isEmpty())
        return nullptr;
    auto group = std::dynamic_pointer_cast<XCompound>(XGenerator::findGenerator(XCompound::typeName()));
    if (!group)
        return nullptr;
    for (const XComponentPtr &member : std::as_const(members))
        group->addChild(member);
    canvas->removeObjects(members);
    canvas->addObject(group);
    auto record = std::make_shared<UndoAtomGroup>(canvas->getPage(), group, members, indices);
    record->setPresentationName(QStringLiteral("Group"));
    if (UndoManager *undoManager = tool ? tool->getUndoManager() : nullptr)
        undoManager->addEdit(record);
    canvas->fireStateChanged(true);
    return group;
}

void GroupTool::finishAction()
{
    CanvasPanel *canvas = getCanvas();
    if (!canvas)
        return;
    if (selection.size() <= 1) {
        resetAction();
        canvas->update();
        return;
    }
    const XComponentList chosen = selection;
    groupObjects(this, canvas, chosen);
    for (const XComponentPtr &object : chosen)
        object->invalidateRendering();
    resetAction();
}
