/*
 * Swaps a group and its members on the page, taking one side off before the other goes on. The
 * repainted area covers both sides, whichever way the step goes.
 */
#include "xundo/UndoAtomGroup.h"

#include "xcomponent/XComponent.h"
#include "xundo/UndoObserver.h"

#include <algorithm>
#include <numeric>
#include <vector>

UndoAtomGroup::UndoAtomGroup(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &group,
                             const XComponentList &members, const QList<int> &memberIndices)
    : PageUndoAtom(observer, QStringLiteral("Group")), m_group(group), m_members(members)
{
    // On a mismatch the list stays empty, so apply() appends the members and restoreMembers()
    // never looks up an index that is not there.
    if (memberIndices.size() == members.size())
        m_memberIndices = memberIndices;
}

void UndoAtomGroup::apply(Step step, UndoObserver &page)
{
    if (!m_group)
        return;
    if (step == Step::Undo) {
        // A result of -2 is taken as nothing removed; going on would put the members on the page
        // without the group having left it.
        if (page.removeObject(m_group) == -2)
            return;
        if (m_memberIndices.isEmpty())
            page.addObjects(m_members, true);
        else
            restoreMembers(page);
    } else {
        page.removeObjects(m_members);
        page.addObject(m_group, true);
    }
    m_group->invalidateRendering();
    page.repaintArea(areaOf({m_group}).united(areaOf(m_members)));
}

void UndoAtomGroup::restoreMembers(UndoObserver &page) const
{
    std::vector<qsizetype> order(static_cast<std::size_t>(m_members.size()));
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(),
                     [this](qsizetype a, qsizetype b) { return m_memberIndices.at(a) < m_memberIndices.at(b); });
    // Each insertion shifts what follows, hence the rising order. With A from index 3 and B from
    // index 1 going back into P Q, B gives P B Q and A then lands at 3; A first would have pointed
    // past the end.
    for (const qsizetype member : order)
        page.insertObject(m_members.at(member), m_memberIndices.at(member));
}

void UndoAtomGroup::releaseState()
{
    m_group.reset();
    m_members.clear();
    m_memberIndices.clear();
}
