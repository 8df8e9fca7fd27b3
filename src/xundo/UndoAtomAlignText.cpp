/*
 * Swaps a text's alignment between two stored values; pick() answers its first value argument for
 * undo and its second for redo.
 */
#include "xundo/UndoAtomAlignText.h"

#include "xcomponent/XText.h"

UndoAtomAlignText::UndoAtomAlignText(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &element, int oldValue, int newValue)
    : AbstractTextUndoAtom(element, observer, QStringLiteral("Align Text")),
      m_old(oldValue),
      m_new(newValue)
{
}

void UndoAtomAlignText::apply(Step step)
{
    text().setAlignment(pick(step, m_old, m_new));
}
