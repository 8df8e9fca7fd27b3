/*
 * Builds the main window and steers the document windows shown in it. A document window enters
 * through addCanvasFrame, and setWorkingCanvasFrame then hands the active tool, the canvas editor
 * and the title over to it; its closing comes back through an observer or a signal to
 * removeCanvasFrame. New, open and import commands produce a presentation that gets its own window
 * or is appended to the project in view. Reads report through finishReading, which shows the
 * collected errors and then clears them.
 */
#include "gui/Test.h"

#include "action/configurer/ObjectConfigurerRegistry.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "config/UIResources.h"
#include "gui/AboutDialog.h"
#include "gui/BasicProgressDialog.h"
#include "gui/CanvasEditor.h"
#include "gui/CanvasFrameNotifier.h"
#include "gui/CanvasFrameObserver.h"
#include "gui/CanvasInternalFrame.h"
#include "gui/CanvasPanel.h"
#include "gui/DesignThemePicker.h"
#include "gui/DrawActionTool.h"
#include "gui/ErrorReporterDisplay.h"
#include "gui/ExternalOpener.h"
#include "gui/FileCommandRunner.h"
#include "gui/FileCommands.h"
#include "gui/HorizontalRuler.h"
#include "gui/LayerBrowser.h"
#include "gui/LibraryPickerPanel.h"
#include "gui/MessageBarSink.h"
#include "gui/MessageUnitPopup.h"
#include "gui/PaletteScrollArea.h"
#include "gui/Prompter.h"
#include "gui/RecentFileHistory.h"
#include "gui/ShellLabel.h"
#include "gui/ShellMetalTheme.h"
#include "gui/ShellPanel.h"
#include "gui/ShellResources.h"
#include "gui/SlideControlPanel.h"
#include "gui/ThumbnailDisplayer.h"
#include "gui/ToolOptionBar.h"
#include "gui/VerticalRuler.h"
#include "gui/XCollectionPanel.h"
#include "gui/dialog/XSLTDialog.h"
#include "page/IdRenamer.h"
#include "page/SlideModel.h"
#include "page/StateChangeNotifier.h"
#include "fileIO/DocumentArchiveIO.h"
#include "fileIO/FolderImportFileFilter.h"
#include "fileIO/PageFileImport.h"
#include "util/ErrorReporter.h"
#include "util/GraphicUtilities.h"
#include "util/UnitFormatter.h"

#include <QAction>
#include <QApplication>
#include <QChildEvent>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace {

// The guarded pointer turns null by itself when the window is destroyed, so mainFrame() cannot
// hand out a dangling address. The constructor sets it, and exitApplication and the destructor
// clear it if it still names their own window.
QPointer<Test> &mainFrameRef()
{
    static QPointer<Test> frame;
    return frame;
}

Test::ExitSteps defaultExitSteps()
{
    // The history is looked up when the step runs, not when the steps are put together, so a
    // history created later is still saved and an absent one is skipped.
    return {[] {
                if (RecentFileHistory *history = RecentFileHistory::getInstance())
                    history->save();
            },
            [] { DocumentArchiveIO::deleteTempFolders(); }, [](int status) { QCoreApplication::exit(status); }};
}

// The main window's title while no document is shown, and the start of it
// while one is.
const QString &programTitle()
{
    static const QString title = QStringLiteral("Stellarc");
    return title;
}

// The title of the program's message boxes.
const QString &messageTitle()
{
    static const QString title = QStringLiteral("Message");
    return title;
}

// Filled with the defaults on first use. Each step may be empty: exitApplication tests a step
// before it calls it.
Test::ExitSteps &exitSteps()
{
    static Test::ExitSteps steps = defaultExitSteps();
    return steps;
}

// Empty until setToolActivator stores one; while it is empty, actionPerformed takes its tools from
// the registry.
ActiveTool::Activator &toolActivator()
{
    static ActiveTool::Activator activator;
    return activator;
}

// Returns the layout it was given, so a layout can be created, stripped of margins and stored in
// one expression.
QBoxLayout *bareLayout(QBoxLayout *layout)
{
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

// Turns every tool bar put into the palette column vertical.
class VerticalToolBarFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // ChildAdded can arrive while the child is still under construction and not yet a QToolBar
        // to the cast; ChildPolished comes later, when the cast recognises it. The filter sees
        // direct children of the watched widget, not deeper ones.
        if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildPolished) {
            if (auto *bar = qobject_cast<QToolBar *>(static_cast<QChildEvent *>(event)->child()))
                bar->setOrientation(Qt::Vertical);
        }
        return QObject::eventFilter(watched, event);
    }
};

// The tool box dialog tells the main window when the user closes it.
class ToolDialog : public QDialog
{
public:
    ToolDialog(Test *owner) : QDialog(owner), m_owner(owner)
    {
        // A close by the user deletes the dialog with all it contains, so the tabs and the palette
        // have to be moved out before that; closeEvent sees to it through dockTools.
        setAttribute(Qt::WA_DeleteOnClose);
        setModal(false);
    }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        QDialog::closeEvent(event);
        // During dockTools the undocked flag is already down, so this test also keeps a close
        // caused by the docking itself from starting it again.
        if (m_owner && m_owner->isToolsUndocked())
            m_owner->dockTools();
    }

private:
    QPointer<Test> m_owner;
};

QWidget *verticalSeparator(QWidget *parent, const QSize &minimum, const QSize &maximum)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setMinimumSize(minimum);
    line->setMaximumSize(maximum);
    return line;
}

} // namespace

// --- Observers --------------------------------------------------------------------

class Test::CanvasClosingObserver : public CanvasFrameObserver
{
public:
    // The owner is held weakly: an observer kept by a notifier after the main window is gone then
    // does nothing in update.
    explicit CanvasClosingObserver(Test *owner) : m_owner(owner) {}
    void update(CanvasFrameNotifier &, CanvasInternalFrame *frame) override
    {
        if (m_owner)
            m_owner->removeCanvasFrame(frame);
    }

private:
    QPointer<Test> m_owner;
};

class Test::CanvasActivatingObserver : public CanvasFrameObserver
{
public:
    explicit CanvasActivatingObserver(Test *owner) : m_owner(owner) {}
    void update(CanvasFrameNotifier &, CanvasInternalFrame *frame) override
    {
        // A window that is already the working one is turned away by setWorkingCanvasFrame, so
        // repeated notifications cost nothing.
        if (m_owner)
            m_owner->setWorkingCanvasFrame(frame);
    }

private:
    QPointer<Test> m_owner;
};

// --- Class-wide -------------------------------------------------------------------

void Test::setExitSteps(ExitSteps steps)
{
    exitSteps() = std::move(steps);
}

void Test::resetExitSteps()
{
    exitSteps() = defaultExitSteps();
}

void Test::setToolActivator(ActiveTool::Activator activator)
{
    toolActivator() = std::move(activator);
}

Test *Test::mainFrame()
{
    return mainFrameRef().data();
}

// --- Construction -----------------------------------------------------------------

