#pragma once

#include <QPointer>
#include <QToolBar>

class CanvasInternalFrame;
class QAction;
class QComboBox;
class QMenu;
class QToolButton;

// The one controller of the per-document commands: a tool bar that the main
// window places above its document windows, bound to the working document
// window. Reached through getInstance; the application owner makes it on
// first use and destroys it before the QApplication.
//
// This holds the editor's document state: the working window, the Save
// button and the "Save..." item that show whether the document has unsaved
// changes, and the zoom box.
class CanvasEditor : public QToolBar
{
    Q_OBJECT

public:
    // The entries of the zoom box, in order.
    static const QStringList &zoomEntries();

    // The editor of the living application owner; null when there is none.
    static CanvasEditor *getInstance();

    ~CanvasEditor() override;

    // Binds the editor to the window (null unbinds it).
    void setWorkingCanvasFrame(CanvasInternalFrame *frame);
    // The bound window; null when none is bound or it is gone.
    CanvasInternalFrame *getWorkingCanvasFrame() const;
    // A window is bound and not closed.
    bool hasWorkingCanvas() const;

    // Sets the modified flag of the working canvas and enables the Save
    // button and the "Save..." item exactly when `flag` is true.
    void setDocumentModified(bool flag);
    // True while the Save button is disabled.
    bool isDocumentSaved() const;

    // Writes floor(factor x 100 + 0.5) and "%" into the zoom box, marked as
    // the editor's own writing so that the box's handler does not act.
    void setPercentZoom(float factor);
    bool isUpdatingZoomBox() const { return m_updatingZoomBox; }
    float getRequestedZoom() const { return m_requestedZoom; }

    // Saves the working project; true when it was saved. The project writer
    // is not part of the editor yet, so nothing is saved.
    bool saveProject();

    QToolButton *getSaveButton() const { return m_saveButton; }
    QAction *getSaveItem() const { return m_saveItem; }
    QComboBox *getZoomBox() const { return m_zoomBox; }
    QMenu *getFileMenu() const { return m_fileMenu; }

private:
    friend class ApplicationOwner;
    CanvasEditor();

    QPointer<CanvasInternalFrame> m_workingFrame;
    float m_requestedZoom = 1.0f;
    bool m_updatingZoomBox = false;
    QToolButton *m_saveButton = nullptr;
    QMenu *m_fileMenu = nullptr;
    QAction *m_saveItem = nullptr;
    QComboBox *m_zoomBox = nullptr;
};
