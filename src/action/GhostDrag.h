#pragma once

#include "xcomponent/XComponentPtr.h"

class CanvasPanel;
class XComponent;

// The drag of a copy of one object over the page, shared by the tools that
// drop such a copy onto others (weld, trim): the object under the pointer
// becomes the source (locked ones included), a press copies it into the
// ghost, and the drag moves the ghost with its outline shown in XOR. The
// source itself stays where it is. GUI thread only.
class GhostDrag
{
public:
    // Moves of the pointer up to this far along both axes do not pick again.
    static constexpr int HOVER_JITTER = 3;

    // Whether the dropped ghost covers the object: the object's outline
    // meets the ghost's bounds and the ghost's outline meets the object's
    // (bounds with the 4-unit minimum).
    static bool overlapsGhost(XComponent &object, XComponent &ghost);

    // The pointer moved to the page point without a button: the topmost
    // object under it, other than the source, may become the source.
    void hover(CanvasPanel &canvas, int x, int y);
    // A left press at the page point: the ghost is a deep copy of the
    // source (none without a source).
    void press(int x, int y);
    // A left drag to the page point: the ghost follows the pointer.
    void drag(CanvasPanel &canvas, int x, int y);
    // No XOR feedback (with a canvas), no source, no ghost.
    void reset(CanvasPanel *canvas);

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