Test::Test(bool blankProject)
    : m_canvasClosingObserver(std::make_shared<CanvasClosingObserver>(this))
    , m_canvasActivatingObserver(std::make_shared<CanvasActivatingObserver>(this))
    , m_canvasEditor(CanvasEditor::getInstance())
    , m_fileHistory(RecentFileHistory::getInstance())
{
    ShellResources::init();
    // The order of these three calls matters: exportComponents publishes labels and panels that
    // buildWindow creates, and appendFileMenuItems adds to menus that must exist by then.
    buildWindow();
    exportComponents();
    appendFileMenuItems();
    if (m_canvasEditor) {
        m_commandPanel->layout()->addWidget(m_canvasEditor);
        // No document yet: nothing that needs one is on.
        m_canvasEditor->setWorkingCanvasFrame(nullptr);
    }

    setWindowIcon(QIcon(QPixmap::fromImage(UIResources::getLogo())));
    // The palette goes with this window; a later window gets a new one
    // that tells it of its clicks.
    m_toolPalette = XCollectionPanel::getInstance(this);
    if (m_toolPalette)
        m_paletteScrollArea->setWidget(m_toolPalette);
    m_libraryPickerPanel = new LibraryPickerPanel(m_libraryPanel);
    m_libraryPanel->layout()->addWidget(m_libraryPickerPanel);
    // Goes in front of "Library", giving Pages index 0 and Library index 1. The tools tab of the
    // undocked state therefore lands at index 2, the position dockTools looks at.
    m_sideTabs->insertTab(0, m_slideControlPanel, QStringLiteral("Pages"));

    adjustSize();
    setWindowTitle(programTitle());
    const QSize screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize();
    // Half of the space left over goes on each side: a 1100 by 700 window on a 1920 by 1080 screen
    // is moved to (410, 190).
    move((screen.width() - width()) / 2, (screen.height() - height()) / 2);
    show();
    m_sideTabs->setCurrentIndex(0);

    // The provider captures this window, so the destructor has to take it back; a call after that
    // would reach a dead object.
    CanvasInternalFrame::setWindowListProvider([this] {
        CanvasInternalFrame::WindowList list;
        list.windows = getCanvasList();
        list.current = getWorkingCanvasFrame();
        return list;
    });
    if (blankProject)
        newProject();
    // Comes last, so while the constructor is still at work, the new-project dialog included,
    // mainFrame() does not yet answer with this window.
    mainFrameRef() = this;
}

Test::~Test()
{
    // A later window may have taken the place by now, and its entry must stay. The sink and the
    // labels below are withdrawn under the same condition: they are still this window's own.
    if (mainFrameRef() == this)
        mainFrameRef() = nullptr;
    CanvasInternalFrame::setWindowListProvider(nullptr);
    if (m_messageSink && StatusMessageSink::installed() == m_messageSink)
        StatusMessageSink::install(nullptr);
    if (LayerBrowser::getMessageLabel() == m_briefMessageLabel)
        LayerBrowser::setMessageLabel(nullptr);
    if (LayerBrowser::getStatusLabel() == m_briefMessageLabel)
        LayerBrowser::setStatusLabel(nullptr);
    if (LayerBrowser::getCoordinateLabel() == m_coordinateLabel)
        LayerBrowser::setCoordinateLabel(nullptr);
    // The canvas editor outlives this window: its owner destroys it.
    if (m_canvasEditor) {
        m_canvasEditor->setWorkingCanvasFrame(nullptr);
        // Adding the editor to the command panel's layout made it a child of that panel. Without a
        // null parent here, the base destructor would delete it together with the panel.
        m_canvasEditor->setParent(nullptr);
    }
    // Deleted while this object is still complete, rather than later among the children of the
    // base class. The guarded pointer is null if the dialog has already gone.
    if (m_toolDialog)
        delete m_toolDialog.data();
}

// Steps depend on each other here: the central widget is set before buildMessageBar asks for it,
// m_commandPanel exists before buildProjectToolBar uses it as parent, and buildMessageBar creates
// m_statusColumn before that is added to the layout.
void Test::buildWindow()
{
    auto *content = new QWidget(this);
    auto *contentLayout = bareLayout(new QVBoxLayout(content));
    setCentralWidget(content);

    // North: the command column and the option corner.
    auto *top = new ShellPanel(content);
    m_topPanel = top;
    top->setMinimumSize(165, 60);
    top->setPreferredSize(QSize(228, 66));
    top->setMaximumHeight(66);
    auto *topLayout = bareLayout(new QHBoxLayout(top));
    m_commandColumn = new QWidget(top);
    auto *commandColumnLayout = bareLayout(new QVBoxLayout(m_commandColumn));
    m_commandPanel = new QWidget(m_commandColumn);
    bareLayout(new QHBoxLayout(m_commandPanel));
    buildProjectToolBar();
    m_commandPanel->layout()->addWidget(m_projectToolBar);
    commandColumnLayout->addWidget(m_commandPanel);
    m_indicatorRow = new QWidget(m_commandColumn);
    auto *indicatorRowLayout = bareLayout(new QHBoxLayout(m_indicatorRow));
    m_indicatorPanel = new ToolOptionBar(m_indicatorRow);
    indicatorRowLayout->addWidget(m_indicatorPanel);
    indicatorRowLayout->addStretch(1);
    commandColumnLayout->addWidget(m_indicatorRow);
    topLayout->addWidget(m_commandColumn);
    topLayout->addStretch(1);
    auto *corner = new ShellPanel(top);
    m_optionCorner = corner;
    corner->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto *cornerLayout = new QHBoxLayout(corner);
    cornerLayout->setContentsMargins(5, 3, 5, 3);
    cornerLayout->setSpacing(5);
    cornerLayout->setAlignment(Qt::AlignRight);
    topLayout->addWidget(m_optionCorner);
    contentLayout->addWidget(top);

    // Centre row: palette, working window, side panel.
    auto *middle = new QWidget(content);
    auto *middleLayout = bareLayout(new QHBoxLayout(middle));
    m_paletteColumn = new QWidget(middle);
    bareLayout(new QHBoxLayout(m_paletteColumn));
    // Installed before the column receives its content, so that no tool bar added later escapes
    // it. The column owns the filter, which therefore lives as long as it is needed.
    m_paletteColumn->installEventFilter(new VerticalToolBarFilter(m_paletteColumn));
    // A window too low for the whole palette scrolls it; the column is as
    // wide as the palette and its scroll bar.
    m_paletteColumn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_paletteScrollArea = new PaletteScrollArea(m_paletteColumn);
    m_paletteColumn->layout()->addWidget(m_paletteScrollArea);
    middleLayout->addWidget(m_paletteColumn);
    m_mainPanel = new ShellPanel(middle);
    m_mainPanel->setBackground(QColor(153, 153, 153));
    m_mainPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_mainPanel->setPreferredSize(QSize(750, 560));
    bareLayout(new QVBoxLayout(m_mainPanel));
    // The stretch factor of 1 gives the working area the surplus width, while the palette column
    // and the side panel keep to their own sizes.
    middleLayout->addWidget(m_mainPanel, 1);
    m_sidePanel = new ShellPanel(middle);
    m_sidePanel->setMinimumSize(172, 300);
    m_sidePanel->setPreferredSize(QSize(168, 400));
    bareLayout(new QVBoxLayout(m_sidePanel));
    m_sideTabs = new QTabWidget(m_sidePanel);
    m_sideTabs->setTabPosition(QTabWidget::South);
    m_slideControlPanel = new SlideControlPanel(m_sideTabs);
    m_libraryPanel = new QWidget(m_sideTabs);
    bareLayout(new QVBoxLayout(m_libraryPanel));
    m_sideTabs->addTab(m_libraryPanel, QStringLiteral("Library"));
    m_sidePanel->layout()->addWidget(m_sideTabs);
    middleLayout->addWidget(m_sidePanel);
    contentLayout->addWidget(middle, 1);

    buildMessageBar();
    contentLayout->addWidget(m_statusColumn);
    buildMenus();
}

