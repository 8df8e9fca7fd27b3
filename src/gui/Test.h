#pragma once

#include "gui/ActiveTool.h"
#include "gui/CanvasInternalFrame.h"
#include "gui/ShellPanel.h"
#include "gui/ToolOptionBar.h"
#include "gui/ToolPaletteListener.h"
#include "gui/XCollectionPanel.h"
#include "fileIO/DocumentFileReader.h"
#include "page/PresentationModel.h"

#include <QDialog>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class CanvasEditor;
class CanvasFrameObserver;
class LibraryPickerPanel;
class MessageUnitPopup;
class PaletteScrollArea;
class RecentFileHistory;
class StatusMessageSink;
class QAbstractButton;
class QAction;
class QComboBox;
class QMenu;
class QScrollArea;
class QTabWidget;
class QToolBar;
class QToolButton;
class ShellLabel;
class SlideControlPanel;

// The program's one main window: menus, the project tool bar and the
// canvas editor's tool bar at the top, the tool palette on the left, the
// working document window in the centre, pages and library on the right and
// the message bar at the bottom. It keeps the open document windows, of
// which exactly one, the working one, is shown; the others stay hidden.
// It is the owner of the program's dialogs (mainFrame). GUI thread only.
class Test : public QMainWindow, public ToolPaletteListener
{
    Q_OBJECT

public:
    // What the exit does besides closing the windows; tests replace them.
    struct ExitSteps
    {
        std::function<void()> saveHistory;
        std::function<void()> deleteTempFolders;
        std::function<void(int)> quit;
    };
    // Class-wide; the default quits the application and does nothing else.
    static void setExitSteps(ExitSteps steps);
    static void resetExitSteps();
    // Class-wide; null brings back the tool registry.
    static void setToolActivator(ActiveTool::Activator activator);

    // The main window while it lives; cleared at exit.
    static Test *mainFrame();

    // Builds and shows the window; with `blankProject` it starts a blank
    // project.
    explicit Test(bool blankProject);
    ~Test() override;

    // --- Document windows -----------------------------------------------------

    // Adds a new window and makes it the working one.
    void addCanvasFrame(CanvasInternalFrame *frame);
    // Shows the window and makes it the target of the tools and the editor.
    void setWorkingCanvasFrame(CanvasInternalFrame *frame);
    // Forgets a closed window and shows the one added last.
    void removeCanvasFrame(CanvasInternalFrame *frame);
    // The working window; it may be closed (test isClosed) or gone.
    CanvasInternalFrame *getWorkingCanvasFrame() const { return m_workingCanvasFrame.data(); }
    QList<CanvasInternalFrame *> getCanvasList() const;
    const std::shared_ptr<ActiveTool> &getActiveTool() const { return m_activeTool; }

    // --- Commands -------------------------------------------------------------

