/*
 * Puts one element in the list position of another; undo and redo run the same steps with the
 * roles swapped.
 */
#include "xundo/UndoAtomOrder.h"

#include "xundo/UndoObserver.h"

UndoAtomOrder::UndoAtomOrder(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &oldElement,
                             const XComponentPtr &newElement)
    : PageUndoAtom(observer, QStringLiteral("change")), m_oldElement(oldElement), m_newElement(newElement)
{
}

void UndoAtomOrder::apply(Step step, UndoObserver &page)
{
    // The arguments are reversed against the next line, because undo takes the new element off.
    const XComponentPtr &leaving = pick(step, m_newElement, m_oldElement);
    const XComponentPtr &coming = pick(step, m_oldElement, m_newElement);
    const int index = page.removeObject(leaving);
    // Without a removal there is no position to fill, so the other element is not inserted.
    if (index != -2)
        page.insertObject(coming, index);
    page.repaintArea(areaOf({leaving, coming}));
}

void UndoAtomOrder::releaseState()
{
    m_oldElement.reset();
    m_newElement.reset();
}