void Test::buildProjectToolBar()
{
    m_projectToolBar = new QToolBar(m_commandPanel);
    m_projectToolBar->setFloatable(false);
    m_projectToolBar->setMovable(false);
    m_projectToolBar->setStyleSheet(QString());
    m_projectToolBar->setContentsMargins(0, 0, 0, 0);
    m_projectToolBar->setMaximumHeight(29);
    m_projectToolBar->setIconSize(QSize(20, 20));
    struct Entry
    {
        const char *icon;
        const char *tip;
    };
    // The position in this table is the button's index in m_projectButtons, and the connections
    // after the loop rely on it: 0 is New, 1 Open, 2 the folder import, 3 the bitmap import and 4
    // Render XML. Inserting or moving an entry means renumbering those connections.
    static const Entry entries[] = {
        {"new", "Create new project"},
        {"open", "Open vector graphics"},
        {"importFolder", "Import all graphic files in a folder as slides"},
        {"importBitmap", "Import bitmap file as slide"},
        {"importSVG", "Render XML file using XSL style sheet"},
    };
    for (const Entry &entry : entries) {
        auto *button = new QToolButton(m_projectToolBar);
        button->setAutoRaise(true);
        // The entry's name is put into the resource path, so "importSVG" loads
        // ":/icons/mainFrame/importSVG.png".
        button->setIcon(QIcon(QStringLiteral(":/icons/mainFrame/%1.png").arg(QLatin1String(entry.icon))));
        button->setIconSize(QSize(20, 20));
        button->setToolTip(QLatin1String(entry.tip));
        button->setFixedSize(25, 25);
        button->setContentsMargins(1, 1, 1, 1);
        m_projectToolBar->addWidget(button);
        m_projectButtons << button;
    }
    connect(m_projectButtons[0], &QToolButton::clicked, this, [this] { newProject(); });
    connect(m_projectButtons[1], &QToolButton::clicked, this, [this] { FileCommands::openDocument(this); });
    connect(m_projectButtons[2], &QToolButton::clicked, this, &Test::importFolder);
    connect(m_projectButtons[3], &QToolButton::clicked, this, &Test::importBitmap);
    connect(m_projectButtons[4], &QToolButton::clicked, this, &Test::renderXml);
    m_projectToolBar->addWidget(verticalSeparator(m_projectToolBar, QSize(2, 20), QSize(4, 20)));
}

void Test::buildMessageBar()
{
    m_statusColumn = new ShellPanel(centralWidget());
    m_statusColumn->setMinimumSize(127, 24);
    m_statusColumn->setPreferredSize(QSize(114, 26));
    m_statusColumn->setMaximumHeight(26);
    bareLayout(new QVBoxLayout(m_statusColumn));
    m_messageBar = new ShellPanel(m_statusColumn);
    m_messageBar->setObjectName(QStringLiteral("messageBar"));
    // The launcher stores this property on the application. When it is absent or holds no colour,
    // the value is invalid and the theme's own desktop colour is used instead.
    QColor desktop = qApp->property("Desktop.background").value<QColor>();
    if (!desktop.isValid())
        desktop = ShellMetalTheme::desktopBackground();
    m_messageBar->setLineBorder(desktop);
    m_messageBar->setPreferredSize(QSize(600, 30));
    auto *barLayout = new QHBoxLayout(m_messageBar);
    barLayout->setContentsMargins(1, 1, 1, 1);
    barLayout->setSpacing(0);
    m_statusColumn->layout()->addWidget(m_messageBar);

    QFont serif(QStringLiteral("Serif"));
    serif.setPixelSize(12);
    m_coordinatePanel = new ShellPanel(m_messageBar);
    m_coordinatePanel->setMinimumSize(99, 20);
    m_coordinatePanel->setPreferredSize(QSize(220, 22));
    auto *coordinateLayout = new QHBoxLayout(m_coordinatePanel);
    coordinateLayout->setContentsMargins(2, 0, 2, 0);
    coordinateLayout->setSpacing(2);
    m_xyLabel = new ShellLabel(QStringLiteral("X:Y"), m_coordinatePanel);
    m_coordinateLabel = new ShellLabel(QString(), m_coordinatePanel);
    m_coordinateLabel->setFont(serif);
    m_coordinateLabel->setAlignment(Qt::AlignCenter);
    m_coordinateLabel->setMinimumSize(60, 20);
    m_coordinateLabel->setPreferredSize(QSize(120, 20));
    m_coordinateLabel->setMaximumSize(150, 22);
    m_unitCombo = new QComboBox(m_coordinatePanel);
    m_unitCombo->addItems({QStringLiteral("pixel"), QStringLiteral("inch"), QStringLiteral("point"), QStringLiteral("cm")});
    m_unitCombo->setMaximumSize(60, 20);
    m_unitCombo->setMinimumWidth(60);
    m_unitCombo->setToolTip(unitHint(0));
    // The activated signal is sent for a choice by the user and not for setCurrentIndex. That lets
    // showMessageUnitPopup move the combo to a new unit without running setMessageUnit a second
    // time.
    connect(m_unitCombo, &QComboBox::activated, this, &Test::setMessageUnit);
    coordinateLayout->addWidget(m_xyLabel);
    coordinateLayout->addWidget(m_coordinateLabel);
    coordinateLayout->addWidget(m_unitCombo);
    coordinateLayout->addWidget(verticalSeparator(m_coordinatePanel, QSize(2, 20), QSize(2, 20)));
    barLayout->addWidget(m_coordinatePanel);

    m_briefMessageLabel = new ShellLabel(QString(), m_messageBar);
    m_briefMessageLabel->setFont(serif);
    m_briefMessageLabel->setMinimumSize(300, 22);
    m_briefMessageLabel->setPreferredSize(QSize(400, 22));
    m_briefMessageLabel->setMaximumSize(500, 22);
    connect(m_briefMessageLabel, &ShellLabel::clicked, this, &Test::showMessageUnitPopup);
    barLayout->addWidget(m_briefMessageLabel, 1);
    barLayout->addStretch(0);
}

void Test::buildMenus()
{
    QMenuBar *bar = menuBar();
    m_fileMenu = bar->addMenu(QStringLiteral("File"));
    m_new = m_fileMenu->addAction(QStringLiteral("New..."), this, [this] { newProject(); });
    m_new->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    QAction *open = m_fileMenu->addAction(QStringLiteral("Open..."), this, [this] { FileCommands::openDocument(this); });
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    m_importFolder = m_fileMenu->addAction(QStringLiteral("Import folder of files"), this, &Test::importFolder);
    m_importFolder->setToolTip(QStringLiteral("Import all graphic files in a folder as slides"));
    m_importBitmap =
        m_fileMenu->addAction(QStringLiteral("Import bitmap image as slide"), this, &Test::importBitmap);
    m_importBitmap->setToolTip(QStringLiteral("Import bitmap image as slide"));
    m_renderXml = m_fileMenu->addAction(QStringLiteral("Render XML"), this, &Test::renderXml);
    m_renderXml->setToolTip(QStringLiteral("Render XML file using XSL style sheet"));
    m_fileMenu->addSeparator();
    m_recentFilesMenu = m_fileMenu->addMenu(QStringLiteral("Recent files"));
    fillRecentFilesMenu();
    m_fileMenu->addSeparator();

    m_editMenu = bar->addMenu(QStringLiteral("Edit"));
    m_canvasMenu = bar->addMenu(QStringLiteral("Canvas"));

    m_windowsMenu = bar->addMenu(QStringLiteral("Window"));
    m_taskMenu = m_windowsMenu->addMenu(QStringLiteral("View task"));
    // Window titles and the working window change between two openings, so the entries are made
    // afresh each time the menu is about to show.
    connect(m_taskMenu, &QMenu::aboutToShow, this, &Test::rebuildTaskMenu);
    m_closeAll = m_windowsMenu->addAction(QStringLiteral("Close all"), this, &Test::closeAll);
    m_expandWorkingSpace =
        m_windowsMenu->addAction(QStringLiteral("Expand working space"), this, &Test::toggleToolsDocking);

    m_helpMenu = bar->addMenu(QStringLiteral("Help"));
    m_showHelp = m_helpMenu->addAction(QStringLiteral("View Quick Reference"), this, &Test::showQuickReference);
    m_about = m_helpMenu->addAction(QStringLiteral("About Stellarc"), this, &Test::showAboutDialog);
    m_online = m_helpMenu->addAction(QStringLiteral("Stellarc online"), this, &Test::openWebSite);
    m_online->setToolTip(QStringLiteral("get help and latest update"));
    // No address, nothing to open.
    m_online->setEnabled(false);
}

