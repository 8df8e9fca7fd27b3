/*
 * Keeps the undo and redo history as two lists whose last record is the next to run. A new edit
 * goes on the undo list and empties the redo list; undo and redo move one record across and then
 * run it. Each change made through these methods ends with a call to the listeners, which are held
 * weakly and read the manager's state when told.
 */
#include "xundo/UndoManager.h"

#include "xundo/UndoAtomChangeListener.h"

#include <algorithm>
#include <utility>

void UndoManager::addEdit(const UndoAtomPtr &atom)
{
    if (!atom)
        return;
    m_undoList.append(atom);
    // With a limit of 30, adding the 31st record pushes out the oldest one.
    if (m_undoList.size() > limit)
        m_undoList.removeFirst();
    // The undone records were made for a state that this new edit has replaced, so redoing them
    // would no longer fit.
    m_redoList.clear();
    fireUndoAtomChanged();
}

void UndoManager::undo()
{
    if (m_undoList.isEmpty())
        return;
    // Move first, so the listeners told afterwards see the final lists.
    const UndoAtomPtr atom = m_undoList.takeLast();
    m_redoList.append(atom);
    if (atom)
        atom->undo();
    fireUndoAtomChanged();
}

void UndoManager::redo()
{
    if (m_redoList.isEmpty())
        return;
    const UndoAtomPtr atom = m_redoList.takeLast();
    m_undoList.append(atom);
    if (atom)
        atom->redo();
    fireUndoAtomChanged();
}

void UndoManager::discardAllEdits()
{
    // Both lists are emptied before the first dispose(), so code reached from there sees an empty
    // history and cannot disturb the loops, which run over local lists.
    const QList<UndoAtomPtr> undoList = std::exchange(m_undoList, {});
    const QList<UndoAtomPtr> redoList = std::exchange(m_redoList, {});
    for (const UndoAtomPtr &atom : undoList) {
        if (atom)
            atom->dispose();
    }
    for (const UndoAtomPtr &atom : redoList) {
        if (atom)
            atom->dispose();
    }
    fireUndoAtomChanged();
}

void UndoManager::removeEditsReferringTo(const UndoObserver *page)
{
    // Without this return, a null page would still match refresh records whose page is gone.
    if (!page)
        return;
    removeReferring(m_undoList, page);
    removeReferring(m_redoList, page);
    fireUndoAtomChanged();
}

void UndoManager::removeReferring(QList<UndoAtomPtr> &list, const UndoObserver *page)
{
    // The loop walks a copy because the list shrinks meanwhile; the copy also keeps each record
    // alive until its dispose() has run.
    const QList<UndoAtomPtr> snapshot = list;
    for (const UndoAtomPtr &atom : snapshot) {
        if (atom && atom->refersTo(page)) {
            list.removeAll(atom);
            atom->dispose();
        }
    }
}

void UndoManager::addUndoAtomChangeListener(const std::shared_ptr<UndoAtomChangeListener> &listener)
{
    if (!listener)
        return;
    const bool known = std::any_of(m_listeners.cbegin(), m_listeners.cend(),
                                   [&listener](const std::weak_ptr<UndoAtomChangeListener> &held) {
                                       // Neither pointer ordering before the other means they
                                       // share one owner. This needs no lock() and still works for
                                       // entries that have expired.
                                       return !held.owner_before(listener) && !listener.owner_before(held);
                                   });
    if (!known)
        m_listeners.append(listener);
}

void UndoManager::fireUndoAtomChanged()
{
    // By index, reading the size again after each call: a listener registered
    // during the round is told in the same round.
    for (qsizetype i = 0; i < m_listeners.size(); ++i) {
        // The locked pointer keeps the listener alive during its call; one already destroyed is
        // passed over.
        if (const std::shared_ptr<UndoAtomChangeListener> listener = m_listeners.at(i).lock())
            listener->undoAtomChanged(*this);
    }
}

QString UndoManager::getUndoPresentationName() const
{
    return presentationName(m_undoList, QStringLiteral("Undo"));
}

QString UndoManager::getRedoPresentationName() const
{
    return presentationName(m_redoList, QStringLiteral("Redo"));
}

QString UndoManager::presentationName(const QList<UndoAtomPtr> &list, const QString &verb)
{
    // An undo list of three whose last record is named "Delete" gives "Undo Delete (3)". An empty
    // list, a null last record or a null name gives the verb alone.
    if (list.isEmpty() || !list.last())
        return verb;
    const QString name = list.last()->getPresentationName();
    if (name.isNull())
        return verb;
    return verb + u' ' + name + QStringLiteral(" (") + QString::number(list.size()) + u')';
}
