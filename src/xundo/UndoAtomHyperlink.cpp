/*
 * Swaps an element's link address between the two recorded strings.
 */
#include "xundo/UndoAtomHyperlink.h"

#include "xcomponent/XComponent.h"

UndoAtomHyperlink::UndoAtomHyperlink(const std::shared_ptr<UndoObserver> &observer, const QString &newValue,
                                     const QString &oldValue, const XComponentPtr &element)
    : AbstractUndoAtom(element, observer, QStringLiteral("Hyperlink"), Repaint::After),
      m_old(oldValue),
      m_new(newValue)
{
}

void UndoAtomHyperlink::apply(Step step)
{
    XComponent &element = *getElement();
    // setLink takes address and target together, so the present target is read and handed back;
    // otherwise undo would overwrite it.
    element.setLink(pick(step, m_old, m_new), element.getLinkTarget());
}
