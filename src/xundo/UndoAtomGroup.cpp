#include "xundo/UndoAtomGroup.h"

#include "xcomponent/XComponent.h"
#include "xundo/UndoObserver.h"

UndoAtomGroup::UndoAtomGroup(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &group,
                             const XComponentList &members)
    : PageUndoAtom(observer, QStringLiteral("Group")), m_group(group), m_members(members)
{
}

void UndoAtomGroup::apply(Step step, UndoObserver &page)
{
    if (!m_group)
        return;
    if (step == Step::Undo) {
        if (page.removeObject(m_group) == -2)
            return;
        page.addObjects(m_members, true);
    } else {
        page.removeObjects(m_members);
        page.addObject(m_group, true);
    }
    m_group->invalidateRendering();
    page.repaintArea(areaOf({m_group}).united(areaOf(m_members)));
}

void UndoAtomGroup::releaseState()
{
    m_group.reset();
    m_members.clear();
}
