#pragma once

#include "fileIO/PreparedSave.h"
#include "page/PresentationModel.h"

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

    // "Save...": writeProject with the working presentation. A success
    // clears the modified flag and disables Save and "Save..."; otherwise
    // the message line shows "Project was not saved.". True when saved.
    bool saveProject();
    // "Save a Copy As...": as saveProject through writeProjectCopy.
    bool saveProjectCopyAs();
    // The save's body: the presentation's own file, or for a new project
    // the file chosen in "Save File..." (cancel: false), renamed by
    // projectTargetFor, then written by a SavePrsnThread.
    bool writeProject(const PresentationModelPtr &presentation);
    // As writeProject, always with a chosen file.
    bool writeProjectCopy(const PresentationModelPtr &presentation);
    // GUI thread, for SavePrsnThread: shows "Saving file in progress..." and
    // the path in the message line and prepares the presentation's bytes as
    // a plain document, or as a project archive, to be written to the file;
    // a success will show "File successfully saved to..." and the path.
    PreparedSave writePlainDocument(const QString &file, const PresentationModel &presentation);
    PreparedSave writeArchive(const QString &file, const PresentationModel &presentation);
    // A file that is neither zdq nor zdqa is never overwritten: its whole
    // name + ".zdqa", else + ".1.zdqa", ".2.zdqa" ..., the first that is
    // not taken. A zdq or zdqa file stays.
    static QString projectTargetFor(const QString &file);

    QToolButton *getSaveButton() const { return m_saveButton; }
    QAction *getSaveItem() const { return m_saveItem; }
    QComboBox *getZoomBox() const { return m_zoomBox; }
    QMenu *getFileMenu() const { return m_fileMenu; }

private:
    friend class ApplicationOwner;
    CanvasEditor();

    // Writes the presentation to the target behind the progress dialog.
    bool saveTo(const QString &target, const PresentationModelPtr &presentation);
    // What both save commands do with their outcome.
    bool finishSaveCommand(bool saved);
    // The file of "Save File..."; null when none was chosen.
    QString chooseSaveFile();

    QPointer<CanvasInternalFrame> m_workingFrame;
    float m_requestedZoom = 1.0f;
    bool m_updatingZoomBox = false;
    QToolButton *m_saveButton = nullptr;
    QMenu *m_fileMenu = nullptr;
    QAction *m_saveItem = nullptr;
    QComboBox *m_zoomBox = nullptr;
};