void Test::fillRecentFilesMenu()
{
    if (!m_fileHistory)
        return;
    for (const QString &path : m_fileHistory->getExistingFiles()) {
        // "&" marks a mnemonic in an item's text.
        QString text = path;
        text.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction *item = m_recentFilesMenu->addAction(text);
        // The untouched path travels as the item's data because the visible text may differ:
        // "R&D.svg" is shown through the text "R&&D.svg", which would not open.
        item->setData(path);
        connect(item, &QAction::triggered, this, [this, item] { openRecentFile(item->data().toString()); });
    }
}

// Runs after buildMenus, so the editor's items follow the built-in ones and Exit ends up below
// them. Without an editor the Edit and Canvas menus get nothing here.
void Test::appendFileMenuItems()
{
    if (m_canvasEditor) {
        m_canvasEditor->addFileMenuItemsTo(m_fileMenu);
        m_canvasEditor->addEditMenuItemsTo(m_editMenu);
        m_canvasEditor->addToolMenuItemsTo(m_canvasMenu);
    }
    m_fileMenu->addSeparator();
    m_exit = m_fileMenu->addAction(QStringLiteral("Exit"), this, [this] { exitApplication(); });
    m_exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
}

// Hands this window's widgets to class-wide holders through which other code reaches them.
// Messages and status share one label, so the later text replaces the earlier. The destructor
// takes back the labels and the sink.
void Test::exportComponents()
{
    LayerBrowser::setMessageLabel(m_briefMessageLabel);
    LayerBrowser::setStatusLabel(m_briefMessageLabel);
    LayerBrowser::setCoordinateLabel(m_coordinateLabel);
    LayerBrowser::setCurrentDocumentHolder(m_mainPanel);
    ToolEditorRegistry::setToolOptionBar(m_indicatorPanel);
    m_messageSink = std::make_shared<MessageBarSink>();
    StatusMessageSink::install(m_messageSink);
    ObjectConfigurerRegistry::setConfigurerWindow(getOptionCorner());
}

// --- Document windows -------------------------------------------------------------

QScrollArea *Test::getPaletteScrollArea() const
{
    return m_paletteScrollArea;
}

// Entries whose window has been destroyed are left out, so callers need no null test. The list is
// a copy, and closing a window while walking it does not disturb the walk.
QList<CanvasInternalFrame *> Test::getCanvasList() const
{
    QList<CanvasInternalFrame *> result;
    for (const QPointer<CanvasInternalFrame> &frame : m_canvasList) {
        if (frame)
            result << frame.data();
    }
    return result;
}

void Test::addCanvasFrame(CanvasInternalFrame *frame)
{
    if (!frame || frame->isClosed())
        return;
    m_canvasList << frame;
    // The window worked on so far leaves the layout but stays in m_canvasList, so the Window menu
    // can bring it back.
    if (m_workingCanvasFrame && m_workingCanvasFrame != frame) {
        m_mainPanel->layout()->removeWidget(m_workingCanvasFrame);
        m_workingCanvasFrame->hide();
    }
    frame->setParent(m_mainPanel);
    m_mainPanel->layout()->addWidget(frame);
    frame->show();
    frame->fitWidth();
    frame->getSecondNotifier().addObserver(m_canvasActivatingObserver);
    frame->getClosingNotifier().addObserver(m_canvasClosingObserver);
    // The unique connection type keeps a frame that is added twice from calling the slot twice for
    // one signal.
    connect(frame, &CanvasInternalFrame::windowChosen, this, &Test::setWorkingCanvasFrame, Qt::UniqueConnection);
    // A window disposed without its close request goes from the list too.
    connect(frame, &CanvasInternalFrame::disposed, this, &Test::removeCanvasFrame, Qt::UniqueConnection);
    // Done once the frame is listed and observed, so that a close or activation raised from here
    // on finds its way back to this window.
    setWorkingCanvasFrame(frame);
    m_mainPanel->layout()->activate();
}

void Test::setWorkingCanvasFrame(CanvasInternalFrame *frame)
{
    // The last test also ends a recursion: if activate notifies the activating observer, that
    // observer calls this method again, and by then m_workingCanvasFrame already names the frame.
    // The pointer must therefore be set before activate is called.
    if (!frame || frame->isClosed() || frame == m_workingCanvasFrame)
        return;
    if (m_workingCanvasFrame && !m_workingCanvasFrame->isClosed()) {
        // The active tool's listeners are added to the new canvas further down, so the canvas
        // being left has to give up its own first; otherwise one tool would listen to two
        // canvases.
        m_workingCanvasFrame->clearCanvasListeners();
        m_mainPanel->layout()->removeWidget(m_workingCanvasFrame);
        m_workingCanvasFrame->hide();
    }
    m_workingCanvasFrame = frame;
    // A change of parent hides a widget, which is why show comes after this step.
    if (frame->parentWidget() != m_mainPanel)
        frame->setParent(m_mainPanel);
    m_mainPanel->layout()->addWidget(frame);
    frame->show();
    frame->activate();
    if (m_activeTool) {
        if (CanvasPanel *canvas = frame->getCanvas()) {
            // The same tool object moves on to the new canvas. It is given this frame's undo
            // manager, so the tool works with the history of the document now in front.
            m_activeTool->activate(canvas, frame->getUndoManager());
            canvas->addCanvasMouseListener(m_activeTool->mouseListener());
            canvas->addCanvasMouseMotionListener(m_activeTool->motionListener());
        }
    }
    if (m_canvasEditor) {
        m_canvasEditor->setWorkingCanvasFrame(frame);
        // The Save button shows the state of the window now worked on.
        m_canvasEditor->setDocumentModified(frame->isDocumentModified());
    }
    if (CanvasPanel *canvas = frame->getCanvas())
        canvas->refreshElements();
    // A frame titled "plan" gives "Stellarc - plan"; removeCanvasFrame puts the bare program title
    // back when no window is left.
    setWindowTitle(programTitle() + QStringLiteral(" - ") + frame->getTitle());
    m_mainPanel->update();
}

void Test::removeCanvasFrame(CanvasInternalFrame *frame)
{
    // A window that is not listed (removed already) has nothing left here.
    if (!frame || !m_canvasList.contains(QPointer<CanvasInternalFrame>(frame)))
        return;
    // Taken off the list before dispose is called below. The disposed signal leads back to this
    // method, and the listing test above then ends that second call at once.
    m_canvasList.removeAll(QPointer<CanvasInternalFrame>(frame));
    // Clears entries whose windows have been destroyed, so that isEmpty counts living windows and
    // last() below yields a usable pointer.
    m_canvasList.removeAll(QPointer<CanvasInternalFrame>());
    m_mainPanel->layout()->removeWidget(frame);
    frame->hide();
    // The strip and the editor let go of the document before its window is disposed, even if
    // another window takes over a moment later.
    if (frame == m_workingCanvasFrame) {
        if (ThumbnailDisplayer *thumbnails = ThumbnailDisplayer::getInstance())
            thumbnails->setPresentation(nullptr);
        if (m_canvasEditor)
            m_canvasEditor->setWorkingCanvasFrame(nullptr);
    }
    if (m_canvasList.isEmpty()) {
        if (m_activeTool) {
            // The tool is dropped with the last window. As long as others remain, it is kept and
            // passed on by setWorkingCanvasFrame.
            m_activeTool->deactivate();
            m_activeTool.reset();
        }
        // The frame is as before the first project: its own title and
        // nothing on that needs a document.
        if (m_canvasEditor)
            m_canvasEditor->setWorkingCanvasFrame(nullptr);
        setWindowTitle(programTitle());
    } else {
        // The list is in order of adding, so the newest remaining window takes over: with A, B and
        // C listed and C removed, B comes to the front.
        CanvasInternalFrame *last = m_canvasList.last().data();
        setWorkingCanvasFrame(last);
        if (ThumbnailDisplayer *thumbnails = ThumbnailDisplayer::getInstance())
            thumbnails->setPresentation(last->getPresentation());
    }
    // Comes after the successor is in place, when the layout, the strip and the editor no longer
    // refer to this frame.
    frame->dispose();
    m_mainPanel->update();
}

