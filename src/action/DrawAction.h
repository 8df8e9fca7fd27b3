#pragma once

#include "gui/CMouseListener.h"
#include "gui/CMouseMotionListener.h"
#include "gui/configurer/ObjectEditNotifier.h"
#include "page/SlideModel.h"
#include "stroke/GenericStroke.h"
#include "xcomponent/XComponentPtr.h"
#include "xundo/UndoAtom.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <memory>

class CanvasPanel;
class CMouseEvent;
class DrawingConstraints;
class OrderPopupMenu;
class QMenu;
class UndoManager;
class XorOverlay;

// The base of every canvas tool. A tool is made once and lives for the whole
// run (the ActionRegistry holds it, the canvases it listens to keep it
// weakly). Activated on a canvas with the undo manager of the canvas's
// document window, it receives the canvas's mouse events until another tool
// takes over; meanwhile the message line shows its quick tip and the
// tool-option bar its option panel.
//
// The canvas is held weakly: a closed window's canvas goes away while the
// tool lives on, and the tool then has neither canvas nor undo manager.
//
// Every tool is the notifier of the property editors it gives an element
// to: their changes are repainted on its canvas and recorded with
// recordEdit. GUI thread only.
class DrawAction : public QObject,
                   public CMouseListener,
                   public CMouseMotionListener,
                   public ObjectEditNotifier,
                   public std::enable_shared_from_this<DrawAction>
{
    Q_OBJECT

public:
    // When true, a creating tool keeps each new object selected with its
    // handles after the release; when false it finishes at once.
    static bool autoEditMode;

    ~DrawAction() override;

    // The tool's key in the registry and in the tool bundles.
    virtual QString getActionName() const = 0;
    // The tool whose option panel is shown while this one is active.
    virtual DrawAction *getEditorOwner() = 0;
    // Abandons the operation in progress. Default: resetAction().
    virtual void cancelAction();
    // The user-visible tool name.
    virtual QString getDescription() const = 0;
    // Makes the tool work on the canvas with the undo manager: the message
    // line shows the tool's quick tip (empty when it has none), and the
    // option panel of the editor owner goes to the tool-option bar.
    virtual void activate(CanvasPanel *canvas, UndoManager *undoManager);
    // Refreshes the canvas after an element the tool holds was changed from
    // outside the mouse handling, and records the change. `extra` is not
    // used. Default: nothing.
    virtual void updateObject(const XComponentPtr &element, const GenericStrokePtr &stroke, const QVariant &extra,
                              const UndoAtomPtr &undoAtom);
    // Opens the context menu of the element next to the event's point,
    // upwards when it would come too close to the bottom of the screen.
    virtual void showContextMenu(const XComponentPtr &element, const CMouseEvent &event);
    // Replaces one element of the current page by the replacements, in the
    // old element's place: an "Edit XML" record over the change, which the
    // caller pushes. Null, and nothing changed, without replacements, without
    // an old element, or when the old element is not on the page.
    virtual UndoAtomPtr replaceObject(const XComponentPtr &oldElement, const XComponentList &replacements);
    // Ends the operation in progress; the tool is idle again. Default:
    // nothing.
    virtual void resetAction();
    // Another tool takes over: the operation in progress ends, the option
    // panel leaves the bar and the message line is emptied.
    virtual void deactivate();
    // Completes the operation in progress. Default: resetAction().
    virtual void finishAction();

    // The canvas events. Default: nothing.
    void mouseClicked(const CMouseEvent &event) override;
    void mouseDragged(const CMouseEvent &event) override;
    void mouseMoved(const CMouseEvent &event) override;
    void mousePressed(const CMouseEvent &event) override;
    void mouseReleased(const CMouseEvent &event) override;
    void mouseEntered(const CMouseEvent &event) override;
    void mouseExited(const CMouseEvent &event) override;

    // Repaints the canvas over the area united with the element's repaint
    // bounds (the whole canvas when neither is given), then records the
    // record, if any, as recordEdit does. Nothing is repainted without a
    // canvas.
    void objectEdited(const XComponentPtr &element, const std::optional<QRectF> &area,
                      const UndoAtomPtr &record) override;
    // The canvas's page; null without a canvas.
    std::shared_ptr<UndoObserver> getUndoAtomReceptor() override;

    // Records a change: the record goes on the undo list (the oldest beyond
    // the limit dropped), the redo list is cleared, the undo listeners are
    // told, then the canvas's state notifier is marked changed and notifies.
    // A null record is ignored.
    void recordEdit(const UndoAtomPtr &undoAtom);
    // The context menu of `element` when one is given; otherwise of the
    // topmost painted element under the event's point, locked elements
    // skipped unless includeLocked. False when no menu was opened.
    bool pickTopmost(const CMouseEvent &event, bool includeLocked, const XComponentPtr &element = nullptr);
    // Toggles a 6 x 6 handle square centred on (x, y) on the overlay: the
    // second call with the same point removes it.
    static void drawHandle(int x, int y, XorOverlay &graphics);
    static QColor handleColor();

    // The canvas's page; null while the tool has no canvas.
    SlideModelPtr getCurrentPage() const;
    // Null before the first activation and after the canvas went away.
    CanvasPanel *getCanvas() const;
    UndoManager *getUndoManager() const;
    DrawingConstraints &getConstraints() const { return m_constraints; }
    bool isConstraintActive() const { return m_constraintActive; }
    void setConstraintActive(bool active) { m_constraintActive = active; }
    // The context menu last opened, while it is open.
    OrderPopupMenu *getContextMenu() const;

    // The canvas is about to show another page: the operation in progress
    // ends.
    void pageSwitched();

protected:
    DrawAction();

    // True when the event's modifiers hold the first button (a release
    // still holds the released one).
    static bool isFirstButton(const CMouseEvent &event);
    // Takes (x, y) as the hover point unless it lies within `jitter` of
    // (hoverX, hoverY) along both axes; true when it was taken.
    static bool takeHoverPoint(int x, int y, int jitter, int &hoverX, int &hoverY);

    // Opens the menu on the canvas at the view position of the event's point
    // moved by (dx, dy) page units, ((x + xOffset + dx) x zoom, (y + yOffset +
    // dy) x zoom) cut to whole pixels; upwards by its own height when its
    // bottom would come within 30 pixels of the bottom of the screen.
    static void popupOnCanvas(QMenu &menu, CanvasPanel &canvas, const CMouseEvent &event, int dx, int dy);
    // The tool lets go of its canvas (and with it of the undo manager) until
    // the next activation.
    void forgetCanvas();

private:
    UndoManager *m_undoManager = nullptr;
    QPointer<CanvasPanel> m_canvas;
    DrawingConstraints &m_constraints;
    bool m_constraintActive = false;
    QPointer<OrderPopupMenu> m_contextMenu;
};
