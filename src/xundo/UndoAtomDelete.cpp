/*
 * Puts a deleted element back on undo and takes it off again on redo.
 */
#include "xundo/UndoAtomDelete.h"

#include "xundo/UndoObserver.h"

UndoAtomDelete::UndoAtomDelete(int index, const std::shared_ptr<UndoObserver> &observer,
                               const XComponentPtr &element)
    : AbstractUndoAtom(element, observer, QStringLiteral("Delete"), Repaint::After), m_index(index)
{
}

void UndoAtomDelete::apply(Step step)
{
    const std::shared_ptr<UndoObserver> page = getObserver();
    if (!page)
        return;
    // The index stays as given at construction; the result of removeObject() is not taken over on
    // redo.
    if (step == Step::Undo)
        page->insertObject(getElement(), m_index);
    else
        page->removeObject(getElement());
}
