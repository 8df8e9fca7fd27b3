/*
 * Records an element's transform before and after a change and sets one of the two on each step.
 * create() passes the pair to the group factory with a lambda that makes a record for each copy
 * and live element it is handed.
 */
#include "xundo/UndoAtomTransform.h"

#include "xcomponent/XComponent.h"
#include "xundo/UndoAtomGroupFactory.h"

#include <stdexcept>

namespace {

const QTransform &transformOf(const XComponentPtr &element)
{
    // Runs inside the member initialisers, so a null element stops the construction before a
    // record exists.
    if (!element)
        throw std::invalid_argument("transform record without the element or its copy");
    return element->getTransform();
}

} // namespace

// The new value is read at this moment, so the change must already have been made to the element.
UndoAtomTransform::UndoAtomTransform(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &beforeCopy,
                                     const XComponentPtr &element)
    : AbstractUndoAtom(element, observer, QStringLiteral("Undo Transform"), Repaint::Union),
      m_old(transformOf(beforeCopy)),
      m_new(transformOf(element))
{
}

UndoAtomPtr UndoAtomTransform::create(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &beforeCopy,
                                      const XComponentPtr &element)
{
    return UndoAtomGroupFactory::build(observer, beforeCopy, element, QStringLiteral("Transform"),
                                       [&observer](const XComponentPtr &before, const XComponentPtr &live) {
                                           // The observer is captured by reference, so the lambda
                                           // must not outlive the call to create().
                                           return UndoAtomPtr(
                                               std::make_shared<UndoAtomTransform>(observer, before, live));
                                       });
}

void UndoAtomTransform::apply(Step step)
{
    XComponent &element = *getElement();
    element.setTransform(pick(step, m_old, m_new));
}