CanvasInternalFrame *Test::windowToClose() const
{
    // The working pointer can still name a frame that removeCanvasFrame has taken off the list, so
    // it must be listed as well as open. Failing that, the search runs from the newest window to
    // the oldest. Null means nothing is open and ends the loops of closeAll and exitApplication.
    if (m_workingCanvasFrame && !m_workingCanvasFrame->isClosed()
        && m_canvasList.contains(QPointer<CanvasInternalFrame>(m_workingCanvasFrame)))
        return m_workingCanvasFrame.data();
    for (auto it = m_canvasList.crbegin(); it != m_canvasList.crend(); ++it) {
        if (*it && !(*it)->isClosed())
            return it->data();
    }
    return nullptr;
}

// --- Commands ---------------------------------------------------------------------

void Test::actionPerformed(const QString &toolKey, QAbstractButton *source)
{
    Q_UNUSED(source)
    actionPerformed(toolKey);
}

void Test::actionPerformed(const QString &key)
{
    CanvasInternalFrame *frame = m_workingCanvasFrame.data();
    // Without an open canvas the request is dropped before the current tool is touched.
    if (!frame || frame->isClosed() || !frame->getCanvas())
        return;
    CanvasPanel *canvas = frame->getCanvas();
    // The old tool lets go before the new one is made, so two tools do not listen to the canvas
    // together. The reset stands outside the try block and thus also runs when letting go fails.
    if (m_activeTool) {
        try {
            canvas->removeCanvasMouseListener(m_activeTool->mouseListener().get());
            canvas->removeCanvasMouseMotionListener(m_activeTool->motionListener().get());
            m_activeTool->deactivate();
        } catch (const std::exception &) {
            // A tool that fails to let go does not keep the next one out.
        }
        m_activeTool.reset();
    }
    m_activeTool = toolActivator() ? toolActivator()(key, canvas, frame->getUndoManager())
                                   : DrawActionTool::activateFromRegistry(key, canvas, frame->getUndoManager());
    // A key that yields no tool leaves the window without an active one, since the previous tool
    // has been released already.
    if (!m_activeTool)
        return;
    m_activeTool->activate(canvas, frame->getUndoManager());
    canvas->addCanvasMouseListener(m_activeTool->mouseListener());
    canvas->addCanvasMouseMotionListener(m_activeTool->motionListener());
}

PresentationModelPtr Test::newProject()
{
    auto presentation = std::make_shared<PresentationModel>();
    CanvasInternalFrame *working = m_workingCanvasFrame.data();
    if (working && !working->isClosed() && working->getCanvas() && working->getCanvas()->getPage()
        && presentation->getPageCount() > 0) {
        // A new project starts with the page size of the one in view: if its page is 800 by 600,
        // the default size and the first page are set to 800 by 600 before the dialog opens on the
        // presentation.
        const QSize dimension = working->getCanvas()->getPage()->getDimension();
        presentation->setDefaultDimension(dimension);
        presentation->getPages().first()->setDimension(dimension);
    }
    const Prompter::NewProjectAnswer answer = Prompter::get().runNewProjectDialog(this, *presentation);
    // Nothing has been shown or listed yet, so cancelling needs no undoing; the presentation is
    // freed with its last pointer.
    if (answer == Prompter::NewProjectAnswer::Cancel)
        return nullptr;
    auto *frame = new CanvasInternalFrame(presentation, m_mainPanel);
    addCanvasFrame(frame);
    if (ThumbnailDisplayer *thumbnails = ThumbnailDisplayer::getInstance())
        thumbnails->setPresentation(presentation);
    // Counted before the metadata dialog so that an added page can be noticed afterwards: 1 before
    // and 2 after means the first page is new and needs a thumbnail. The dialog is run for the
    // answer Next alone.
    const qsizetype pageCount = presentation->getPageCount();
    if (answer == Prompter::NewProjectAnswer::Next && Prompter::get().runMetaDataDialog(this, *presentation)
        && presentation->getPageCount() != pageCount) {
        // The dialog put a title page in front.
        if (ThumbnailDisplayer *thumbnails = ThumbnailDisplayer::getInstance())
            thumbnails->showAddedPage(presentation->getPages().first());
    }
    if (m_canvasEditor)
        m_canvasEditor->setDocumentModified(false);
    return presentation;
}

// Answers with the reason for refusing, or with an empty string when the path may be opened;
// callers test for emptiness.
QString Test::checkOpenable(const QString &path) const
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return QStringLiteral("The file you specified does not exist.");
    if (info.isDir())
        return QStringLiteral("The file you select is a directory.");
    // One file under two spellings is still one file.
    const QString canonical = info.canonicalFilePath();
    for (CanvasInternalFrame *frame : getCanvasList()) {
        // A window without a file cannot match. One whose file has since been deleted has an empty
        // canonical path, which differs from that of the existing file asked for.
        const QString open = frame->getPresentationFile();
        if (!frame->isClosed() && !open.isEmpty() && QFileInfo(open).canonicalFilePath() == canonical)
            return QStringLiteral("Sorry, the file you selected is already opened.");
    }
    return {};
}

void Test::openFile(const QString &path, bool keepModifiedState)
{
    openFile(path, keepModifiedState, FileCommands::READING_TITLE);
}

void Test::openFile(const QString &path, bool keepModifiedState, const QString &progressTitle)
{
    // The request is recorded before it is checked, so refused paths are in the list too.
    m_openRequests << path;
    const QString refusal = checkOpenable(path);
    if (!refusal.isEmpty()) {
        Prompter::get().inform(this, messageTitle(), refusal);
        return;
    }
    showReadResult(readOnWorker(path, progressTitle), keepModifiedState);
}

DocumentFileReader::Result Test::readOnWorker(const QString &path, const QString &progressTitle)
{
    DocumentFileReader::Result result;
    // The outcome function writes into a local variable by reference, so this relies on run
    // calling it before it returns. The path is captured by value for the reading function.
    FileCommandRunner::run<DocumentFileReader::Result>(
        {progressTitle, true}, [path] { return DocumentFileReader::read(path); },
        [&result](FileCommandOutcome<DocumentFileReader::Result> outcome) {
            if (outcome.result)
                result = *outcome.result;
            else
                result.failure = outcome.failure;
            // Makes sure that a result without success carries some text, since showReadResult
            // puts the failure into its message.
            if (!result.succeeded() && result.failure.isEmpty())
                result.failure = QStringLiteral("the document cannot be read");
        });
    return result;
}

void Test::openRecentFile(const QString &path)
{
    openFile(path, false, BasicProgressDialog::DEFAULT_TITLE);
}

