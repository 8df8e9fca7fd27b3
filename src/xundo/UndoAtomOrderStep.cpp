/*
 * Moves an element within the page's list by taking it off and inserting it again.
 */
#include "xundo/UndoAtomOrderStep.h"

#include "xundo/UndoObserver.h"

UndoAtomOrderStep::UndoAtomOrderStep(const std::shared_ptr<UndoObserver> &observer, int newIndex, int oldIndex,
                                     const XComponentPtr &element)
    : AbstractUndoAtom(element, observer, QStringLiteral("Change"), Repaint::After),
      m_newIndex(newIndex), m_oldIndex(oldIndex)
{
}

void UndoAtomOrderStep::apply(Step step)
{
    const std::shared_ptr<UndoObserver> page = getObserver();
    // The index counts in the list without the element: moving A to 2 in A B C gives B C A.
    if (page && page->removeObject(getElement()) != -2)
        page->insertObject(getElement(), pick(step, m_oldIndex, m_newIndex));
}
