/*
 * Keeps the column direction from before and after a change and sets the matching one; its
 * presentation name equals that of UndoAtomTextOrient.
 */
#include "xundo/UndoAtomTextOrient2.h"

#include "xcomponent/XText.h"

UndoAtomTextOrient2::UndoAtomTextOrient2(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &element, bool oldValue, bool newValue)
    : AbstractTextUndoAtom(element, observer, QStringLiteral("Text Orient")),
      m_old(oldValue),
      m_new(newValue)
{
}

void UndoAtomTextOrient2::apply(Step step)
{
    text().setLeftToRightColumns(pick(step, m_old, m_new));
}
