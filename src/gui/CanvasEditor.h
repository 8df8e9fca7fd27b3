#pragma once

#include "export/PrintAttributes.h"
#include "fileIO/PreparedSave.h"
#include "page/PresentationModel.h"

#include <QList>
#include <QMenu>
#include <QPointer>
#include <QSize>
#include <QToolBar>

#include <functional>
#include <memory>

class CanvasChangingObserver;
class CanvasInternalFrame;
class CanvasPanel;
class GridSizePopup;
class QAction;
class QComboBox;
class QMimeData;
class QToolButton;
class UndoManager;
class UndoRedoListener;

// The one controller of the per-document commands: a tool bar that the main
// window places above its document windows, and the File, Edit and Tool
// menus whose items the main window puts into its own menus. It works on the
// working document window; the application owner makes it on first use and
// destroys it before the QApplication.
//
// A menu item and its tool-bar button are separate controls (texts, initial
// states and enabling rules differ) that call the same command. Every
// command does nothing while no open window is bound (hasWorkingCanvas).
// GUI thread only.
class CanvasEditor : public QToolBar
{
    Q_OBJECT

public:
    // The entries of the zoom box, in order.
    static const QStringList &zoomEntries();
    // Whether the program runs on linux (the kernel type, ignoring case).
    static bool runsOnLinux();

    // The editor of the living application owner; null when there is none.
    static CanvasEditor *getInstance();
    // The editor while it works on an open window; null otherwise.
    static CanvasEditor *getCurrentEditor();

    ~CanvasEditor() override;

    // --- Binding ----------------------------------------------------------------

    // Binds the editor to the window. An open window turns the tool bar and
    // the menu entries on, gets the editor's listeners, enables the save,
    // export and print entries and sets the undo labels, the grid, snap and
    // anti-aliasing toggles and the zoom box from its state. Null or a
    // closed window unbinds the editor: with no document to act on, the tool
    // bar and every menu entry are off, the Save, Save-a-copy, Undo and Redo
    // buttons back in their first states and the undo labels name no edit.
    void setWorkingCanvasFrame(CanvasInternalFrame *frame);
    // The bound window; null when none is bound or it is gone.
    CanvasInternalFrame *getWorkingCanvasFrame() const;
    // A window is bound and not closed.
    bool hasWorkingCanvas() const;
    // The canvas and undo manager of the working window; null without one.
    CanvasPanel *getWorkingCanvas() const;
    UndoManager *getWorkingUndoManager() const;

    // --- Document state ---------------------------------------------------------

    // Sets the modified flag of the working canvas and enables the Save
    // button and the "Save..." item exactly when `flag` is true.
    void setDocumentModified(bool flag);
    // True while the Save button is disabled (its own state, whatever the
    // tool bar's).
    bool isDocumentSaved() const;
    const std::shared_ptr<CanvasChangingObserver> &getCanvasChangingObserver() const
    {
        return m_canvasChangingObserver;
    }
    // What a change of the canvas does: the save, export and print entries
    // are enabled.
    void notifyCanvasChanged();
    // With a working canvas: the Save, Save-a-copy and preview buttons are
    // enabled.
    void updateSaveExportPrintButton();
    // With a working canvas: "Save...", "Save a Copy As...", "Export" and
    // "Print" are enabled.
    void updateSaveExportPrintMenuItem();
    // The Undo and Redo button tooltips take the manager's labels; each
    // button is enabled exactly while its list is not empty. Null is ignored.
    void updateUndoRedoButtons(UndoManager *undoManager);
    // The same for the texts and states of the "Undo" and "Redo" items.
    void updateUndoRedoMenuItems(UndoManager *undoManager);

    // Hides QWidget::setEnabled: the tool bar takes the flag (repainted and
    // laid out again when it changes), then every item of the three menus.
    void setEnabled(bool flag);
    // Only the items of the three menus.
    void setMenuItemsEnabled(bool flag);

    // The tool bar's preferred size.
    QSize sizeHint() const override;

    // --- Zoom box ---------------------------------------------------------------

    // Writes floor(factor x 100 + 0.5) and "%" into the zoom box, marked as
    // the editor's own writing so that the box's handler does not act.
    void setPercentZoom(float factor);
    bool isUpdatingZoomBox() const { return m_updatingZoomBox; }
    float getRequestedZoom() const { return m_requestedZoom; }

    // --- Saving -----------------------------------------------------------------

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

    // --- Menus for the main window ----------------------------------------------

