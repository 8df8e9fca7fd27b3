#pragma once

#include "action/AutoScroll.h"
#include "action/DrawAction.h"
#include "action/ToolCursor.h"
#include "stroke/GenericStroke.h"
#include "util/GeneralPath.h"
#include "xcomponent/ShapeOrigin.h"

#include <QRect>
#include <QTransform>
#include <QString>

#include <memory>
#include <optional>

class ActionEditor;
class FreeTransformMonitor;
class XShape;

// The base of the tools that create one shape element by a press, a drag
// and a release. The press starts the element at the press point (with a
// start handle on the overlay), each drag lets the subclass compute the
// outline (buildDragStep), shown as an XOR preview on the overlay, and the
// release adds the element to the canvas's current layer with a creation
// record.
//
// With DrawAction::autoEditMode the new element then stays in edit mode:
// its hit bounds are framed with handles, the cursor tells the handle under
// the pointer, and a drag from a handle moves, resizes, rotates or skews the
// element (a FreeTransformMonitor), recorded on the release. A right press,
// a press away from the handles, a reset or another tool ends the edit.
class ActionToDrawNew : public DrawAction
{
    Q_OBJECT

public:
    // The margin of the view in which a drag scrolls the canvas.
    static constexpr int AUTO_SCROLL_BAND = AutoScroll::BAND;

    ~ActionToDrawNew() override;

    // Whether a right press while idle opens an element's context menu.
    virtual bool isContextMenuAllowed() const { return true; }
    // Adds the element to the canvas and records it; nothing without one.
    virtual void commitObject();

    // Scrolls the canvas when the document point (x, y) lies in the edge
    // band of the view and the drag moves outwards; true when it scrolled.
    bool autoScroll(float x, float y);
    // Null keeps the current stroke.
    void setRibbonStroke(const GenericStrokePtr &stroke);
    const GenericStrokePtr &getRibbonStroke() const { return ribbonStroke; }
    void setRibbonMode(bool on) { ribbonMode = on; }
    bool isRibbonMode() const { return ribbonMode; }
    bool isEditMode() const { return editMode; }
    bool isReady() const { return ready; }
    // The element being drawn or edited; null when idle.
    const std::shared_ptr<XShape> &getElement() const { return element; }
    // The message shown while a new element is edited.
    const QString &getEditHint() const { return editHint; }

    // Registers the option panel of createEditor under the tool's key when
    // none is registered yet, then activates.
    void activate(CanvasPanel *canvas, UndoManager *undoManager) override;
    void updateObject(const XComponentPtr &element, const GenericStrokePtr &stroke, const QVariant &extra,
                      const UndoAtomPtr &undoAtom) override;
    void resetAction() override;
    void deactivate() override;
    void finishAction() override;
    // One step of the drag: first button only; in edit mode the handle
    // operation drags the element; otherwise the canvas scrolls when the
    // pointer is at its edge and the shape of buildDragStep becomes the
    // element's outline, with its message on the message line.
    void mouseDragged(const CMouseEvent &event) override;
    void mouseMoved(const CMouseEvent &event) override;
    void mousePressed(const CMouseEvent &event) override;
    void mouseReleased(const CMouseEvent &event) override;

protected:
    // What one drag step shows: the outline relative to the press point,
    // what built it (general for ribbon areas and trails) and the text of
    // the message line.
    struct DragStep {
        GeneralPath shape;
        ShapeOrigin origin;
        QString message;
    };

    ActionToDrawNew();

    // The tool's option panel, made on the first activation; null (the
    // default) for a tool without one.
    virtual ActionEditor *createEditor() { return nullptr; }
    // The step for the pointer at (dx, dy) from the press point; none when
    // the step changes nothing (the preview stays as it is). Default: none.
    virtual std::optional<DragStep> buildDragStep(int dx, int dy);

    // The outline of a basic shape as a drag step shows it: the ribbon area
    // in ribbon mode (untagged), and with the tracer on the trail, to which
    // the shape is added when the tracer accepts the offset (dx, dy).
    DragStep basicShapeStep(const ShapeOrigin &basic, int dx, int dy);
    // In ribbon mode the ribbon area of shape, else shape.
    GeneralPath ribbonIfOn(const GeneralPath &shape) const;
    // Adds shape to the trail, unconnected; answers the trail.
    const GeneralPath &appendToTrail(const GeneralPath &shape);
    // widthLabel: w, heightLabel: h, both lengths in the current unit.
    static QString sizeText(const QString &widthLabel, const QString &heightLabel, double width, double height);

    // The classic stroke of ribbon mode at construction: width 9, square
    // caps, miter joins, limit 10.
    static GenericStrokePtr defaultRibbonStroke();
    // The area covered by the ribbon stroke along shape, non-zero.
    GeneralPath ribbonOutline(const GeneralPath &shape) const;
    // Toggles the element's page outline on the overlay.
    void toggleElementOutline();
    // Removes the previous preview (unless the canvas just scrolled, which
    // dropped it) and shows the element's new outline; sets lastX, lastY.
    // shape is relative to the press point; origin tells what built it.
    void showShape(const GeneralPath &shape, const ShapeOrigin &origin, float x, float y, bool scrolled);
    // The same with the element placed anew by `placement`.
    void showShape(const GeneralPath &shape, const ShapeOrigin &origin, const QTransform &placement, float x,
                   float y, bool scrolled);
    // In edit mode: a press on a handle of the element starts its handle
    // operation (true); elsewhere nothing starts (false).
    bool startHandleDrag(const CMouseEvent &event);
    // In edit mode with a handle operation: lets it drag the element,
    // repaints the element's area before and after the step and frames the
    // new bounds. False when there is no operation to drag.
    bool dragMonitor(const CMouseEvent &event);
    // Takes the element off the page with its area repainted, recorded as
    // a removal named `recordName` (nothing when it was not on the page).
    void takeElementOffPage(const QString &recordName);
    // The 6 x 6 handle at the press point, on the overlay.
    void toggleStartHandle();
    void removeStartHandle();
    // The frame with handles around the element's hit bounds.
    void showFrame();
    void eraseFrame();

    bool editMode = false;
    bool ribbonMode = false;
    bool ready = true;
    QString statusText;
    GenericStrokePtr ribbonStroke;
    int pressX = 0;
    int pressY = 0;
    float lastX = 0.0f;
    float lastY = 0.0f;
    GeneralPath tracePath;
    std::shared_ptr<XShape> element;
    std::shared_ptr<FreeTransformMonitor> monitor;
    QString editHint;
    float lastViewX = 0.0f;
    float lastViewY = 0.0f;

    // Overlay items the tool has put up and must take down itself.
    bool m_startHandleShown = false;
    bool m_frameShown = false;

private:
    // Records the handle operation's change, then lets it finish.
    void finishMonitor();
    // Puts the element back as it was at the press on a handle.
    void restoreStartState();

    bool m_previewShown = false;
    QRect m_frame;
    // Whether the handle operation has had a drag step.
    bool m_monitorDragged = false;
    // The cursor last set on the canvas in edit mode.
    ToolCursor m_cursorShown = ToolCursor::Arrow;
};
