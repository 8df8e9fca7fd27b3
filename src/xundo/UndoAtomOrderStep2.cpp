/*
 * Moves an element in the page's list and changes its layer in the same step.
 */
#include "xundo/UndoAtomOrderStep2.h"

#include "xcomponent/XComponent.h"
#include "xundo/UndoObserver.h"

UndoAtomOrderStep2::UndoAtomOrderStep2(const std::shared_ptr<UndoObserver> &observer, int newIndex, int oldIndex,
                                       int newLayer, int oldLayer, const XComponentPtr &element)
    : AbstractUndoAtom(element, observer, QStringLiteral("Change"), Repaint::After),
      m_newIndex(newIndex), m_oldIndex(oldIndex), m_newLayer(newLayer), m_oldLayer(oldLayer)
{
}

void UndoAtomOrderStep2::apply(Step step)
{
    const std::shared_ptr<UndoObserver> page = getObserver();
    // If the element is not taken off, its layer stays too, so index and layer change together or
    // not at all.
    if (!page || page->removeObject(getElement()) == -2)
        return;
    // Set before the insertion, so the page gets the element with its final layer.
    getElement()->setDepth(pick(step, m_oldLayer, m_newLayer));
    page->insertObject(getElement(), pick(step, m_oldIndex, m_newIndex));
}
