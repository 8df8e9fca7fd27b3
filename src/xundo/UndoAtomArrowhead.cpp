/*
 * Keeps two lists of arrow styles for an element and sets one of them on undo or redo. create()
 * expects the change to be made already: it reads the old list from the copy and the new list from
 * the live element, pair by pair when the factory walks a group.
 */
#include "xundo/UndoAtomArrowhead.h"

#include "xcomponent/XComponent.h"
#include "xundo/UndoAtomGroupFactory.h"

// The old list comes before the new one here; both have the same type, so the compiler does not
// notice a swap.
UndoAtomArrowhead::UndoAtomArrowhead(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &element,
                                     const QList<ArrowStyle> &oldValue, const QList<ArrowStyle> &newValue)
    : AbstractUndoAtom(element, observer, QStringLiteral("Arrowhead"), Repaint::Union),
      m_old(oldValue),
      m_new(newValue)
{
}

UndoAtomPtr UndoAtomArrowhead::create(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &beforeCopy,
                                      const XComponentPtr &element)
{
    return UndoAtomGroupFactory::build(observer, beforeCopy, element, QStringLiteral("Arrowhead"),
                                       [&observer](const XComponentPtr &before, const XComponentPtr &live) {
                                           return UndoAtomPtr(std::make_shared<UndoAtomArrowhead>(
                                               observer, live, before->getArrowStyles(), live->getArrowStyles()));
                                       });
}

void UndoAtomArrowhead::apply(Step step)
{
    XComponent &element = *getElement();
    // The whole list is replaced, not single arrowheads.
    element.setArrowStyles(pick(step, m_old, m_new));
}