    // Each adds every entry of the editor's menu, in order, to `menu`. The
    // entries are shared: they stand in both menus.
    void addFileMenuItemsTo(QMenu *menu) const;
    void addEditMenuItemsTo(QMenu *menu) const;
    void addToolMenuItemsTo(QMenu *menu) const;

    // --- Commands ---------------------------------------------------------------

    // Undoes or redoes the working window's last edit: the current tool
    // abandons its operation first (a failure there is ignored); the save,
    // export and print entries are enabled afterwards.
    void undoLastEdit();
    void redoLastEdit();
    // Disposes every record of both lists.
    void purgeUndoQueue();

    // Pastes the clipboard's contents onto the current layer: plain text
    // first, then an image through the paste-image dialog, then an element
    // of the program's own MIME type. Contents that cannot be read in the
    // program's type are read as plain text; when nothing can be read the
    // platform beeps and nothing is pasted.
    void pasteFromClipboard();
    // The image branch of the paste: false when the contents hold no image
    // or the dialog was cancelled. An image too large to paste is refused
    // with a message, and counts as handled.
    bool pasteImage(const QMimeData &contents);
    // The text branch: the elements of the text read as a document
    // fragment, or else a text element holding it, given ids unique in the
    // presentation and moved by the paste offset; one "Paste" record.
    void pasteText(const QString &text);
    // The current tool lets go, then every element of the active layer
    // leaves the page under one "Clear All" record.
    void clearAll();
    // Locks or unlocks every layer and element of the page; not recorded.
    void lockAllObjects(bool flag);
    // The metadata dialog; once confirmed, the document counts as modified.
    void editMetaData();

    // The exports of the working window's presentation. Each asks for its
    // options, then for the file (a cancelled chooser says so in the message
    // line, a cancelled options dialog says nothing), records the file's
    // folder as the document folder and runs its writer behind a modal
    // progress dialog. Nothing happens without a working window.
    //
    // The SVG slide show in the browser (BrowserLauncher).
    void previewSvgSlideShow();
    // The SVG slide show (plain or compressed) with its HTML start page.
    void exportSvgSlideShow();
    // The HTML slide show, by the writer DhtmlSlideShowExport gives.
    void exportDhtmlSlideShow();
    // Every page as one frame of an animated GIF.
    void exportAnimatedGif();
    // Every page as an image file of its own; `suffix`: "png", "jpg" or
    // "gif".
    void exportAllPages(const QString &suffix);
    // The current page as an image ("jpg", "tiff", "bmp", "gif", "png") or
    // as SVG ("svgz", "svg"), at scale 1 unless its options dialog says
    // otherwise.
    void exportCurrentPageAsBitmap();
    void exportCurrentPageAsSvg();
    // The steps the commands share: every page of the presentation beside
    // the chosen file (PageExportHelper), and one page into the chosen file
    // (PageExportThread).
    void exportPages(const PresentationModelPtr &presentation, const QStringList &extensions, float sx, float sy);
    void exportCurrentPage(const SlideModelPtr &page, const QStringList &extensions, float sx, float sy);

    // Printing the working window's presentation. The attributes of a book
    // are the print path's (its first page's standard medium and
    // orientation). printPages prints on a thread of its own after the
    // print dialog; printToPostScript asks for the file and writes it;
    // printPreview shows the presentation's pages, or the given book, in
    // the modal "Print Preview" dialog of the main window. Nothing happens
    // without a working window.
    static PrintAttributes buildPrintAttributes(const PrintBook &book);
    void printPreview();
    void printPreview(const PrintBook &book);
    void printToPostScript();
    void printPages();

    // View commands on the working canvas. The grid, guide and
    // anti-aliasing items' texts name what their next choice does; the
    // toggles and the check items follow the canvas. Showing the grid opens
    // the grid-size popup 20 left of and 30 below the grid toggle's corner.
    // The two display aids copy their item into the canvas.
    void showLayerInformation(bool show);
    void showLockStatus(bool show);
    void toggleAntiAliasing();
    void toggleGrid();
    void snapToGridFromItem(bool snap);
    void toggleGuidesVisible();
    void snapToGuides(bool snap);
    void toggleGuidesBehind();
    void clearGuides();
    void gridFromToggle();
    void snapFromToggle();
    void antiAliasingFromToggle();
    // The user chose or typed an entry of the zoom box: "Fit Page" and
    // "Fit Width" fit the window; any other text asks for a factor
    // (ZoomText::factorOf), which becomes the requested zoom and, when it
    // differs from the canvas zoom, the window's zoom around the centre of
    // the canvas. The box then shows the canvas zoom (ZoomText::percentText).
    void zoomFromBox();

