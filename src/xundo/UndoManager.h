#pragma once

#include "xundo/UndoAtom.h"

#include <QList>
#include <QString>

#include <memory>

class UndoAtomChangeListener;
class UndoObserver;

// The undo history of one document window: an undo list and a redo list of
// records (oldest first; the last one is undone or redone next), trimmed to
// `limit` records, and the listeners that are told after every change.
//
// The manager owns its records. It disposes those it discards
// (discardAllEdits, removeEditsReferringTo); records trimmed from the front or
// dropped with the redo list by addEdit are released without dispose().
// Everything runs on the GUI thread.
class UndoManager
{
public:
    static constexpr qsizetype limit = 30;

    UndoManager() = default;
    UndoManager(const UndoManager &) = delete;
    UndoManager &operator=(const UndoManager &) = delete;

    // Records a change that has just been made; a null record is ignored.
    void addEdit(const UndoAtomPtr &atom);
    void undo();
    void redo();
    bool canUndo() const { return !m_undoList.isEmpty(); }
    bool canRedo() const { return !m_redoList.isEmpty(); }

    void discardAllEdits();
    // Forgets every record that refers to the page (see UndoAtom::refersTo).
    void removeEditsReferringTo(const UndoObserver *page);

    // Null and already registered listeners are ignored. Held weakly.
    void addUndoAtomChangeListener(const std::shared_ptr<UndoAtomChangeListener> &listener);
    void fireUndoAtomChanged();

    QString getUndoPresentationName() const;
    QString getRedoPresentationName() const;

    // Direct access for the canvas editor, which moves records between the
    // lists itself. Callers that change a list call fireUndoAtomChanged().
    QList<UndoAtomPtr> &getUndoList() { return m_undoList; }
    const QList<UndoAtomPtr> &getUndoList() const { return m_undoList; }
    QList<UndoAtomPtr> &getRedoList() { return m_redoList; }
    const QList<UndoAtomPtr> &getRedoList() const { return m_redoList; }

private:
    static QString presentationName(const QList<UndoAtomPtr> &list, const QString &verb);
    static void removeReferring(QList<UndoAtomPtr> &list, const UndoObserver *page);

    QList<UndoAtomPtr> m_undoList;
    QList<UndoAtomPtr> m_redoList;
    QList<std::weak_ptr<UndoAtomChangeListener>> m_listeners;
};