// Null has two meanings here: the read failed, or the pages went into the current project and no
// new window was made. A presentation is returned when a window was opened for it.
PresentationModelPtr Test::showReadResult(const DocumentFileReader::Result &result, bool keepModifiedState)
{
    if (!result.succeeded()) {
        const QString text = QStringLiteral("Failed to create canvas from file. ") + result.failure;
        qWarning("%s", qUtf8Printable(text));
        Prompter::get().inform(this, messageTitle(), text);
        finishReading();
        return nullptr;
    }
    // Recorded before the question about appending, so the file enters the history whichever way
    // it is shown.
    if (m_fileHistory)
        m_fileHistory->addFile(result.recordedPath);
    if (!getCanvasList().isEmpty() && m_workingCanvasFrame && !m_workingCanvasFrame->isClosed()) {
        const Prompter::Answer answer =
            Prompter::get().ask(this, QStringLiteral("Open file"),
                                QStringLiteral("Do you want to append the file to current project?"),
                                Prompter::Button::Yes | Prompter::Button::No);
        if (answer == Prompter::Answer::Yes) {
            appendPages(result.presentation);
            finishReading();
            return nullptr;
        }
    }
    auto *frame = new CanvasInternalFrame(result.presentation, m_mainPanel);
    addCanvasFrame(frame);
    if (ThumbnailDisplayer *thumbnails = ThumbnailDisplayer::getInstance())
        thumbnails->setPresentation(result.presentation);
    finishReading();
    if (CanvasPanel *canvas = frame->getCanvas())
        canvas->refreshElements();
    if (DesignThemePicker *themes = DesignThemePicker::getInstance())
        themes->addPresentationBackgrounds(result.presentation);
    // After the binding, which shows the window's own state.
    if (!keepModifiedState && m_canvasEditor)
        m_canvasEditor->setDocumentModified(false);
    return result.presentation;
}

void Test::appendPages(const PresentationModelPtr &incoming)
{
    // The caller has made sure that there is an open working window; this method does not test the
    // pointer again.
    CanvasInternalFrame *working = m_workingCanvasFrame.data();
    const PresentationModelPtr &target = working->getPresentation();
    if (!target || !incoming || incoming->getPages().isEmpty())
        return;
    // Must come before the pages are merged: the incoming ids are compared with those of the
    // target while the two are still separate.
    IdRenamer::makePresentationUnique(target.get(), *incoming);
    // The old page count is the index of the first added page, as indexes start at 0: with 3 pages
    // present, the new ones begin at index 3. It has to be read before adding and can be used as
    // current index only afterwards.
    const int first = int(target->getPageCount());
    // Through the strip when it shows the project, so that each page gets
    // its thumbnail.
    ThumbnailDisplayer *thumbnails = ThumbnailDisplayer::getInstance();
    if (thumbnails && thumbnails->getPresentation() == target) {
        for (const SlideModelPtr &page : incoming->getPages())
            thumbnails->appendPage(page);
    } else {
        target->addPages(incoming->getPages());
    }
    target->setCurrentIndex(first);
    if (thumbnails && thumbnails->getPresentation() == target)
        thumbnails->selectPage(target->getCurrentPage());
    if (CanvasPanel *canvas = working->getCanvas()) {
        canvas->setPage(target->getCurrentPage());
        canvas->refreshElements();
    }
    // The project changed: Save and the other document commands follow.
    if (StateChangeNotifier *notifier = working->getStateNotifier())
        notifier->setChanged();
    if (m_canvasEditor) {
        m_canvasEditor->updateSaveExportPrintButton();
        m_canvasEditor->updateSaveExportPrintMenuItem();
    }
    working->repaintCanvas();
}

void Test::finishReading()
{
    // The runner closes its dialog before the result comes here; one left
    // recorded is closed now.
    if (auto *dialog = qobject_cast<BasicProgressDialog *>(m_progressDialog.data()))
        dialog->progressChanged(ProgressMessage::none(), 100);
    m_progressDialog = nullptr;
    // Shown first and cleared second, since clearing would take the text away. The next read then
    // starts with an empty report.
    ErrorReporterDisplay::showCollected(this);
    ErrorReporter::clear();
}

void Test::rebuildTaskMenu()
{
    // Clearing deletes the actions the menu owns, and their connections go with them, so the item
    // captured by each handler is alive whenever that handler runs.
    m_taskMenu->clear();
    for (CanvasInternalFrame *frame : getCanvasList()) {
        QAction *item = m_taskMenu->addAction(frame->getTitle());
        item->setCheckable(true);
        item->setChecked(frame == m_workingCanvasFrame);
        // A guarded pointer is stored because the window may be destroyed while the entry still
        // exists; choosing such an entry finds null and does nothing.
        item->setProperty("frame", QVariant::fromValue(QPointer<QObject>(frame)));
        connect(item, &QAction::triggered, this, [this, item] {
            auto held = item->property("frame").value<QPointer<QObject>>();
            if (auto *chosen = qobject_cast<CanvasInternalFrame *>(held.data()))
                setWorkingCanvasFrame(chosen);
        });
    }
}

void Test::closeAll()
{
    while (CanvasInternalFrame *frame = windowToClose()) {
        // The request may destroy the window, so the raw pointer must not be used after it. The
        // guarded one tells a destroyed window from one still open.
        QPointer<CanvasInternalFrame> held(frame);
        try {
            if (frame->requestClose(false) == CanvasInternalFrame::CloseResult::CancelExiting)
                return;
        } catch (const std::exception &failure) {
            Prompter::get().inform(this, QStringLiteral("Stellarc"), QString::fromLocal8Bit(failure.what()));
            return;
        }
        // A request that leaves its window open would ask for ever.
        if (held && !held->isClosed())
            return;
    }
}

// Asks the open windows one by one and returns false as soon as one refuses, fails or stays open;
// windows closed before that stay closed. With all of them gone, the history is saved, temporary
// folders are deleted, this window is scheduled for deletion and the quit step runs last.
bool Test::exitApplication()
{
    // A window that refuses stops the exit; what the windows before it saved
    // through their questions is kept in the history all the same.
    const auto stopped = [] {
        if (exitSteps().saveHistory)
            exitSteps().saveHistory();
        return false;
    };
    while (CanvasInternalFrame *frame = windowToClose()) {
        QPointer<CanvasInternalFrame> held(frame);
        try {
            if (frame->requestClose(false) == CanvasInternalFrame::CloseResult::CancelExiting)
                return stopped();
        } catch (const std::exception &failure) {
            Prompter::get().inform(this, QStringLiteral("Stellarc"), QString::fromLocal8Bit(failure.what()));
            return stopped();
        }
        if (held && !held->isClosed())
            return stopped();
    }
    // After the windows: a file saved through a window's question is in
    // the history too.
    if (exitSteps().saveHistory)
        exitSteps().saveHistory();
    if (exitSteps().deleteTempFolders)
        exitSteps().deleteTempFolders();
    if (mainFrameRef() == this)
        mainFrameRef() = nullptr;
    if (m_toolDialog)
        m_toolDialog->hide();
    hide();
    // Deletion waits for the event loop because this method can be running inside the window's own
    // close event or a menu action, which still need the object when it returns.
    deleteLater();
    if (exitSteps().quit)
        exitSteps().quit(0);
    return true;
}

void Test::closeEvent(QCloseEvent *event)
{
    // Qt is told not to close the window, since the decision lies with exitApplication: it hides
    // and deletes the window itself, or leaves it standing when a document refuses.
    event->ignore();
    exitApplication();
}

// Takes the position in the combo, not the unit number. The figures follow from 96 pixels to the
// inch: 96 / 72 = 1.333 for a point and 96 / 2.54 = 37.80 for a centimetre. Pixel and any other
// index give a single blank.
QString Test::unitHint(int comboIndex)
{
    switch (comboIndex) {
    case 1:
        return QStringLiteral("1 inch = 96 pixels");
    case 2:
        return QStringLiteral("1 point = 1.333 pixels");
    case 3:
        return QStringLiteral("1 cm = 37.80 pixels");
    default:
        return QStringLiteral(" ");
    }
}