    // Shows the export popup below the export button with the three entries
    // of "Deploy slide show"; they return there when it closes.
    void showExportPopup();

    // --- Components -------------------------------------------------------------

    QMenu *getFileMenu() const { return m_fileMenu; }
    QMenu *getEditMenu() const { return m_editMenu; }
    QMenu *getToolMenu() const { return m_toolMenu; }
    QMenu *getDeployMenu() const { return m_deployMenu; }
    QMenu *getExportMenu() const { return m_exportMenu; }
    QMenu *getExportAllMenu() const { return m_exportAllMenu; }
    // The entries of the three menus, taken once when they were filled.
    const QList<QAction *> &getFileMenuItems() const { return m_fileMenuItems; }
    const QList<QAction *> &getEditMenuItems() const { return m_editMenuItems; }
    const QList<QAction *> &getToolMenuItems() const { return m_toolMenuItems; }
    // "SVG slide show", "HTML slide show", "Animated GIF show".
    const QList<QAction *> &getDeployItems() const { return m_deployItems; }
    // The export popup while it is open or until it is deleted; null before.
    QMenu *getExportPopup() const { return m_exportPopup.data(); }
    GridSizePopup *getGridSizePopup() const { return m_gridSizePopup; }
    int getPasteCounter() const { return m_pasteCounter; }

    QAction *getSaveItem() const { return m_saveItem; }
    QAction *getSaveCopyItem() const { return m_saveCopyItem; }
    QAction *getPreviewItem() const { return m_previewItem; }
    QAction *getPrintPreviewItem() const { return m_printPreviewItem; }
    QAction *getPrintToPostScriptItem() const { return m_printToPostScriptItem; }
    QAction *getPrintItem() const { return m_printItem; }
    QAction *getUndoItem() const { return m_undoItem; }
    QAction *getRedoItem() const { return m_redoItem; }
    QAction *getPurgeItem() const { return m_purgeItem; }
    QAction *getPasteItem() const { return m_pasteItem; }
    QAction *getClearAllItem() const { return m_clearAllItem; }
    QAction *getMetaDataItem() const { return m_metaDataItem; }
    QAction *getShowLayerInfoItem() const { return m_showLayerInfoItem; }
    QAction *getShowLockStatusItem() const { return m_showLockStatusItem; }
    QAction *getLockAllItem() const { return m_lockAllItem; }
    QAction *getUnlockAllItem() const { return m_unlockAllItem; }
    QAction *getAntiAliasingItem() const { return m_antiAliasingItem; }
    QAction *getShowGridItem() const { return m_showGridItem; }
    QAction *getSnapToGridItem() const { return m_snapToGridItem; }
    QAction *getHideGuidesItem() const { return m_hideGuidesItem; }
    QAction *getSnapToGuidesItem() const { return m_snapToGuidesItem; }
    QAction *getGuidesBackItem() const { return m_guidesBackItem; }
    QAction *getClearGuidesItem() const { return m_clearGuidesItem; }

    QToolButton *getSaveButton() const { return m_saveButton; }
    QToolButton *getSaveCopyButton() const { return m_saveCopyButton; }
    QToolButton *getPreviewButton() const { return m_previewButton; }
    QToolButton *getExportButton() const { return m_exportButton; }
    QToolButton *getPrintPreviewButton() const { return m_printPreviewButton; }
    QToolButton *getPrintButton() const { return m_printButton; }
    QToolButton *getUndoButton() const { return m_undoButton; }
    QToolButton *getRedoButton() const { return m_redoButton; }
    QToolButton *getPasteButton() const { return m_pasteButton; }
    QToolButton *getClearAllButton() const { return m_clearAllButton; }
    QToolButton *getGridToggle() const { return m_gridToggle; }
    QToolButton *getSnapToggle() const { return m_snapToggle; }
    QToolButton *getAntiAliasingToggle() const { return m_antiAliasingToggle; }
    QToolButton *getAutoEditToggle() const { return m_autoEditToggle; }
    QComboBox *getZoomBox() const { return m_zoomBox; }

private:
    friend class ApplicationOwner;
    CanvasEditor();

