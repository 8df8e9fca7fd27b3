/*
 * Sets one of the two recorded spacings on the text element that text() supplies, undo taking the
 * old one.
 */
#include "xundo/UndoAtomLineSpacing.h"

#include "xcomponent/XText.h"

UndoAtomLineSpacing::UndoAtomLineSpacing(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &element, float oldValue, float newValue)
    : AbstractTextUndoAtom(element, observer, QStringLiteral("Line Spacing")),
      m_old(oldValue),
      m_new(newValue)
{
}

void UndoAtomLineSpacing::apply(Step step)
{
    text().setLineSpacing(pick(step, m_old, m_new));
}
