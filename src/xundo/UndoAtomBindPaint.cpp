/*
 * Switches the paint binding of an element, or of each leaf of a group, and records the flag it
 * replaced. Here create() makes the change itself, so callers must not set the flag beforehand, or
 * the old value is lost.
 */
#include "xundo/UndoAtomBindPaint.h"

#include "xcomponent/XComponent.h"
#include "xundo/UndoAtomGroupFactory.h"

#include <stdexcept>

UndoAtomBindPaint::UndoAtomBindPaint(const std::shared_ptr<UndoObserver> &observer, bool newFlag, bool oldFlag,
                                     const XComponentPtr &element)
    : AbstractUndoAtom(element, observer, QStringLiteral("Paint Binding"), Repaint::Union),
      m_old(oldFlag), m_new(newFlag)
{
}

UndoAtomPtr UndoAtomBindPaint::create(const std::shared_ptr<UndoObserver> &observer, const XComponentPtr &element,
                                      bool newFlag)
{
    if (!element)
        throw std::invalid_argument("paint binding record without an element");
    const auto bind = [&observer, newFlag](const XComponentPtr &target) {
        // Read the old flag before overwriting it. With leaves at true and false and newFlag true,
        // the records hold true to true and false to true, so undo brings the mix back.
        const bool oldFlag = target->isApplyTransformAll();
        target->setApplyTransformAll(newFlag);
        return UndoAtomPtr(std::make_shared<UndoAtomBindPaint>(observer, newFlag, oldFlag, target));
    };
    if (!isGroup(element))
        return bind(element);
    QList<UndoAtomPtr> atoms;
    for (const XComponentPtr &leaf : collectLeaves(element))
        atoms << bind(leaf);
    return UndoAtomGroupFactory::compound(observer, element, atoms, QStringLiteral("Paint Binding"));
}

void UndoAtomBindPaint::apply(Step step)
{
    getElement()->setApplyTransformAll(pick(step, m_old, m_new));
}