    // Writes the presentation to the target behind the progress dialog.
    bool saveTo(const QString &target, const PresentationModelPtr &presentation);
    // What both save commands do with their outcome.
    bool finishSaveCommand(bool saved);
    // The file of "Save File..."; null when none was chosen.
    QString chooseSaveFile();
    void buildFileMenu();
    void buildEditMenu();
    void buildToolMenu();
    void buildToolBar();
    // A menu item calling `command`; an icon name picks
    // ":/icons/mainFrame/<name>.png".
    QAction *addItem(QMenu *menu, const QString &text, const QString &icon, const std::function<void()> &command);
    QAction *addCheckItem(QMenu *menu, const QString &text, bool checked, const std::function<void(bool)> &command);
    QToolButton *addButton(const QString &icon, const QString &toolTip, const std::function<void()> &command);
    // A checkable button with the shared border while selected and
    // `unselectedBorder` while not.
    QToolButton *addToggle(const QString &icon, const QString &toolTip, const std::function<void()> &command,
                           const QString &unselectedBorder);
    void addToolBarSeparator();
    // Runs a command at its boundary: a failure is reported and goes no
    // further.
    void runCommand(const std::function<void()> &command);
    void restoreDeployItems();
    // The state without a working canvas (see setWorkingCanvasFrame).
    void showNoDocument();
    void gridSizeChanged(int gridSize);
    // The view commands' share: the toggles, check items and the texts that
    // name each view command's next action, from the canvas; the grid-size
    // popup at the grid toggle; the zoom box written as the editor's own.
    void showViewSettings(const CanvasPanel &canvas);
    void showGridSizePopup();
    void writeZoomBox(const QString &text);
    // The tool whose options are shown abandons its operation; a failure
    // there is ignored.
    static void cancelCurrentTool();
    // One paste done: the counter runs 0 to 16, then starts again.
    void advancePasteCounter();

    QPointer<CanvasInternalFrame> m_workingFrame;
    float m_requestedZoom = 1.0f;
    bool m_updatingZoomBox = false;
    int m_pasteCounter = 0;
    GridSizePopup *m_gridSizePopup = nullptr;
    std::shared_ptr<CanvasChangingObserver> m_canvasChangingObserver;
    std::shared_ptr<UndoRedoListener> m_undoRedoListener;
    QList<QAction *> m_fileMenuItems;
    QList<QAction *> m_editMenuItems;
    QList<QAction *> m_toolMenuItems;
    QList<QAction *> m_deployItems;
    QPointer<QMenu> m_exportPopup;

    QMenu *m_fileMenu = nullptr;
    QMenu *m_deployMenu = nullptr;
    QMenu *m_exportMenu = nullptr;
    QMenu *m_exportAllMenu = nullptr;
    QMenu *m_editMenu = nullptr;
    QMenu *m_toolMenu = nullptr;

    QAction *m_saveItem = nullptr;
    QAction *m_saveCopyItem = nullptr;
    QAction *m_previewItem = nullptr;
    QAction *m_printPreviewItem = nullptr;
    QAction *m_printToPostScriptItem = nullptr;
    QAction *m_printItem = nullptr;
    QAction *m_undoItem = nullptr;
    QAction *m_redoItem = nullptr;
    QAction *m_purgeItem = nullptr;
    QAction *m_pasteItem = nullptr;
    QAction *m_clearAllItem = nullptr;
    QAction *m_metaDataItem = nullptr;
    QAction *m_showLayerInfoItem = nullptr;
    QAction *m_showLockStatusItem = nullptr;
    QAction *m_lockAllItem = nullptr;
    QAction *m_unlockAllItem = nullptr;
    QAction *m_antiAliasingItem = nullptr;
    QAction *m_showGridItem = nullptr;
    QAction *m_snapToGridItem = nullptr;
    QAction *m_hideGuidesItem = nullptr;
    QAction *m_snapToGuidesItem = nullptr;
    QAction *m_guidesBackItem = nullptr;
    QAction *m_clearGuidesItem = nullptr;

    QToolButton *m_saveButton = nullptr;
    QToolButton *m_saveCopyButton = nullptr;
    QToolButton *m_previewButton = nullptr;
    QToolButton *m_exportButton = nullptr;
    QToolButton *m_printPreviewButton = nullptr;
    QToolButton *m_printButton = nullptr;
    QToolButton *m_undoButton = nullptr;
    QToolButton *m_redoButton = nullptr;
    QToolButton *m_pasteButton = nullptr;
    QToolButton *m_clearAllButton = nullptr;
    QToolButton *m_gridToggle = nullptr;
    QToolButton *m_snapToggle = nullptr;
    QToolButton *m_antiAliasingToggle = nullptr;
    QToolButton *m_autoEditToggle = nullptr;
    QComboBox *m_zoomBox = nullptr;
};
