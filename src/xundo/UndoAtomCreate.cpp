/*
 * Takes a created element off its page on undo and puts it back at the remembered index on redo.
 */
#include "xundo/UndoAtomCreate.h"

#include "xundo/UndoObserver.h"

UndoAtomCreate::UndoAtomCreate(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &element)
    : AbstractUndoAtom(element, observer, QStringLiteral("Create Object"), Repaint::After)
{
}

void UndoAtomCreate::apply(Step step)
{
    const std::shared_ptr<UndoObserver> page = getObserver();
    if (!page)
        return;
    // Redo depends on the index the preceding undo stored; a negative one inserts nothing.
    if (step == Step::Undo)
        m_index = page->removeObject(getElement());
    else if (m_index >= 0)
        page->insertObject(getElement(), m_index);
}