int Test::unitOfComboIndex(int comboIndex)
{
    // The combo lists pixel, inch, point, cm, while the formatter numbers its units differently:
    // position 2 is unit 3 and position 3 is unit 2. An index outside 0 to 3, such as -1 for no
    // selection, becomes unit 0.
    static const int units[] = {0, 1, 3, 2};
    return comboIndex >= 0 && comboIndex < 4 ? units[comboIndex] : 0;
}

void Test::setMessageUnit(int index)
{
    // The unit is set before the rulers are refreshed, so that the refresh happens under the new
    // one.
    UnitFormatter::getInstance().setUnit(unitOfComboIndex(index));
    m_unitCombo->setToolTip(unitHint(index));
    refreshWorkingRulers();
}

void Test::refreshWorkingRulers()
{
    CanvasInternalFrame *frame = m_workingCanvasFrame.data();
    if (frame && !frame->isClosed()) {
        if (HorizontalRuler *ruler = frame->getHorizontalRuler())
            ruler->refreshFromCanvas();
        if (VerticalRuler *ruler = frame->getVerticalRuler())
            ruler->refreshFromCanvas();
    }
}

void Test::showMessageUnitPopup(const QPoint &position)
{
    // Created and connected at the first click and reused later. Connecting outside this block
    // would add a handler with every click.
    if (!m_messageUnitPopup) {
        m_messageUnitPopup = new MessageUnitPopup(m_briefMessageLabel);
        // The popup has set the unit: the combo shows it and the rulers
        // take it.
        connect(m_messageUnitPopup, &MessageUnitPopup::unitChosen, this, [this](int unit) {
            for (int index = 0; index < m_unitCombo->count(); ++index) {
                // Searches the mapping backwards, from unit to position: unit 3 is found at index
                // 2.
                if (unitOfComboIndex(index) == unit) {
                    m_unitCombo->setCurrentIndex(index);
                    m_unitCombo->setToolTip(unitHint(index));
                }
            }
            refreshWorkingRulers();
        });
    }
    // The menu opens at the horizontal place of the click but 60 pixels above the label's top
    // edge, whatever the click's height.
    m_messageUnitPopup->popup(m_briefMessageLabel->mapToGlobal(QPoint(position.x(), -60)));
}

// --- Tool docking -----------------------------------------------------------------

void Test::toggleToolsDocking()
{
    if (m_toolsUndocked)
        dockTools();
    else
        undockTools();
}

void Test::queueFitWidth()
{
    QPointer<CanvasInternalFrame> frame = m_workingCanvasFrame;
    // A zero timer fires once control is back in the event loop, giving the panels just shown or
    // hidden a chance to settle. The window is captured weakly because it may be gone by then, and
    // this object as context cancels the call if the main window goes first.
    QTimer::singleShot(0, this, [frame] {
        if (frame && !frame->isClosed())
            frame->fitWidth();
    });
}

void Test::undockTools()
{
    // Never two dialogs: the tools come back from a dialog before they go
    // into a new one.
    if (m_toolsUndocked || m_toolDialog)
        dockTools();
    auto *dialog = new ToolDialog(this);
    m_toolDialog = dialog;
    auto *dialogLayout = bareLayout(new QVBoxLayout(dialog));
    // Read while the side panel is still in place, since it is hidden further down; the dialog
    // then opens where the panel was.
    const QPoint location =
        m_sidePanel->isVisible() ? m_sidePanel->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
    m_sidePanel->layout()->removeWidget(m_sideTabs);
    dialogLayout->addWidget(m_sideTabs);
    auto *toolsTab = new QWidget;
    auto *toolsLayout = new QHBoxLayout(toolsTab);
    if (m_toolPalette) {
        // Takes the palette back from the scroll area, which owns it until then. The palette is
        // hidden and without a parent after this, hence the show once it has its new layout.
        m_paletteScrollArea->takeWidget();
        // The scroll area filled its background; the tab shows its own.
        m_toolPalette->setAutoFillBackground(false);
        toolsLayout->addWidget(m_toolPalette);
        m_toolPalette->show();
    }
    // Becomes the third tab, index 2, behind Pages and Library; dockTools finds it by that index.
    m_sideTabs->addTab(toolsTab, QStringLiteral("tools"));
    dialog->move(location);
    dialog->adjustSize();
    dialog->setWindowTitle(QStringLiteral("Pages & Tools"));
    dialog->show();
    m_expandWorkingSpace->setText(QStringLiteral("Dock tool box"));
    // Hiding both side columns leaves their width to the working area, and the queued fit then
    // adjusts the document to it.
    m_sidePanel->hide();
    m_paletteColumn->hide();
    if (m_workingCanvasFrame && !m_workingCanvasFrame->isClosed())
        queueFitWidth();
    m_toolsUndocked = true;
}

void Test::dockTools()
{
    // Lowered first, so that a close event of the tool dialog during the steps below does not call
    // this method again.
    m_toolsUndocked = false;
    // More than two tabs means that the tools tab is there. The test lets the method run when
    // nothing is undocked, in which case the widgets are simply put where they belong.
    if (m_sideTabs->count() > 2) {
        QWidget *toolsTab = m_sideTabs->widget(2);
        m_sideTabs->removeTab(2);
        if (m_toolPalette) {
            toolsTab->layout()->removeWidget(m_toolPalette);
            // The palette has to be back in the scroll area before the tab page is deleted, or it
            // would be destroyed with the page. Removing a tab does not delete its page, so that
            // is done separately below.
            m_paletteScrollArea->setWidget(m_toolPalette);
            m_paletteScrollArea->updateGeometry();
        }
        toolsTab->deleteLater();
    }
    // Moves the tabs out of the dialog before it is deleted, as they would go with it otherwise.
    // The new parent leaves them hidden, so they are shown again.
    m_sideTabs->setParent(m_sidePanel);
    m_sidePanel->layout()->addWidget(m_sideTabs);
    m_sideTabs->show();
    m_sidePanel->show();
    m_paletteColumn->show();
    centralWidget()->layout()->activate();
    if (m_toolDialog) {
        QDialog *dialog = m_toolDialog.data();
        // The member is cleared before the dialog is hidden and its deletion queued, so
        // undockTools will not mistake the outgoing dialog for a current one.
        m_toolDialog = nullptr;
        dialog->hide();
        dialog->deleteLater();
    }
    m_expandWorkingSpace->setText(QStringLiteral("Expand working space"));
    if (m_workingCanvasFrame && !m_workingCanvasFrame->isClosed())
        queueFitWidth();
}

// --- Imports, Render XML, help and About --------------------------------------------

void Test::importBitmap()
{
    // Starts with an empty report, so that what finishReading shows belongs to this import.
    ErrorReporter::clear();
    FileCommands::importImage<SlideModelList>(
        [](const QString &file) { return PageFileImport::readPagesFromFile(file, ErrorReporter::shared()); },
        [this](const QString &file, FileCommandOutcome<SlideModelList> outcome) {
            if (!outcome.succeeded()) {
                const QString text = QStringLiteral("Failed to create canvas from file. ") + outcome.failure;
                qWarning("%s", qUtf8Printable(text));
                Prompter::get().inform(this, messageTitle(), text);
                finishReading();
                return;
            }
            importImageAsSlide(file, *outcome.result);
        });
}

