/*
 * Exchanges one member of a group for another by editing a copy of the child list and handing it
 * back to the group.
 */
#include "xundo/UndoAtomBounds.h"

#include "xcomponent/XComponent.h"
#include "xundo/UndoObserver.h"

#include <algorithm>

UndoAtomBounds::UndoAtomBounds(const std::shared_ptr<UndoObserver> &observer, int newIndex, int oldIndex,
                               const XComponentPtr &newElement, const XComponentPtr &oldElement,
                               const XComponentPtr &group)
    : PageUndoAtom(observer, QStringLiteral("Change")), m_newIndex(newIndex), m_oldIndex(oldIndex),
      m_newElement(newElement), m_oldElement(oldElement), m_group(group)
{
}

void UndoAtomBounds::apply(Step step, UndoObserver &page)
{
    if (!m_group)
        return;
    // The roles turn with the step: undo removes the new member and inserts the old one, redo the
    // reverse.
    const XComponentPtr &leaving = pick(step, m_newElement, m_oldElement);
    const XComponentPtr &coming = pick(step, m_oldElement, m_newElement);
    const int index = pick(step, m_oldIndex, m_newIndex);
    // Taken before the change, since the group may cover another area afterwards; the repaint
    // joins both.
    const QRectF before = areaOf({m_group});

    XComponentList members = m_group->getChildren();
    if (leaving)
        members.removeOne(leaving);
    // A member already in the group is not inserted twice. The index is clamped to the remaining
    // list: index 5 with 3 members left appends at 3.
    if (coming && !members.contains(coming))
        members.insert(std::clamp<qsizetype>(index, 0, members.size()), coming);
    m_group->setChildren(members);
    m_group->invalidateRendering();

    page.repaintArea(before.united(areaOf({m_group})));
}

void UndoAtomBounds::releaseState()
{
    m_newElement.reset();
    m_oldElement.reset();
    m_group.reset();
}