    // Activates the tool under the key on the working window (the palette's
    // buttons carry the key).
    void actionPerformed(const QString &key);
    // The palette's buttons.
    void actionPerformed(const QString &toolKey, QAbstractButton *source) override;
    // A new project after the setup dialog; null when it was cancelled.
    PresentationModelPtr newProject();
    // Opens the document at the path: a missing file, a folder and a file
    // open in a window already are told and change nothing; otherwise the
    // file is read on a worker behind the progress dialog "Reading in
    // progress...", and the result is shown here: a new window, the pages
    // appended to the working project, or the failure. Unless
    // `keepModifiedState`, a new window starts unmodified.
    void openFile(const QString &path, bool keepModifiedState);
    // As openFile, behind a progress dialog of the given title.
    void openFile(const QString &path, bool keepModifiedState, const QString &progressTitle);
    // Every path given to openFile, in order.
    const QStringList &getOpenRequests() const { return m_openRequests; }
    // The text of the message that openFile's checks give for the path, or
    // a null text when the path may be read.
    QString checkOpenable(const QString &path) const;
    // The GUI half of a reading: the failure told, or the path recorded and
    // the presentation shown (appended when the user answers so). Answers
    // the presentation when it went into a new window.
    PresentationModelPtr showReadResult(const DocumentFileReader::Result &result, bool keepModifiedState);
    // The end of every reading: the collected warnings shown with this
    // window as owner, then emptied.
    void finishReading();
    // The "Recent files" item of the path.
    void openRecentFile(const QString &path);
    RecentFileHistory *getFileHistory() const { return m_fileHistory; }
    // The progress dialog of the open or import work running now, null when
    // none (FileCommandRunner records and clears it).
    QDialog *getProgressDialog() const { return m_progressDialog.data(); }
    void setProgressDialog(QDialog *dialog) { m_progressDialog = dialog; }
    // --- Imports, Render XML, help and About --------------------------------
    // "Import bitmap image as slide": the shared image chooser; the pages of
    // the chosen file read on a worker, then importImageAsSlide.
    void importBitmap();
    // The GUI half of the bitmap import: the pages go into the project the
    // page strip shows (those it lacks appended with their thumbnails, the
    // first selected), or into a new window of their own whose file is the
    // imported file. No page, or a failure, is told and changes nothing.
    void importImageAsSlide(const QString &file, const SlideModelList &pages);
    // "Import folder of files": the folder chooser "Open folder"; every
    // graphic file of the chosen folder, by name, read on a worker into the
    // pages of one new window; the warnings of the files shown after.
    void importFolder();
    // The folder the last folder chooser showed; null before the first.
    const QString &getLastTimeImportFolder() const { return m_lastTimeImportFolder; }
    // "Render XML": the XSLT dialog; its result opened as openFile opens a
    // file, here on the GUI thread.
    void renderXml();
    // "View Quick Reference": doc/QuickReference.htm of the program's folder
    // in the browser.
    void showQuickReference();
    // "Stellarc online": the web address in the browser.
    void openWebSite();
    // The address "Stellarc online" opens; the item is enabled exactly
    // while it is not empty.
    void setWebAddress(const QString &address);
    const QString &getWebAddress() const { return m_webAddress; }
    // "About Stellarc": the About dialog, modal, destroyed after.
    void showAboutDialog();
    QAction *getImportFolderItem() const { return m_importFolder; }
    QAction *getImportBitmapItem() const { return m_importBitmap; }
    QAction *getRenderXmlItem() const { return m_renderXml; }
    QAction *getQuickReferenceItem() const { return m_showHelp; }
    QAction *getAboutItem() const { return m_about; }
    QAction *getOnlineItem() const { return m_online; }

    // Fills "View task" with one check item per window.
    void rebuildTaskMenu();
    // Closes the windows one after the other, as long as none refuses.
    void closeAll();
    // Closes every window (asking about unsaved work) and ends the program;
    // false when a window refused and the program goes on.
    bool exitApplication();
    // The unit combo's choice.
    void setMessageUnit(int index);
    // The unit hint of each combo entry: pixel, inch, point, cm.
    static QString unitHint(int comboIndex);
    static int unitOfComboIndex(int comboIndex);
    void showMessageUnitPopup(const QPoint &position);

    void toggleToolsDocking();
    void undockTools();
    void dockTools();
    bool isToolsUndocked() const { return m_toolsUndocked; }
    QDialog *getToolDialog() const { return m_toolDialog.data(); }

    // --- Components -----------------------------------------------------------

