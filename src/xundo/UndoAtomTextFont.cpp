/*
 * Keeps two fonts by value and sets one of them on the text: the old for undo, the new for redo.
 */
#include "xundo/UndoAtomTextFont.h"

#include "xcomponent/XText.h"

UndoAtomTextFont::UndoAtomTextFont(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &element,
                                   const TextFont &oldValue, const TextFont &newValue)
    : AbstractTextUndoAtom(element, observer, QStringLiteral("Text Font")),
      m_old(oldValue),
      m_new(newValue)
{
}

void UndoAtomTextFont::apply(Step step)
{
    text().setFont(false, pick(step, m_old, m_new));
}
