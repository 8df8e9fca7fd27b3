/*
 * Swaps the element's filter between two held pointers. A null pointer is passed on as it is, so
 * undoing the addition of a first filter sets null again.
 */
#include "xundo/UndoAtomFilter.h"

#include "xcomponent/XComponent.h"

UndoAtomFilter::UndoAtomFilter(const std::shared_ptr<UndoObserver> &observer, const FilterDefinitionPtr &oldValue,
                               const FilterDefinitionPtr &newValue, const XComponentPtr &element)
    : AbstractUndoAtom(element, observer, QStringLiteral("Filter"), Repaint::Union),
      m_old(oldValue),
      m_new(newValue)
{
}

void UndoAtomFilter::apply(Step step)
{
    XComponent &element = *getElement();
    element.setFilter(pick(step, m_old, m_new));
}
