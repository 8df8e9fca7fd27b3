#pragma once

#include "gui/ActiveTool.h"

#include <memory>

class DrawAction;

// A registry tool as the main window's active tool.
class DrawActionTool : public ActiveTool
{
public:
    explicit DrawActionTool(std::shared_ptr<DrawAction> action);

    // Activates the registry's tool under the key; null for an unknown key.
    static std::shared_ptr<ActiveTool> activateFromRegistry(const QString &key, CanvasPanel *canvas,
                                                            UndoManager *undoManager);

    void activate(CanvasPanel *canvas, UndoManager *undoManager) override;
    void deactivate() override;
    std::shared_ptr<CMouseListener> mouseListener() override;
    std::shared_ptr<CMouseMotionListener> motionListener() override;
    const std::shared_ptr<DrawAction> &getAction() const { return m_action; }

private:
    std::shared_ptr<DrawAction> m_action;
};
