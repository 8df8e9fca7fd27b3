#include "gui/UndoRedoListener.h"

#include "gui/CanvasEditor.h"

UndoRedoListener::UndoRedoListener(CanvasEditor *editor)
    : m_editor(editor)
{
}

void UndoRedoListener::undoAtomChanged(UndoManager &manager)
{
    Q_UNUSED(manager)
    if (!m_editor)
        return;
    if (UndoManager *working = m_editor->getWorkingUndoManager()) {
        m_editor->updateUndoRedoButtons(working);
        m_editor->updateUndoRedoMenuItems(working);
    }
}
