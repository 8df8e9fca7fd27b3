/*
 * Lets a registry action serve as the window's active tool: activation and deactivation are passed
 * on, and the same action is handed out as both mouse listeners.
 */
#include "gui/DrawActionTool.h"

#include "action/ActionRegistry.h"
#include "action/DrawAction.h"

DrawActionTool::DrawActionTool(std::shared_ptr<DrawAction> action) : m_action(std::move(action)) {}

std::shared_ptr<ActiveTool> DrawActionTool::activateFromRegistry(const QString &key, CanvasPanel *canvas,
                                                                  UndoManager *undoManager)
{
    DrawAction *tool = ActionRegistry::activateTool(key, canvas, undoManager);
    if (!tool)
        return nullptr;
    // Joins the ownership that already exists; a new shared_ptr built from the raw pointer would
    // delete the action a second time.
    return std::make_shared<DrawActionTool>(tool->shared_from_this());
}

void DrawActionTool::activate(CanvasPanel *canvas, UndoManager *undoManager)
{
    m_action->activate(canvas, undoManager);
}

void DrawActionTool::deactivate()
{
    m_action->deactivate();
}

std::shared_ptr<CMouseListener> DrawActionTool::mouseListener()
{
    return m_action;
}

std::shared_ptr<CMouseMotionListener> DrawActionTool::motionListener()
{
    return m_action;
}
