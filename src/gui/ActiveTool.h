#pragma once

#include <QString>

#include <functional>
#include <memory>

class CMouseListener;
class CMouseMotionListener;
class CanvasPanel;
class UndoManager;

// A tool as the main window handles it when a palette button is pressed:
// activated on the working canvas with its window's undo manager, handed to
// both canvas listener lists, and deactivated when another tool takes over.
class ActiveTool
{
public:
    virtual ~ActiveTool() = default;

    virtual void activate(CanvasPanel *canvas, UndoManager *undoManager) = 0;
    virtual void deactivate() = 0;
    // The tool as canvas mouse and mouse-motion listener.
    virtual std::shared_ptr<CMouseListener> mouseListener() = 0;
    virtual std::shared_ptr<CMouseMotionListener> motionListener() = 0;

    // Activates the tool under the key on the canvas with the undo manager;
    // null for an unknown key.
    using Activator = std::function<std::shared_ptr<ActiveTool>(const QString &key, CanvasPanel *canvas,
                                                                UndoManager *undoManager)>;

protected:
    ActiveTool() = default;
    ActiveTool(const ActiveTool &) = default;
    ActiveTool &operator=(const ActiveTool &) = default;
};
