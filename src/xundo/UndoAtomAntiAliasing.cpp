/*
 * Keeps an element's anti-aliasing flag from before and after a change and sets one of them on
 * undo or redo. create() runs once the change is made: the old flag comes from the copy taken
 * before it, the new one from the live element.
 */
#include "xundo/UndoAtomAntiAliasing.h"

#include "xcomponent/XComponent.h"
#include "xundo/UndoAtomGroupFactory.h"

// The new flag comes before the old one; both are bool, so swapped arguments still compile and
// would exchange undo and redo.
UndoAtomAntiAliasing::UndoAtomAntiAliasing(const std::shared_ptr<UndoObserver> &observer, bool newValue, bool oldValue,
                                           const XComponentPtr &element)
    : AbstractUndoAtom(element, observer, QStringLiteral("Anti-Aliasing"), Repaint::Union),
      m_old(oldValue),
      m_new(newValue)
{
}

UndoAtomPtr UndoAtomAntiAliasing::create(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &beforeCopy,
                                         const XComponentPtr &element)
{
    return UndoAtomGroupFactory::build(observer, beforeCopy, element, QStringLiteral("Anti-Aliasing"),
                                       [&observer](const XComponentPtr &before, const XComponentPtr &live) {
                                           // The record is bound to the live element, because the
                                           // copy only supplies the old value.
                                           return UndoAtomPtr(std::make_shared<UndoAtomAntiAliasing>(
                                               observer, live->isAntiAliasing(), before->isAntiAliasing(), live));
                                       });
}

void UndoAtomAntiAliasing::apply(Step step)
{
    XComponent &element = *getElement();
    element.setAntiAliasing(pick(step, m_old, m_new));
}
