#pragma once

#include "xundo/UndoAtomChangeListener.h"

#include <QPointer>

class CanvasEditor;

// Registered with the undo manager of every window the editor was ever bound
// to. Whichever manager reports a change, the Undo and Redo entries show the
// lists of the working window's manager.
class UndoRedoListener : public UndoAtomChangeListener
{
public:
    explicit UndoRedoListener(CanvasEditor *editor);

    void undoAtomChanged(UndoManager &manager) override;

private:
    QPointer<CanvasEditor> m_editor;
};
