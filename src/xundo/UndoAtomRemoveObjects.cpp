/*
 * Puts a stored list of elements back on a page for undo and takes it off for redo, then repaints
 * the area taken from the elements themselves, not from the page.
 */
#include "xundo/UndoAtomRemoveObjects.h"

#include "xundo/UndoObserver.h"

UndoAtomRemoveObjects::UndoAtomRemoveObjects(const std::shared_ptr<UndoObserver> &observer,
                                             const XComponentList &elements)
    : PageUndoAtom(observer, QStringLiteral("Delete")), m_elements(elements)
{
}

void UndoAtomRemoveObjects::apply(Step step, UndoObserver &page)
{
    if (step == Step::Undo)
        page.addObjects(m_elements, true);
    else
        page.removeObjects(m_elements);
    page.repaintArea(areaOf(m_elements));
}
