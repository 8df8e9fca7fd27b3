#pragma once

#include "action/DrawAction.h"
#include "xcomponent/XComponentPtr.h"

// The base of the tools that drag a copy of one object onto others (weld,
// trim): the object under the pointer becomes the source (locked ones
// included), a left press copies it into the ghost, the drag moves the
// ghost with its outline shown in XOR, and the left release hands the
// dropped ghost to the tool. The source itself stays where it is. Another
// button's press opens the context menu of the topmost object under the
// pointer. GUI thread only.
class GhostDropAction : public DrawAction
{
    Q_OBJECT

public:
    // Moves of the pointer up to this far along both axes do not pick again.
    static constexpr int HOVER_JITTER = 3;

    // Whether the dropped ghost covers the object: the object's outline
    // meets the ghost's bounds and the ghost's outline meets the object's
    // (bounds with the 4-unit minimum).
    static bool overlapsGhost(XComponent &object, XComponent &ghost);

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

    const XComponentPtr &getSource() const { return source; }
    const XComponentPtr &getGhost() const { return ghost; }

protected:
    GhostDropAction();

    // What the tool does with the ghost at its dropped position. The tool
    // is reset afterwards.
    virtual void dropGhost(CanvasPanel &canvas) = 0;

    int hoverX = 0;
    int hoverY = 0;
    int pressX = 0;
    int pressY = 0;
    int lastX = 0;
    int lastY = 0;
    // The hovered object that a press copies; on the page or in a group.
    XComponentPtr source;
    // The copy of the source moved by the drag.
    XComponentPtr ghost;
};
