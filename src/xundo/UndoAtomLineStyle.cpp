/*
 * Swaps an element's stroke between two held pointers, and builds such records from an earlier
 * copy and the edited element. The group factory decides how often the lambda runs, so there is no
 * group handling here.
 */
#include "xundo/UndoAtomLineStyle.h"

#include "xcomponent/XComponent.h"
#include "xundo/UndoAtomGroupFactory.h"

UndoAtomLineStyle::UndoAtomLineStyle(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &element,
                                     const GenericStrokePtr &oldValue, const GenericStrokePtr &newValue)
    : AbstractUndoAtom(element, observer, QStringLiteral("Line Style"), Repaint::Union),
      m_old(oldValue),
      m_new(newValue)
{
}

UndoAtomPtr UndoAtomLineStyle::create(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &beforeCopy,
                                      const XComponentPtr &element)
{
    // The lambda may hold observer by reference because build() has finished calling it when it
    // returns.
    return UndoAtomGroupFactory::build(observer, beforeCopy, element, QStringLiteral("Line Style"),
                                       [&observer](const XComponentPtr &before, const XComponentPtr &live) {
                                           // The new style is read from the live element at this
                                           // moment, so the edit must already be done.
                                           return UndoAtomPtr(std::make_shared<UndoAtomLineStyle>(
                                               observer, live, before->getLineStyle(), live->getLineStyle()));
                                       });
}

void UndoAtomLineStyle::apply(Step step)
{
    XComponent &element = *getElement();
    element.setLineStyle(pick(step, m_old, m_new));
}
