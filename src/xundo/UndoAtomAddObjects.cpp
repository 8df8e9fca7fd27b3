/*
 * Takes a whole list of elements off a page for undo and puts it back for redo, then repaints the
 * area the list covers.
 */
#include "xundo/UndoAtomAddObjects.h"

#include "xundo/UndoObserver.h"

UndoAtomAddObjects::UndoAtomAddObjects(const std::shared_ptr<UndoObserver> &observer,
                                       const XComponentList &elements)
    : PageUndoAtom(observer, QStringLiteral("Add Objects")), m_elements(elements)
{
}

void UndoAtomAddObjects::apply(Step step, UndoObserver &page)
{
    // The page's list changes first, so the repaint below shows the result.
    if (step == Step::Undo)
        page.removeObjects(m_elements);
    else
        page.addObjects(m_elements, true);
    page.repaintArea(areaOf(m_elements));
}
