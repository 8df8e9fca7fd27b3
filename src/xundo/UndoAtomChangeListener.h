#pragma once

class UndoManager;

// Told after the undo or redo list of a manager changed (the tool bar enables
// its Undo and Redo buttons and sets their labels). The manager keeps its
// listeners as std::weak_ptr: register one that is owned by a std::shared_ptr,
// and it drops out of the notifications once it is destroyed.
class UndoAtomChangeListener
{
public:
    virtual ~UndoAtomChangeListener() = default;

    virtual void undoAtomChanged(UndoManager &manager) = 0;

protected:
    UndoAtomChangeListener() = default;
    UndoAtomChangeListener(const UndoAtomChangeListener &) = default;
    UndoAtomChangeListener &operator=(const UndoAtomChangeListener &) = default;
};