    QWidget *getTopPanel() const { return m_topPanel; }
    QWidget *getCommandPanel() const { return m_commandPanel; }
    ToolOptionBar *getIndicatorPanel() const { return m_indicatorPanel; }
    QWidget *getOptionCorner() const { return m_optionCorner; }
    QWidget *getPaletteColumn() const { return m_paletteColumn; }
    // The palette column's scroll area, which holds the palette while the
    // tools are docked.
    QScrollArea *getPaletteScrollArea() const;
    XCollectionPanel *getToolPalette() const { return m_toolPalette.data(); }
    ShellPanel *getMainPanel() const { return m_mainPanel; }
    ShellPanel *getSidePanel() const { return m_sidePanel; }
    QTabWidget *getSideTabs() const { return m_sideTabs; }
    SlideControlPanel *getSlideControlPanel() const { return m_slideControlPanel; }
    QWidget *getLibraryPanel() const { return m_libraryPanel; }
    ShellPanel *getStatusColumn() const { return m_statusColumn; }
    ShellPanel *getMessageBar() const { return m_messageBar; }
    ShellLabel *getBriefMessageLabel() const { return m_briefMessageLabel; }
    ShellLabel *getCoordinateLabel() const { return m_coordinateLabel; }
    QComboBox *getUnitCombo() const { return m_unitCombo; }
    QToolBar *getProjectToolBar() const { return m_projectToolBar; }
    QList<QToolButton *> getProjectButtons() const { return m_projectButtons; }
    MessageUnitPopup *getMessageUnitPopup() const { return m_messageUnitPopup; }
    QMenu *getFileMenu() const { return m_fileMenu; }
    QMenu *getEditMenu() const { return m_editMenu; }
    QMenu *getCanvasMenu() const { return m_canvasMenu; }
    QMenu *getWindowMenu() const { return m_windowsMenu; }
    QMenu *getHelpMenu() const { return m_helpMenu; }
    QMenu *getTaskMenu() const { return m_taskMenu; }
    QMenu *getRecentFilesMenu() const { return m_recentFilesMenu; }
    QAction *getExpandWorkingSpaceItem() const { return m_expandWorkingSpace; }
    QAction *getCloseAllItem() const { return m_closeAll; }
    QAction *getExitItem() const { return m_exit; }
    QAction *getNewItem() const { return m_new; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    class CanvasClosingObserver;
    class CanvasActivatingObserver;

    void buildWindow();
    void buildMenus();
    void buildProjectToolBar();
    void buildMessageBar();
    // The editor's File items and "Exit" end "File"; its Edit and Tool items
    // fill "Edit" and "Canvas".
    void appendFileMenuItems();
    void fillRecentFilesMenu();
    // Reads the file on a worker behind the progress dialog.
    DocumentFileReader::Result readOnWorker(const QString &path, const QString &progressTitle);
    void appendPages(const PresentationModelPtr &incoming);
    // A presentation of the defaults holding the pages, in a new window the
    // page strip shows.
    void showInNewWindow(const PresentationModelPtr &presentation);
    void exportComponents();
    // The window a close request goes to: the working one when it is open
    // and listed, else the one added last.
    CanvasInternalFrame *windowToClose() const;
    void queueFitWidth();
    // The working window's rulers take the message bar's unit.
    void refreshWorkingRulers();

    std::shared_ptr<CanvasFrameObserver> m_canvasClosingObserver;
    std::shared_ptr<CanvasFrameObserver> m_canvasActivatingObserver;
    QList<QPointer<CanvasInternalFrame>> m_canvasList;
    QPointer<CanvasInternalFrame> m_workingCanvasFrame;
    std::shared_ptr<ActiveTool> m_activeTool;
    QPointer<CanvasEditor> m_canvasEditor;
    QPointer<QDialog> m_toolDialog;
    QPointer<QDialog> m_progressDialog;
    MessageUnitPopup *m_messageUnitPopup = nullptr;
    bool m_toolsUndocked = false;
    QStringList m_openRequests;
    RecentFileHistory *m_fileHistory = nullptr;
    std::shared_ptr<StatusMessageSink> m_messageSink;

    QWidget *m_topPanel = nullptr;
    QWidget *m_commandColumn = nullptr;
    QWidget *m_commandPanel = nullptr;
    QWidget *m_indicatorRow = nullptr;
    ToolOptionBar *m_indicatorPanel = nullptr;
    QWidget *m_optionCorner = nullptr;
    QWidget *m_paletteColumn = nullptr;
    PaletteScrollArea *m_paletteScrollArea = nullptr;
    QPointer<XCollectionPanel> m_toolPalette;
    ShellPanel *m_mainPanel = nullptr;
    ShellPanel *m_sidePanel = nullptr;
    QTabWidget *m_sideTabs = nullptr;
    SlideControlPanel *m_slideControlPanel = nullptr;
    QWidget *m_libraryPanel = nullptr;
    LibraryPickerPanel *m_libraryPickerPanel = nullptr;
    ShellPanel *m_statusColumn = nullptr;
    ShellPanel *m_messageBar = nullptr;
    ShellLabel *m_briefMessageLabel = nullptr;
    ShellPanel *m_coordinatePanel = nullptr;
    ShellLabel *m_xyLabel = nullptr;
    ShellLabel *m_coordinateLabel = nullptr;
    QComboBox *m_unitCombo = nullptr;
    QToolBar *m_projectToolBar = nullptr;
    QList<QToolButton *> m_projectButtons;

    QMenu *m_fileMenu = nullptr;
    QMenu *m_editMenu = nullptr;
    QMenu *m_canvasMenu = nullptr;
    QMenu *m_windowsMenu = nullptr;
    QMenu *m_helpMenu = nullptr;
    QMenu *m_recentFilesMenu = nullptr;
    QMenu *m_taskMenu = nullptr;
    QAction *m_new = nullptr;
    QAction *m_exit = nullptr;
    QAction *m_closeAll = nullptr;
    QAction *m_expandWorkingSpace = nullptr;
    QAction *m_importFolder = nullptr;
    QAction *m_importBitmap = nullptr;
    QAction *m_renderXml = nullptr;
    QAction *m_showHelp = nullptr;
    QAction *m_about = nullptr;
    QAction *m_online = nullptr;
    QString m_lastTimeImportFolder;
    QString m_webAddress;
};
