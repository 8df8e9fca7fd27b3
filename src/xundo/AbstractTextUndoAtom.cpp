/*
 * Checks the element's type once, at construction, so that text() can cast without checking again.
 */
#include "xundo/AbstractTextUndoAtom.h"

#include "xcomponent/XText.h"

#include <stdexcept>
#include <utility>

namespace {

// Runs before the base stores the element; a null pointer fails the cast and throws as well.
const XComponentPtr &checkedText(const XComponentPtr &element)
{
    if (!dynamic_cast<XText *>(element.get()))
        throw std::invalid_argument("a text record needs a text element");
    return element;
}

} // namespace

AbstractTextUndoAtom::AbstractTextUndoAtom(const XComponentPtr &element, const std::shared_ptr<UndoObserver> &observer,
                                           QString name)
    : AbstractUndoAtom(checkedText(element), observer, std::move(name), Repaint::Union)
{
}

XText &AbstractTextUndoAtom::text() const
{
    // Needs a held element, so it must not be called after dispose().
    return static_cast<XText &>(*getElement());
}

void AbstractTextUndoAtom::afterApply(Step)
{
}
