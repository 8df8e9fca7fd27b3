/*
 * Keeps the vertical flag from before and after a change and sets the one that fits the step on
 * the text.
 */
#include "xundo/UndoAtomTextOrient.h"

#include "xcomponent/XText.h"

UndoAtomTextOrient::UndoAtomTextOrient(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &element, bool oldValue, bool newValue)
    : AbstractTextUndoAtom(element, observer, QStringLiteral("Text Orient")),
      m_old(oldValue),
      m_new(newValue)
{
}

void UndoAtomTextOrient::apply(Step step)
{
    text().setVertical(pick(step, m_old, m_new));
}
