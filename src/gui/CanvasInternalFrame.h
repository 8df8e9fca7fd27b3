#pragma once

#include "page/PresentationModel.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class CanvasFrameNotifier;
class CanvasMouseMotionListener;
class CanvasPanel;
class DrawAction;
class HorizontalRuler;
class QMenu;
class QScrollBar;
class QToolButton;
class StateChangeNotifier;
class UndoManager;
class VerticalRuler;

// The window of one open project inside the main window: the canvas on the
// project's current page in its centre, a horizontal ruler along the top and
// a vertical one along the left, two small nudge bars that pan the view
// endlessly, and three buttons (close, window list, centre page). It owns
// the project's undo manager and two notifiers; the closing notifier tells
// the main window, with the window, that it closes.
//
// A window ends in two steps: requestClose asks about unsaved changes and
// tells the closing observers, who call dispose. After dispose the window is
// closed (isClosed) and deletes itself later: holders keep QPointers.
class CanvasInternalFrame : public QWidget
{
    Q_OBJECT

public:
    // What a close request came to. CancelExiting stops a close and an exit
    // that closes several windows.
    enum class CloseResult { Closed, CancelExiting };
    // The reason a refused close reports: "cancel exiting".
    static QString cancelExitingText();

    // The side of the three buttons and the thickness of the rulers.
    static constexpr int BUTTON_SIDE = 17;
    static constexpr int ICON_SIDE = 15;
    // Page units one step of a nudge bar pans.
    static constexpr int NUDGE_STEP = 36;

    // The open windows and the current one, as the window-list button shows
    // them; the main window provides them.
    struct WindowList
    {
        QList<CanvasInternalFrame *> windows;
        CanvasInternalFrame *current = nullptr;
    };
    using WindowListProvider = std::function<WindowList()>;
    // Class-wide; without a provider the list holds this window alone.
    static void setWindowListProvider(WindowListProvider provider);

    // A window on the presentation's first page. A presentation that is
    // null or has no page is an error (std::invalid_argument).
    explicit CanvasInternalFrame(const PresentationModelPtr &presentation, QWidget *parent = nullptr);
    ~CanvasInternalFrame() override;

    // --- Getters --------------------------------------------------------------

    // Null after dispose.
    CanvasPanel *getCanvas() const;
    UndoManager *getUndoManager() const { return m_undoManager.get(); }
    // Null after dispose.
    const PresentationModelPtr &getPresentation() const { return m_presentation; }
    // The presentation's file; a null text when it has none.
    QString getPresentationFile() const;
    float getZoom() const;
    QColor getPageBackgroundColor() const;
    CanvasFrameNotifier &getClosingNotifier() const { return *m_closingNotifier; }
    CanvasFrameNotifier &getSecondNotifier() const { return *m_secondNotifier; }
    // The canvas's notifier; null after dispose.
    StateChangeNotifier *getStateNotifier() const;
    bool isGridVisible() const;
    bool isSnapToGrid() const;
    bool isPageAntialiased() const;
    bool isClosed() const { return m_closed; }
    // Whether the document holds changes not yet saved. The window keeps it
    // itself: the canvas notifier's mark is cleared by every notification, and
    // the editor's Save button shows only the window worked on.
    bool isDocumentModified() const { return m_documentModified; }
    void setDocumentModified(bool modified) { m_documentModified = modified; }
    const QString &getTitle() const { return m_title; }
    const QSize &getPageSize() const { return m_pageSize; }
    HorizontalRuler *getHorizontalRuler() const;
    VerticalRuler *getVerticalRuler() const;
    QScrollBar *getHNudge() const { return m_hNudge; }
    QScrollBar *getVNudge() const { return m_vNudge; }
    QToolButton *getCloseButton() const { return m_closeButton; }
    QToolButton *getWindowListButton() const { return m_windowListButton; }
    QToolButton *getCentrePageButton() const { return m_centrePageButton; }
    const std::shared_ptr<CanvasMouseMotionListener> &getPointerListener() const { return m_pointerListener; }

    // --- Setters --------------------------------------------------------------

    void setGridVisible(bool visible);
    void setGridSize(int size);
    void setSnapToGrid(bool snap);
    void setPageAntialiased(bool antialiased);
    // An invalid colour is ignored.
    void setPageBackgroundColor(const QColor &color);
    // A null text is ignored.
    void setPresentationFile(const QString &file);
    void setTitle(const QString &title) { m_title = title; }
    void repaintCanvas();

