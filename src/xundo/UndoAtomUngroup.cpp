/*
 * Swaps a group and its members on a page in both directions, passing on the index of what is
 * removed so that the replacement takes the same place.
 */
#include "xundo/UndoAtomUngroup.h"

#include "xcomponent/XComponent.h"
#include "xundo/UndoObserver.h"

UndoAtomUngroup::UndoAtomUngroup(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &group,
                                 const XComponentList &members)
    : PageUndoAtom(observer, QStringLiteral("Ungroup")), m_group(group), m_members(members)
{
}

void UndoAtomUngroup::apply(Step step, UndoObserver &page)
{
    // The group is null after releaseState(), and then there is nothing to put back or take off.
    if (!m_group)
        return;
    if (step == Step::Undo) {
        // The page is as the ungrouping left it, so the first member stands
        // where the group stood.
        const int index = m_members.isEmpty() ? -2 : page.removeObject(m_members.first());
        // The first member is already off. With members at 4, 5 and 6 its removal gave index 4,
        // and the group goes in there once the others have left.
        page.removeObjects(m_members.mid(1));
        // The value -2 stands for a first member not on the page or an empty member list; the
        // group is then appended.
        if (index == -2)
            page.addObject(m_group, true);
        else
            page.insertObject(m_group, index);
        m_group->invalidateRendering();
    } else {
        const int index = page.removeObject(m_group);
        if (index == -2)
            page.addObjects(m_members, true);
        else
            page.insertObjects(m_members, index);
    }
    page.repaintArea(areaOf({m_group}).united(areaOf(m_members)));
}

void UndoAtomUngroup::releaseState()
{
    m_group.reset();
    m_members.clear();
}
