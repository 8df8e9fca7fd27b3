#pragma once

#include <QString>

#include <memory>

class UndoObserver;

// One undoable change. Records are created after their change was made and
// handed to the UndoManager, which owns them through std::shared_ptr.
//
// dispose() drops the references a record holds; it must be safe to call more
// than once, and a disposed record does nothing when it is undone or redone.
// A record released without dispose() frees the same things in its destructor.
class UndoAtom
{
public:
    virtual ~UndoAtom() = default;

    virtual void undo() = 0;
    virtual void redo() = 0;
    virtual void dispose() = 0;
    // Whether the record belongs to the given page (identity).
    virtual bool refersTo(const UndoObserver *page) = 0;
    virtual void setPresentationName(const QString &name) = 0;
    // The page the record belongs to; null when it has none or the page is gone.
    virtual std::shared_ptr<UndoObserver> getObserver() const = 0;
    // The short name shown in the Undo and Redo labels; may be null.
    virtual QString getPresentationName() const = 0;

    // True only for records whose whole job is to make an element rebuild its
    // cached rendering. A compound redoes them after its other members, so the
    // rebuilt image reflects the final state.
    virtual bool isRefresh() const { return false; }

protected:
    UndoAtom() = default;
    UndoAtom(const UndoAtom &) = default;
    UndoAtom &operator=(const UndoAtom &) = default;
};

using UndoAtomPtr = std::shared_ptr<UndoAtom>;