    // --- View -----------------------------------------------------------------

    // The canvas zoom (rulers, XOR stroke, elements), the title again from
    // the presentation, the window refreshed. A failure is reported on the
    // error stream and leaves the window usable.
    void setZoom(float zoom);
    // Stores the size, tells canvas and rulers, then setZoom with the
    // current zoom and fitWidth.
    void setPageSize(const QSize &size);
    // The zoom that fits the page's width (plus 72) into the parent's width
    // less 17, at most 1; offset (centred, 20).
    void fitWidth();
    // The zoom that fits the whole page (plus 72 each way) into the parent
    // less 17, at most 1 unless allowEnlarge; the page centred.
    void fitPage(bool allowEnlarge);
    // Centres the page at the current zoom, its top at least 20 down.
    void centrePage();
    // Lays the window out again after its canvas's view was scrolled from
    // elsewhere (a drag near the canvas's edge): the rulers take the new
    // offsets and the window repaints.
    void viewScrolled();
    // After the zoom went from oldZoom to newZoom: the view offset moves so
    // that the page point under the centre of the canvas stays there, the
    // rulers follow and the canvas repaints.
    void zoomChanged(float newZoom, float oldZoom);

    // --- Listeners ------------------------------------------------------------

    // Adds the pointer read-out to both canvas lists (once).
    void installPointerListener();
    void removePointerListener();
    // Empties both canvas lists.
    void clearCanvasListeners();
    // The window becomes current: the pointer read-out listens; a given tool
    // is deactivated, activated on this window's canvas and undo manager and
    // listens to the canvas; the thumbnail strip shows this presentation.
    void activate(DrawAction *tool = nullptr);

    // --- Closing --------------------------------------------------------------

    // Unless `force`, a document with unsaved changes asks "Save changes of
    // <name>?": Yes saves (a failed save refuses), No closes, Cancel or a box
    // closed without an answer refuses. Closing tells the closing observers.
    CloseResult requestClose(bool force);
    CloseResult close() { return requestClose(true); }
    // Closed for good: the canvas lists emptied, the edits that refer to the
    // shown page removed from the undo manager, the canvas released, the
    // presentation let go, then `disposed` emitted; the widget deletes
    // itself later.
    void dispose();

    // A menu with one check item per window, labelled with its title, the
    // current one checked; each item holds its window in the property
    // "frame". Choosing one emits windowChosen.
    QMenu *buildWindowMenu(const QList<CanvasInternalFrame *> &windows, CanvasInternalFrame *current,
                           QWidget *parent = nullptr);

signals:
    // A window was chosen in the window list.
    void windowChosen(CanvasInternalFrame *frame);
    // The window was disposed, whoever disposed it; it is closed already.
    void disposed(CanvasInternalFrame *frame);

private:
    void buildLayout();
    // Pans by the bar's change and, at either end, resets the bar silently.
    void nudged(QScrollBar *bar, int value, int &last, bool horizontal);
    void showWindowMenu();
    void activateTool(DrawAction &tool);
    // Both rulers take the canvas's zoom and offsets.
    void refreshRulers();
    void applyFit(float zoom, int offsetX, int offsetY);
    // The size the fit operations fit into: the parent's, else the window's.
    QSize fitArea() const;
    QString questionName() const;

    std::unique_ptr<CanvasFrameNotifier> m_closingNotifier;
    std::unique_ptr<CanvasFrameNotifier> m_secondNotifier;
    std::unique_ptr<UndoManager> m_undoManager;
    PresentationModelPtr m_presentation;
    QPointer<CanvasPanel> m_canvas;
    QPointer<HorizontalRuler> m_horizontalRuler;
    QPointer<VerticalRuler> m_verticalRuler;
    QSize m_pageSize;
    std::shared_ptr<CanvasMouseMotionListener> m_pointerListener;
    QString m_title;
    QScrollBar *m_hNudge = nullptr;
    QScrollBar *m_vNudge = nullptr;
    QToolButton *m_closeButton = nullptr;
    QToolButton *m_windowListButton = nullptr;
    QToolButton *m_centrePageButton = nullptr;
    int m_hNudgeLast = 1;
    int m_vNudgeLast = 1;
    bool m_nudging = false;
    bool m_closed = false;
    bool m_documentModified = false;
};
