/*
 * Restores a text's wrap flag and wrap width as a pair, so neither undo nor redo mixes the flag of
 * one state with the width of the other.
 */
#include "xundo/UndoAtomAutoWrap.h"

#include "xcomponent/XText.h"

// The new pair comes before the old pair.
UndoAtomAutoWrap::UndoAtomAutoWrap(const std::shared_ptr<UndoObserver> &observer, bool newFlag, float newWidth,
                                   bool oldFlag, float oldWidth, const XComponentPtr &element)
    : AbstractTextUndoAtom(element, observer, QStringLiteral("Auto Wrap")),
      m_oldFlag(oldFlag),
      m_newFlag(newFlag),
      m_oldWidth(oldWidth),
      m_newWidth(newWidth)
{
}

void UndoAtomAutoWrap::apply(Step step)
{
    // Each setter lays the text out again.
    text().setWordWrap(pick(step, m_oldFlag, m_newFlag));
    text().setWrapWidth(pick(step, m_oldWidth, m_newWidth));
}
