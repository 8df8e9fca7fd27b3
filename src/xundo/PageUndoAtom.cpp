/*
 * Guards page-wide records with a strict undo/redo alternation and hands the live page to the
 * derived record's apply().
 */
#include "xundo/PageUndoAtom.h"

#include "xcomponent/XComponent.h"
#include "xundo/UndoObserver.h"

#include <utility>

PageUndoAtom::PageUndoAtom(const std::shared_ptr<UndoObserver> &observer, QString name)
    : m_name(std::move(name)), m_observer(observer)
{
}

void PageUndoAtom::undo()
{
    if (!m_canUndo)
        return;
    // The flags flip before the page is looked up, so they change even when it is gone.
    m_canUndo = false;
    m_canRedo = true;
    run(Step::Undo);
}

void PageUndoAtom::redo()
{
    if (!m_canRedo)
        return;
    m_canUndo = true;
    m_canRedo = false;
    run(Step::Redo);
}

void PageUndoAtom::run(Step step)
{
    // The locked pointer keeps the page alive until apply() returns.
    if (const std::shared_ptr<UndoObserver> page = m_observer.lock())
        apply(step, *page);
}

void PageUndoAtom::dispose()
{
    m_observer.reset();
    releaseState();
}

bool PageUndoAtom::refersTo(const UndoObserver *page)
{
    const std::shared_ptr<UndoObserver> observer = m_observer.lock();
    return !observer || observer.get() == page;
}

QRectF PageUndoAtom::areaOf(const XComponentList &elements)
{
    // Starts as a null rectangle, which united() ignores, so no elements give an empty area.
    QRect area;
    for (const XComponentPtr &element : elements) {
        if (element)
            area = area.united(element->getRepaintBounds());
    }
    return QRectF(area);
}
