#pragma once

#include "action/DrawAction.h"
#include "action/ToolCursor.h"
#include "xcomponent/XComponentPtr.h"
#include "xundo/UndoAtom.h"

#include <QRect>
#include <QString>

#include <functional>
#include <memory>

class XCompound;

// The base of the tools that change one object of the current page (move,
// duplicate, flip, rotate, scale and skew). While the pointer hovers, the
// topmost pickable object under it becomes the target and its bounds are
// framed; a left press starts a gesture on the target, the subclass's drag
// step changes it live with an outline preview, and the release records the
// whole gesture as one undo record. Any other press opens the object's
// context menu, whose closing resets the tool.
//
// With the recursive tracer on at the left press (repeat mode), the target
// is replaced on the page by a group that holds a copy of it, the drag steps
// add copies to the group, and the release records the exchange of the
// target for the group.
//
// A gesture that ends without a record (a release at the press point, a
// reset, another tool, a closed context menu) leaves the page as it was at
// the press.
//
// Previews and the hover frame are the canvas's remembered XOR outlines and
// frames. GUI thread only.
class ActionToTransform : public DrawAction
{
    Q_OBJECT

public:
    // The pointer has to move further than this, in either axis, before a
    // hover picks again.
    static constexpr int HOVER_JITTER = 3;
    // The side of the square that marks a gesture's fixed point.
    static constexpr int MARKER_SIDE = 8;

    ~ActionToTransform() override;

    // Whether picking passes over the object. Default: false.
    virtual bool skipsObject(const XComponentPtr &object) const;
    // The cursor over (x, y) for a target with the bounds. Default: the move
    // cursor. The rotate and scale tools tell the corner, the flips show
    // their own.
    virtual ToolCursor cursorFor(const QRect &bounds, int x, int y) const;

    // The topmost object of the paint list under (x, y) that may become the
    // target, locked ones only with includeLocked; never the current target.
    // While there is a target, an object under a point inside the target's
    // bounds is taken only when it lies wholly inside those bounds. Taking
    // an object while there is a target drops the canvas's frames and
    // outlines. Null when none.
    XComponentPtr pickTarget(int x, int y, bool includeLocked);
    // The context menu for a non-left press: of the target when the pointer
    // is inside its bounds (outside them the tool is reset instead), else of
    // the topmost object under the pointer, locked ones included.
    void showObjectMenu(const CMouseEvent &event);
    // Scrolls the canvas when the page point (x, y) lies in the edge band of
    // the view and the drag moves outwards; true when it scrolled.
    bool autoScroll(float x, float y);

    // The frames and outlines are dropped, the cursor is the default one,
    // the document window is laid out again after a scrolling drag, an
    // unrecorded gesture is taken back, and the tool forgets its target.
    void resetAction() override;
    // The target's area is repainted, then the base's deactivation (which
    // resets the tool).
    void deactivate() override;
    // The hover: picks the target and frames it, and sets the cursor.
    void mouseMoved(const CMouseEvent &event) override;
    // A left press on the target starts a gesture; another press opens the
    // context menu.
    void mousePressed(const CMouseEvent &event) override;
    // Records the gesture, named by getDescription(), and resets the tool; a
    // release at the press point records nothing.
    void mouseReleased(const CMouseEvent &event) override;

    const XComponentPtr &getTarget() const { return target; }
    const XComponentPtr &getSnapshot() const { return snapshot; }
    const std::shared_ptr<XCompound> &getRepeatGroup() const { return repeatGroup; }
    bool isPressed() const { return pressed; }
    bool isScrolled() const { return scrolled; }

protected:
    ActionToTransform();

    // The record of the gesture: in repeat mode the exchange of the target
    // for the repeat group, else the transform record from the snapshot to
    // the target (for a group one per member). The rotate, scale and skew
    // tools take it as it is.
    virtual UndoAtomPtr transformAtomFor();
    // Takes back what an unrecorded gesture changed: in repeat mode the
    // group leaves the page and the target comes back at its index, else
    // the target gets the snapshot's transform again when a step changed it.
    // The duplicate tool removes its duplicate instead.
    virtual void abandonGesture();

    // Stores the press point (also as floats and as the view position).
    void storePressPoint(const CMouseEvent &event);
    // Starts a gesture on the target: the repeat group in repeat mode, the
    // snapshot otherwise; pressed becomes true.
    void startGesture();
    // One step that moves the element by the pointer's offset since the
    // last step: the previous preview erased (when previewShown), the
    // element translated, its area repainted before and after, its outline
    // shown as the new preview; lastX, lastY become (x, y).
    void translateStep(XComponent &element, int x, int y, bool previewShown);
    // One step that changes the target: its area before and after the
    // change is repainted, and nothing more, and its outline becomes the
    // preview.
    void changeTarget(const std::function<void(XComponent &)> &change);
    // Puts a copy into the repeat group, on top or at the bottom, and
    // repaints the group's area before and after.
    void addToRepeatGroup(const XComponentPtr &copy, bool atBottom = false);
    // Shows the element's page outline as the preview.
    void drawPreview(XComponent &element);
    // Shows the outline of the MARKER_SIDE square centred on (x, y).
    void drawMarker(double x, double y);
    void erasePreview();
    // Repaints the page area on the canvas.
    void repaintBounds(const QRect &bounds);
    // Sets the cursor unless it is shown already.
    void showCursor(ToolCursor cursor);

    bool pressed = false;
    bool scrolled = false;
    // Whether a drag step has changed the target since the press.
    bool targetChanged = false;
    XComponentPtr target;
    XComponentPtr snapshot;
    int hoverX = 0;
    int hoverY = 0;
    int pressX = 0;
    int pressY = 0;
    int lastX = 0;
    int lastY = 0;
    float lastXf = 0.0f;
    float lastYf = 0.0f;
    // The live text of the message line, rebuilt on every step.
    QString status;
    std::shared_ptr<XCompound> repeatGroup;
    float lastScreenX = 0.0f;
    float lastScreenY = 0.0f;

private:
    // The cursor last set on the canvas.
    ToolCursor m_cursorShown = ToolCursor::Arrow;
};
