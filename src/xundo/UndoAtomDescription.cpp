/*
 * Swaps an element's tooltip between two stored strings; the values passed on are the full texts.
 */
#include "xundo/UndoAtomDescription.h"

#include "xcomponent/XComponent.h"

// The new text comes before the old one, and both are QString, so a swap compiles unnoticed.
UndoAtomDescription::UndoAtomDescription(const std::shared_ptr<UndoObserver> &observer, const QString &newValue,
                                         const QString &oldValue, const XComponentPtr &element)
    : AbstractUndoAtom(element, observer, QStringLiteral("Object Description"), Repaint::After),
      m_old(oldValue),
      m_new(newValue)
{
}

void UndoAtomDescription::apply(Step step)
{
    XComponent &element = *getElement();
    element.setTooltip(pick(step, m_old, m_new));
}
