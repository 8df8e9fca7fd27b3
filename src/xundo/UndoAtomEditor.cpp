/*
 * Puts the held elements back on the page or takes them off again, each in a single call, so both
 * directions work from the same list.
 */
#include "xundo/UndoAtomEditor.h"

#include "xundo/UndoObserver.h"

UndoAtomEditor::UndoAtomEditor(const std::shared_ptr<UndoObserver> &observer, const XComponentList &elements)
    : PageUndoAtom(observer, QStringLiteral("Clear All")), m_elements(elements)
{
}

void UndoAtomEditor::apply(Step step, UndoObserver &page)
{
    if (step == Step::Undo)
        page.addObjects(m_elements, true);
    else
        page.removeObjects(m_elements);
    page.repaintAll();
}
