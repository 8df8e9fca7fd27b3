/*
 * Gives a text its old or new path back, by setting one of two stored path records.
 */
#include "xundo/UndoAtomTextPath.h"

// The new path comes before the old one here, unlike in the font and orientation records.
UndoAtomTextPath::UndoAtomTextPath(const std::shared_ptr<UndoObserver> &observer, const TextPathRecordPtr &newPath,
                                   const TextPathRecordPtr &oldPath, const XComponentPtr &element)
    : AbstractTextUndoAtom(element, observer, QStringLiteral("Text Path")),
      m_old(oldPath),
      m_new(newPath)
{
}

void UndoAtomTextPath::apply(Step step)
{
    text().setTextPath(pick(step, m_old, m_new));
}
