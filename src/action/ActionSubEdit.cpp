/*
 * Picks the object under the pointer by walking the list from its end and descending into groups.
 * findObjectAt starts the recursion without a group, and a hit stores the group it was found in,
 * null at the top level.
 */
#include "action/ActionSubEdit.h"

#include "xcomponent/XCompound.h"

QString ActionSubEdit::key()
{
    return QStringLiteral("SubEditTool");
}

ActionSubEdit::ActionSubEdit() = default;

XComponentPtr ActionSubEdit::findObjectAt(bool includeLocked, int x, int y, const XComponentList &list)
{
    return findIn(includeLocked, x, y, list, nullptr);
}

XComponentPtr ActionSubEdit::findIn(bool includeLocked, int x, int y, const XComponentList &list,
                                    const std::shared_ptr<XCompound> &group)
{
    for (qsizetype i = list.size() - 1; i >= 0; --i) {
        const XComponentPtr &object = list.at(i);
        if (!object || (object->isLocked() && !includeLocked))
            continue;
        if (const auto members = std::dynamic_pointer_cast<XCompound>(object)) {
            if (members->getHitBounds().contains(x, y)) {
                if (XComponentPtr found = findIn(includeLocked, x, y, members->getChildren(), members))
                    return found;
            }
            // A group is never the hit itself; when no member matches, the search goes on with the
            // objects before it.
            continue;
        }
        if (object == target || !object->intersectsPoint(x, y))
            continue;
        if (target) {
            // While the pointer is within the target's bounds, only objects lying wholly inside
            // them can be hit, so a larger overlapping object does not take over.
            const QRect targetBounds = target->getHitBounds();
            if (targetBounds.contains(x, y) && !targetBounds.contains(object->getHitBounds()))
                continue;
        }
        parentGroup = group;
        return object;
    }
    return nullptr;
}
