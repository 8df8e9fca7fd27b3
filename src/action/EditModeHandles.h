#pragma once

#include "action/ToolCursor.h"
#include "stroke/GenericStroke.h"
#include "xcomponent/XComponentPtr.h"

#include <QRect>

#include <memory>

class CMouseEvent;
class DrawAction;
class FreeTransformMonitor;

// The handles of an element a tool keeps in edit mode after placing it: the
// XOR frame around its hit bounds on the tool's canvas, the cursor of the
// handle under the pointer, and the handle operation of a press on one of
// them, dragged step by step and recorded on the release through the tool's
// recordEdit. For the tools that stand directly on DrawAction; the tool
// decides when edit mode begins and ends.
class EditModeHandles
{
public:
    explicit EditModeHandles(DrawAction &tool);
    ~EditModeHandles();
    EditModeHandles(const EditModeHandles &) = delete;
    EditModeHandles &operator=(const EditModeHandles &) = delete;

    // Frames the element's hit bounds (the frame shown before goes first).
    void showFrame(const XComponentPtr &element);
    void eraseFrame();
    bool isFrameShown() const { return m_frameShown; }

    // The handle operation at (x, y) over the element; false, and none
    // taken, away from every handle.
    bool press(int x, int y, const XComponentPtr &element);
    bool hasOperation() const { return m_monitor != nullptr; }
    // Whether the operation has had a drag step.
    bool isDragged() const { return m_dragged; }
    // One step of the operation: the element's area before and after is
    // repainted and the frame follows. False without an operation.
    bool drag(const CMouseEvent &event);
    // Records the operation's change (when it was dragged), lets it finish
    // and frames the new bounds. False without an operation.
    bool release();
    // Ends the edit: an operation cut short is taken back unrecorded, the
    // frame goes and the canvas's cursor is the tool's again.
    void end();
    // An editor changed `changed` from outside the mouse handling: the frame
    // moves to the bounds of `framed` (none: no frame), and the changed
    // element's area (stroked with `stroke` when given) is repainted.
    void elementUpdated(const XComponentPtr &changed, const GenericStrokePtr &stroke, const XComponentPtr &framed);
    // The cursor of the handle under the event's point over the element.
    void hover(const CMouseEvent &event, const XComponentPtr &element);

private:
    DrawAction &m_tool;
    XComponentPtr m_element;
    std::shared_ptr<FreeTransformMonitor> m_monitor;
    bool m_dragged = false;
    bool m_frameShown = false;
    QRect m_frame;
    ToolCursor m_cursorShown = ToolCursor::Arrow;
};
