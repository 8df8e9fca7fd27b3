#pragma once

#include "action/DrawAction.h"
#include "action/GhostDrag.h"
#include "xcomponent/XComponentPtr.h"

// The base of the tools that drag a copy of one object onto others and
// hand the dropped copy to the tool (weld): the drag is a GhostDrag, the
// left release hands the dropped ghost to the tool. Another button's press
// opens the context menu of the topmost object under the pointer. GUI
// thread only.
class GhostDropAction : public DrawAction
{
    Q_OBJECT

public:
    // The base's activation, then the object property panel is hidden.
    void activate(CanvasPanel *canvas, UndoManager *undoManager) override;
    // No XOR feedback, no source, no ghost.
    void resetAction() override;
    void mouseMoved(const CMouseEvent &event) override;
    void mousePressed(const CMouseEvent &event) override;
    void mouseDragged(const CMouseEvent &event) override;
    // A left release with a ghost drops it (dropGhost), then the canvas is
    // repainted; the tool resets after every release.
    void mouseReleased(const CMouseEvent &event) override;

    const XComponentPtr &getSource() const { return drag.source; }
    const XComponentPtr &getGhost() const { return drag.ghost; }

protected:
    GhostDropAction();

    // What the tool does with the ghost at its dropped position. The tool
    // is reset afterwards.
    virtual void dropGhost(CanvasPanel &canvas) = 0;

    GhostDrag drag;
};
