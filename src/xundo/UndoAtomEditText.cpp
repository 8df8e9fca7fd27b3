/*
 * Restores a text's content and, if the edit changed it, its syntax flag.
 */
#include "xundo/UndoAtomEditText.h"

#include "xcomponent/XText.h"

UndoAtomEditText::UndoAtomEditText(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &element,
                                   const QString &newText, const QString &oldText, bool newSyntax, bool oldSyntax)
    : AbstractTextUndoAtom(element, observer, QStringLiteral("Edit Text")),
      m_oldText(oldText),
      m_newText(newText),
      m_oldSyntax(oldSyntax),
      m_newSyntax(newSyntax)
{
}

void UndoAtomEditText::apply(Step step)
{
    // The content is set first, then the flag. With equal old and new flags, a value set elsewhere
    // in the meantime survives undo and redo.
    text().setText(pick(step, m_oldText, m_newText));
    // The flag is the record's only when the edit changed it.
    if (m_oldSyntax != m_newSyntax)
        text().setSyntax(pick(step, m_oldSyntax, m_newSyntax));
}
