/*
 * Undo and redo end in the same act, a call that invalidates the element's rendering; the two
 * flags only follow which step ran last. Once dispose() has dropped the element, both steps still
 * run but invalidate nothing.
 */
#include "xundo/UndoAtomRefresh.h"

#include "xcomponent/XComponent.h"
#include "xundo/UndoObserver.h"

#include <utility>

UndoAtomRefresh::UndoAtomRefresh(XComponentPtr element, const std::shared_ptr<UndoObserver> &observer)
    : m_element(std::move(element)), m_observer(observer)
{
}

void UndoAtomRefresh::undo()
{
    if (m_canUndo) {
        m_canUndo = false;
        m_canRedo = true;
    }
    invalidateElement();
}

void UndoAtomRefresh::redo()
{
    if (m_canRedo) {
        m_canUndo = true;
        m_canRedo = false;
    }
    invalidateElement();
}

void UndoAtomRefresh::dispose()
{
    m_element.reset();
    m_observer.reset();
}

bool UndoAtomRefresh::refersTo(const UndoObserver *page)
{
    const std::shared_ptr<UndoObserver> observer = m_observer.lock();
    // A page that no longer exists counts as a match, so clearing the records of one page also
    // drops records whose own page is gone.
    return !observer || observer.get() == page;
}

void UndoAtomRefresh::invalidateElement()
{
    if (m_element)
        m_element->invalidateRendering();
}
