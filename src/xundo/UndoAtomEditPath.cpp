/*
 * Replaces an element's outline with the stored old or new path, each held by value.
 */
#include "xundo/UndoAtomEditPath.h"

#include "xcomponent/XComponent.h"

UndoAtomEditPath::UndoAtomEditPath(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &element,
                                   const GeneralPath &oldValue, const GeneralPath &newValue)
    : AbstractUndoAtom(element, observer, QStringLiteral("Edit Path"), Repaint::Union),
      m_old(oldValue),
      m_new(newValue)
{
}

void UndoAtomEditPath::apply(Step step)
{
    XComponent &element = *getElement();
    element.setShape(pick(step, m_old, m_new));
    // The nodes are derived from the shape, so they are rebuilt after it is set.
    element.updateNodes();
}
