/*
 * Runs undo and redo of a single-element record through one shared sequence, run(), into which
 * derived records plug their change with apply() and afterApply(). The flags are settled before
 * the sequence starts, and the element's bounds are taken on both sides of the change to find the
 * area to repaint.
 */
#include "xundo/AbstractUndoAtom.h"

#include "xcomponent/XComponent.h"
#include "xundo/UndoObserver.h"

#include <utility>

AbstractUndoAtom::AbstractUndoAtom(XComponentPtr element, const std::shared_ptr<UndoObserver> &observer,
                                   QString name, Repaint repaint)
    : m_name(std::move(name)), m_observer(observer), m_element(std::move(element)), m_repaint(repaint)
{
}

void AbstractUndoAtom::undo()
{
    // Kept from before the flip, since run() must know whether this step was permitted.
    const bool allowed = m_canUndo;
    if (allowed) {
        m_canUndo = false;
        m_canRedo = true;
    }
    run(Step::Undo, allowed);
}

void AbstractUndoAtom::redo()
{
    const bool allowed = m_canRedo;
    if (allowed) {
        m_canUndo = true;
        m_canRedo = false;
    }
    run(Step::Redo, allowed);
}

void AbstractUndoAtom::run(Step step, bool allowed)
{
    if (!m_element)
        return;
    if (allowed)
        invalidateElement();
    else if (changesObjectList())
        return;
    // Must precede apply(), which may move or resize the element. Going from x 0 to x 20 at width
    // 10, the union spans 0 to 30 and so clears the old place too.
    const QRect before = repaintBounds();
    apply(step);
    afterApply(step);
    const QRect after = repaintBounds();
    // Without a page only the repaint is dropped; the element has already been changed.
    if (const std::shared_ptr<UndoObserver> observer = m_observer.lock()) {
        // united() with an empty rectangle gives the other one.
        observer->repaintArea(QRectF(m_repaint == Repaint::Union ? before.united(after) : after));
    }
}

void AbstractUndoAtom::afterApply(Step)
{
}

void AbstractUndoAtom::dispose()
{
    m_observer.reset();
    m_element.reset();
}

bool AbstractUndoAtom::refersTo(const UndoObserver *page)
{
    const std::shared_ptr<UndoObserver> observer = m_observer.lock();
    return !observer || observer.get() == page;
}

bool AbstractUndoAtom::isGroup(const XComponentPtr &element)
{
    return element && element->getTypeName() == QLatin1String("Group");
}

XComponentList AbstractUndoAtom::collectLeaves(const XComponentPtr &group)
{
    XComponentList leaves;
    if (!group)
        return leaves;
    // Null children are left out, and an empty group adds nothing.
    for (const XComponentPtr &child : group->getChildren()) {
        if (isGroup(child))
            leaves << collectLeaves(child);
        else if (child)
            leaves << child;
    }
    return leaves;
}

// The element's cache and bounds, the only places the base reaches into it.
void AbstractUndoAtom::invalidateElement()
{
    // Relies on run() having returned early for a null element.
    m_element->invalidateRendering();
}

QRect AbstractUndoAtom::repaintBounds() const
{
    return m_element->getRepaintBounds();
}