void Test::importImageAsSlide(const QString &file, const SlideModelList &pages)
{
    if (pages.isEmpty()) {
        Prompter::get().inform(this, messageTitle(),
                               QStringLiteral("Failed to create canvas from file. ")
                                   + QStringLiteral("%1 holds no graphic of a format that can be imported.")
                                         .arg(QFileInfo(file).fileName()));
        finishReading();
        return;
    }
    ThumbnailDisplayer *thumbnails = ThumbnailDisplayer::getInstance();
    // The strip decides where the pages go: into the project it shows, or into a new presentation
    // with its own window when it shows none.
    const PresentationModelPtr shown = thumbnails ? thumbnails->getPresentation() : nullptr;
    if (shown) {
        for (const SlideModelPtr &page : pages) {
            if (shown->getPages().contains(page))
                continue;
            // Done page by page, directly before each is added, so a page is compared with the
            // imported pages ahead of it as well as with the project's own. Pages the project
            // already contains were skipped above.
            IdRenamer::makePageUnique(shown.get(), *page);
            thumbnails->appendPage(page);
        }
        thumbnails->refresh();
        if (m_canvasEditor) {
            m_canvasEditor->updateSaveExportPrintButton();
            m_canvasEditor->updateSaveExportPrintMenuItem();
        }
        thumbnails->selectPage(pages.first());
        finishReading();
        return;
    }
    auto presentation = std::make_shared<PresentationModel>();
    presentation->setPages(pages);
    presentation->setFile(file);
    // There is no existing project to compare with, hence the null.
    IdRenamer::makePresentationUnique(nullptr, *presentation);
    showInNewWindow(presentation);
    finishReading();
}

void Test::showInNewWindow(const PresentationModelPtr &presentation)
{
    auto *frame = new CanvasInternalFrame(presentation, m_mainPanel);
    addCanvasFrame(frame);
    if (ThumbnailDisplayer *thumbnails = ThumbnailDisplayer::getInstance())
        thumbnails->setPresentation(presentation);
    if (CanvasPanel *canvas = frame->getCanvas())
        canvas->refreshElements();
}

void Test::importFolder()
{
    ErrorReporter::clear();
    QFileDialog chooser(this, QStringLiteral("Open folder"));
    chooser.setOption(QFileDialog::DontUseNativeDialog, true);
    chooser.setOption(QFileDialog::ShowDirsOnly, true);
    chooser.setFileMode(QFileDialog::Directory);
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    if (!m_lastTimeImportFolder.isEmpty())
        chooser.setDirectory(m_lastTimeImportFolder);
    const Prompter::FileChoice choice = Prompter::get().runFileDialog(this, chooser);
    // Kept even when the dialog is cancelled, so the next import starts in the folder the user had
    // reached.
    m_lastTimeImportFolder = chooser.directory().absolutePath();
    if (!choice.accepted || choice.file.isEmpty() || !QFileInfo(choice.file).isDir())
        return;

    const FolderImportFileFilter filter;
    QFileInfoList entries = QDir(choice.file).entryInfoList(QDir::Files | QDir::Hidden);
    // The listing's order is the file system's: by name, case aside first.
    std::sort(entries.begin(), entries.end(), [](const QFileInfo &a, const QFileInfo &b) {
        // Names are compared as text, so "page10.svg" comes before "page2.svg". The second
        // comparison decides between names that differ in case alone: "A.svg" goes before "a.svg",
        // and the order of slides does not depend on the listing.
        const int order = a.fileName().compare(b.fileName(), Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a.fileName() < b.fileName();
    });
    QStringList files;
    for (const QFileInfo &entry : entries) {
        if (filter.accept(entry.absoluteFilePath()))
            files << entry.absoluteFilePath();
    }

    PageFileImport::FolderPages imported;
    QString failure;
    FileCommandRunner::runWithProgress<PageFileImport::FolderPages>(
        {FileCommands::READING_TITLE, true},
        [files](MyProgressListener &progress) { return PageFileImport::importFolderFiles(progress, files); },
        [&imported, &failure](FileCommandOutcome<PageFileImport::FolderPages> outcome) {
            if (outcome.result)
                imported = std::move(*outcome.result);
            else
                failure = outcome.failure.isEmpty() ? QStringLiteral("the folder cannot be read") : outcome.failure;
        });
    if (!failure.isEmpty()) {
        Prompter::get().inform(this, messageTitle(), QStringLiteral("Failed to create canvas from file. ") + failure);
        finishReading();
        return;
    }
    if (imported.pages.isEmpty()) {
        Prompter::get().inform(this, messageTitle(),
                               QStringLiteral("No graphic file of recognizable formats found in the folder."));
        return;
    }
    auto presentation = std::make_shared<PresentationModel>();
    presentation->setPages(imported.pages);
    IdRenamer::makePresentationUnique(nullptr, *presentation);
    showInNewWindow(presentation);
    // Placed after the window is built and directly before finishReading: the warnings that came
    // with the pages replace the report's text, which is then shown and cleared.
    ErrorReporter::replaceText(imported.warnings);
    finishReading();
}

void Test::renderXml()
{
    try {
        auto *dialog = new XSLTDialog(this);
        // The dialog may be destroyed while its own event loop runs. The guard is then null, the
        // result counts as empty and the delete does nothing.
        const QPointer<XSLTDialog> guard(dialog);
        const int code = Prompter::get().runModalDialog(*dialog);
        const QString result = guard ? guard->getResultFile() : QString();
        delete guard.data();
        if (code != QDialog::Accepted || result.isEmpty())
            return;
        const QString refusal = checkOpenable(result);
        if (!refusal.isEmpty()) {
            Prompter::get().inform(this, messageTitle(), refusal);
            return;
        }
        // The generated file is read directly on this thread, unlike openFile, which goes through
        // the worker. An exception from the reading ends in the handler below.
        showReadResult(DocumentFileReader::read(result), false);
    } catch (const std::exception &error) {
        qWarning("Render XML failed: %s", error.what());
        Prompter::get().inform(this, messageTitle(), QStringLiteral("Failed to create graphics from XML file."));
    }
}

void Test::showQuickReference()
{
    const QUrl page =
        QUrl::fromLocalFile(QDir(GraphicUtilities::getApplicationHome()).filePath(QStringLiteral("doc/QuickReference.htm")));
    const bool opened = ExternalOpener::get().openUrl(page);
    // A browser that does not start is reported on Linux; on other platforms the failure passes
    // without a message.
    if (!opened && CanvasEditor::runsOnLinux())
        Prompter::get().inform(this, messageTitle(),
                               QStringLiteral("Error bringing up browser mozilla to view the quick reference."));
}

void Test::openWebSite()
{
    if (m_webAddress.isEmpty())
        return;
    // Strict parsing makes a malformed address an invalid URL instead of a repaired one. If
    // opening fails, the user gets the address as text.
    if (ExternalOpener::get().openUrl(QUrl(m_webAddress, QUrl::StrictMode)))
        return;
    const QString browser = CanvasEditor::runsOnLinux() ? QStringLiteral("browser mozilla") : QStringLiteral("browser");
    Prompter::get().inform(this, messageTitle(),
                           QStringLiteral("Error bringing up %1, please visit %2.").arg(browser, m_webAddress));
}

void Test::setWebAddress(const QString &address)
{
    // An address of blanks alone becomes empty and switches the menu item off, in line with
    // openWebSite, which does nothing without an address.
    m_webAddress = address.trimmed();
    if (m_online)
        m_online->setEnabled(!m_webAddress.isEmpty());
}

void Test::showAboutDialog()
{
    auto *dialog = new AboutDialog(this);
    // Guarded as in renderXml: deleted here if it outlived its modal loop, and left alone if it
    // did not.
    const QPointer<AboutDialog> guard(dialog);
    Prompter::get().runModalDialog(*dialog);
    delete guard.data();
}
