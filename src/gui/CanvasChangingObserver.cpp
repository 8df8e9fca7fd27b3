/*
 * Forwards each change of an observed canvas to the editor; once the editor is deleted, updates do
 * nothing.
 */
#include "gui/CanvasChangingObserver.h"

#include "gui/CanvasEditor.h"

CanvasChangingObserver::CanvasChangingObserver(CanvasEditor *editor)
    : m_editor(editor)
{
}

void CanvasChangingObserver::update(StateObservable &source, PageCanvas *argument)
{
    Q_UNUSED(source)
    Q_UNUSED(argument)
    if (m_editor)
        m_editor->notifyCanvasChanged();
}
