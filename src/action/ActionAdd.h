#pragma once

#include "action/GhostDropAction.h"
#include "xcomponent/XComponentPtr.h"

#include <QString>

#include <memory>

class XCompound;

// The weld tool: the user drags a copy of an object and drops it over
// another; the object under the drop (the target) is replaced, on the page
// or in its group, by a new shape whose area is the union of both, with
// the target's style and transform. The dragged object stays where it was.
class ActionAdd : public GhostDropAction
{
    Q_OBJECT

public:
    static QString key();

    ActionAdd();

    // A new shape whose area is the union of the objects' areas, taken in
    // the first object's space, with the first object's style and a copy of
    // its transform; its outline is non-zero. None for an empty list.
    static XComponentPtr weldAll(const XComponentList &list);
    // The union of the target's and the ghost's areas, in the target's
    // style and space.
    static XComponentPtr weldPair(const XComponentPtr &ghost, const XComponentPtr &target);

    QString getActionName() const override { return key(); }
    DrawAction *getEditorOwner() override { return this; }
    QString getDescription() const override;
    void resetAction() override;

    // The group holding the drop target of the release under way; none
    // when the target is on the page.
    const std::shared_ptr<XCompound> &getTargetGroup() const { return targetGroup; }

protected:
    void dropGhost(CanvasPanel &canvas) override;

private:
    // The topmost unlocked object other than the source that the ghost
    // covers, searched through the members of groups; sets targetGroup.
    XComponentPtr findDropTarget(const XComponentList &objects, const std::shared_ptr<XCompound> &group);
    void weldInGroup(CanvasPanel &canvas, const XComponentPtr &target, const XComponentPtr &welded);
    void weldOnPage(CanvasPanel &canvas, const XComponentPtr &target, const XComponentPtr &welded);

    std::shared_ptr<XCompound> targetGroup;
};
