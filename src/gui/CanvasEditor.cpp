/*
 * Provides the editor's tool bar together with the File, Edit and Tool menus, and carries out
 * their commands on the document window bound last. setWorkingCanvasFrame binds a window: it
 * registers the change observers, then copies the canvas's settings into the controls. Commands
 * reach the document through getWorkingCanvas and getWorkingUndoManager, which give null without
 * an open window. Menu and button commands pass through runCommand, which turns exceptions into a
 * message. Pastes share one counter that spreads them out, and the Save button's enabled state
 * doubles as the record of unsaved changes.
 */
#include "gui/CanvasEditor.h"

#include "action/DrawAction.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "gui/ApplicationOwner.h"
#include "gui/CanvasChangingObserver.h"
#include "gui/CanvasInternalFrame.h"
#include "gui/CanvasPanel.h"
#include "gui/BitmapWriter.h"
#include "gui/BrowserLauncher.h"
#include "gui/ClipboardImageReader.h"
#include "gui/DhtmlSlideShowExport.h"
#include "gui/MyProgressMessageDialog.h"
#include "gui/PageExportHelper.h"
#include "gui/PageExportThread.h"
#include "gui/SvgSlideShowWriter.h"
#include "gui/dialog/BitmapExportOptionDialog.h"
#include "export/GifWriter.h"
#include "fileIO/StatusMessageSink.h"
#include "fileIO/DocumentArchiveIO.h"
#include "format/ElementClipboardText.h"
#include "format/ZdqFragmentReader.h"
#include "gui/ColoredMenuSeparator.h"
#include "gui/FileOperations.h"
#include "gui/GridSizePopup.h"
#include "gui/LayerBrowser.h"
#include "gui/PrintPreviewPanel.h"
#include "gui/Prompter.h"
#include "gui/SavePrsnThread.h"
#include "gui/Test.h"
#include "gui/ThumbnailDisplayer.h"
#include "gui/UndoRedoListener.h"
#include "gui/ZoomText.h"
#include "export/PrintJob.h"
#include "page/IdRenamer.h"
#include "page/StateChangeNotifier.h"
#include "util/MathUtil.h"
#include "xcomponent/XText.h"
#include "xundo/UndoAtomAddObjects.h"
#include "xundo/UndoAtomCreate.h"
#include "xundo/UndoAtomEditor.h"
#include "xundo/UndoManager.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QFrame>
#include <QIcon>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QSignalBlocker>
#include <QStringList>
#include <QSysInfo>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

// Q_INIT_RESOURCE declares an external function, so it must be expanded outside a namespace;
// inside one the name would not link. That is why this is a static function and does not stand in
// the unnamed namespace below.
static void initEditorResources()
{
    Q_INIT_RESOURCE(editor);
}

namespace {

constexpr int kButtonSide = 25;
constexpr int kButtonMargin = 1;
constexpr int kIconSide = 20;
constexpr int kZoomBoxWidth = 60;
constexpr int kZoomBoxHeight = 20;
constexpr int kSeparatorHeight = 20;
constexpr int kSeparatorWidth = 2;
constexpr int kSeparatorMaxWidth = 4;
constexpr int kPreferredWidth = 446;
constexpr int kPreferredHeight = 29;
constexpr int kGridSize = 12;
// The n-th paste in a row (n = 0 to 16) moves what it pastes by
// kPasteStep x n + kPasteStep; a text element starts kTextPasteOffset further.
constexpr int kPasteStep = 10;
// Largest value the counter keeps. advancePasteCounter goes back to 0 after it, so a pasted
// fragment is shifted by 10 at least and by 10 x 16 + 10 = 170 at most.
constexpr int kMaxPasteCounter = 16;
constexpr int kTextPasteOffset = 30;
// Where the export popup opens, from the export button's top-left corner.
const QPoint kExportPopupOffset(0, 25);
const QColor kFileSeparatorColor(102, 102, 153);

// The border every selected toggle shares, the one the unselected ones
// share, the empty one of the unselected auto-edit toggle and the auto-edit
// toggle's own border at start.
const QString kSelectedBorder = QStringLiteral("QToolButton { border: 1px solid rgb(102, 102, 153); "
                                               "border-radius: 2px; background: rgb(204, 204, 221); }");
const QString kUnselectedBorder = QStringLiteral("QToolButton { border: 1px solid transparent; }");
const QString kEmptyAutoEditBorder = QStringLiteral("QToolButton { border: 2px solid transparent; }");
const QString kAutoEditBorder = QStringLiteral("QToolButton { border: 2px solid rgb(102, 102, 153); "
                                               "border-radius: 2px; background: rgb(204, 204, 221); }");

// The name is the bare file name inside the editor resource: "save" gives
// :/icons/mainFrame/save.png. The resource has to be initialised before the icon is drawn.
QIcon mainFrameIcon(const QString &name)
{
    return QIcon(QStringLiteral(":/icons/mainFrame/") + name + QStringLiteral(".png"));
}

void setButtonSizes(QToolButton *button)
{
    // Equal minimum and maximum sizes pin the button at 25 x 25, so the tool bar's layout can
    // neither stretch nor squeeze it.
    button->setMinimumSize(kButtonSide, kButtonSide);
    button->setMaximumSize(kButtonSide, kButtonSide);
    button->resize(kButtonSide, kButtonSide);
    button->setIconSize(QSize(kIconSide, kIconSide));
}

} // namespace

const QStringList &CanvasEditor::zoomEntries()
{
    // zoomFromBox compares "Fit Page" and "Fit Width" with these exact texts and reads the others
    // as percentages, so a change of wording here has to be made there too.
    static const QStringList entries = {
        QStringLiteral("25%"),  QStringLiteral("35%"),      QStringLiteral("50%"),  QStringLiteral("60%"),
        QStringLiteral("75%"),  QStringLiteral("90%"),      QStringLiteral("Fit Page"), QStringLiteral("100%"),
        QStringLiteral("Fit Width"), QStringLiteral("120%"), QStringLiteral("150%"), QStringLiteral("200%"),
        QStringLiteral("300%"), QStringLiteral("400%"),     QStringLiteral("800%"), QStringLiteral("1200%"),
    };
    return entries;
}

bool CanvasEditor::runsOnLinux()
{
    // kernelType names the kernel of the running system, so this is decided at run time and not by
    // the platform the code was built for.
    return QSysInfo::kernelType().compare(QLatin1String("linux"), Qt::CaseInsensitive) == 0;
}

CanvasEditor *CanvasEditor::getInstance()
{
    ApplicationOwner *owner = ApplicationOwner::instance();
    return owner ? owner->canvasEditor() : nullptr;
}

CanvasEditor *CanvasEditor::getCurrentEditor()
{
    CanvasEditor *editor = getInstance();
    // Stricter than getInstance: without a bound, open window the editor exists but null is
    // returned, so callers need a single check.
    return editor && editor->hasWorkingCanvas() ? editor : nullptr;
}

// --- Construction -------------------------------------------------------------------

CanvasEditor::CanvasEditor()
{
    // Comes first because the menus and buttons built below take their icons from this resource.
    initEditorResources();

    buildFileMenu();
    buildEditMenu();
    buildToolMenu();
    buildToolBar();

    m_gridSizePopup = new GridSizePopup(kGridSize, this);
    connect(m_gridSizePopup, &GridSizePopup::gridSizeChanged, this, &CanvasEditor::gridSizeChanged);

    // Snapshots of the top-level entries, taken once the menus are complete. setMenuItemsEnabled
    // and the add...MenuItemsTo methods work from these lists, so an entry added to a menu later
    // would be left out of both. A submenu appears in them as its one menu action, not as its
    // entries.
    m_fileMenuItems = m_fileMenu->actions();
    m_editMenuItems = m_editMenu->actions();
    m_toolMenuItems = m_toolMenu->actions();

    // Both are held by the editor for its whole life and registered again with each window it is
    // bound to.
    m_canvasChangingObserver = std::make_shared<CanvasChangingObserver>(this);
    m_undoRedoListener = std::make_shared<UndoRedoListener>(this);

    // On Linux the preview is taken out of the menu and the tool bar. The objects still exist, so
    // code that enables them needs no check for the platform.
    if (runsOnLinux()) {
        m_previewItem->setVisible(false);
        // A tool-bar widget is shown and hidden through its action.
        for (QAction *action : actions()) {
            if (widgetForAction(action) == m_previewButton)
                action->setVisible(false);
        }
    }
}

CanvasEditor::~CanvasEditor()
{
    // The controls still signal while QWidget destroys them (the zoom box's
    // line edit loses the focus, an open popup hides): by then the editor is
    // gone, so nothing may reach it.
    for (QObject *child : findChildren<QObject *>())
        disconnect(child, nullptr, this, nullptr);
}

void CanvasEditor::buildFileMenu()
{
    m_fileMenu = new QMenu(QStringLiteral("File"), this);
    m_fileMenu->setToolTipsVisible(true);

    m_saveItem = addItem(m_fileMenu, QStringLiteral("Save..."), QStringLiteral("save"), [this] { saveProject(); });
    m_saveItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    m_saveItem->setEnabled(false);
    m_saveCopyItem = addItem(m_fileMenu, QStringLiteral("Save a Copy As..."), QStringLiteral("saveAs"),
                             [this] { saveProjectCopyAs(); });
    m_previewItem = addItem(m_fileMenu, QStringLiteral("Preview SVG slide show"), QStringLiteral("svgPreview"),
                            [this] { previewSvgSlideShow(); });
    m_previewItem->setToolTip(QStringLiteral("Preview SVG slide show"));

    m_deployMenu = m_fileMenu->addMenu(mainFrameIcon(QStringLiteral("export")), QStringLiteral("Deploy slide show"));
    // Kept in a list of their own because showExportPopup shows these same actions a second time
    // under the export button.
    m_deployItems << addItem(m_deployMenu, QStringLiteral("SVG slide show"), QString(), [this] { exportSvgSlideShow(); })
                  << addItem(m_deployMenu, QStringLiteral("HTML slide show"), QString(),
                             [this] { exportDhtmlSlideShow(); })
                  << addItem(m_deployMenu, QStringLiteral("Animated GIF show"), QString(),
                             [this] { exportAnimatedGif(); });

    m_fileMenu->addAction(new ColoredMenuSeparator(kFileSeparatorColor, m_fileMenu));

    m_exportMenu = m_fileMenu->addMenu(QStringLiteral("Export"));
    m_exportAllMenu = m_exportMenu->addMenu(QStringLiteral("Export all slides as"));
    // The suffix decides more than the file type: exportAllPages opens the JPEG options, with a
    // quality, for "jpg" and the plain ones for the others.
    addItem(m_exportAllMenu, QStringLiteral("PNG"), QString(), [this] { exportAllPages(QStringLiteral("png")); });
    addItem(m_exportAllMenu, QStringLiteral("JPEG"), QString(), [this] { exportAllPages(QStringLiteral("jpg")); });
    addItem(m_exportAllMenu, QStringLiteral("GIF"), QString(), [this] { exportAllPages(QStringLiteral("gif")); });
    m_exportAllMenu->addSeparator();
    addItem(m_exportAllMenu, QStringLiteral("SVG slide show"), QString(), [this] { exportSvgSlideShow(); });
    addItem(m_exportAllMenu, QStringLiteral("DHTML slide show"), QString(), [this] { exportDhtmlSlideShow(); });
    addItem(m_exportAllMenu, QStringLiteral("Animated GIF show"), QString(), [this] { exportAnimatedGif(); });
    addItem(m_exportMenu, QStringLiteral("current slide as bitmap"), QString(), [this] { exportCurrentPageAsBitmap(); });
    addItem(m_exportMenu, QStringLiteral("current slide as SVG"), QString(), [this] { exportCurrentPageAsSvg(); });

    m_fileMenu->addSeparator();
    m_printPreviewItem = addItem(m_fileMenu, QStringLiteral("Print preview"), QStringLiteral("printPreview"),
                                 [this] { printPreview(); });
    m_printPreviewItem->setToolTip(QStringLiteral("Print preview pages"));
    m_printToPostScriptItem = addItem(m_fileMenu, QStringLiteral("Print to postscript file"),
                                      QStringLiteral("exportToPS"), [this] { printToPostScript(); });
    m_printItem = addItem(m_fileMenu, QStringLiteral("Print"), QStringLiteral("print"), [this] { printPages(); });
    m_printItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
}

void CanvasEditor::buildEditMenu()
{
    m_editMenu = new QMenu(QStringLiteral("Edit"), this);
    m_undoItem = addItem(m_editMenu, QStringLiteral("Undo"), QStringLiteral("undo"), [this] { undoLastEdit(); });
    m_undoItem->setData(QStringLiteral("undo"));
    m_undoItem->setEnabled(false);
    m_redoItem = addItem(m_editMenu, QStringLiteral("Redo"), QStringLiteral("redo"), [this] { redoLastEdit(); });
    m_redoItem->setEnabled(false);
    m_purgeItem = addItem(m_editMenu, QStringLiteral("Purge undo queue"), QString(), [this] { purgeUndoQueue(); });
    m_editMenu->addSeparator();
    m_pasteItem = addItem(m_editMenu, QStringLiteral("Paste from clipboard"), QStringLiteral("paste"),
                          [this] { pasteFromClipboard(); });
    m_pasteItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    m_editMenu->addSeparator();
    m_clearAllItem = addItem(m_editMenu, QStringLiteral("Clear all"), QStringLiteral("clearAll"), [this] { clearAll(); });
    m_clearAllItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    m_editMenu->addSeparator();
    m_metaDataItem = addItem(m_editMenu, QStringLiteral("Edit meta data"), QStringLiteral("metaData"),
                             [this] { editMetaData(); });
}

void CanvasEditor::buildToolMenu()
{
    m_toolMenu = new QMenu(QStringLiteral("Tool"), this);
    m_toolMenu->setToolTipsVisible(true);
    // The check marks given while building are starting values; showViewSettings replaces them
    // with the canvas's own settings as soon as a window is bound.
    m_showLayerInfoItem = addCheckItem(m_toolMenu, QStringLiteral("Show layer information"), false,
                                       [this](bool show) { showLayerInformation(show); });
    m_showLayerInfoItem->setToolTip(QStringLiteral("Show object layer information"));
    m_showLockStatusItem = addCheckItem(m_toolMenu, QStringLiteral("Show object lock status"), true,
                                        [this](bool show) { showLockStatus(show); });
    m_showLockStatusItem->setToolTip(QStringLiteral("Show object lock status"));
    m_toolMenu->addSeparator();
    m_lockAllItem = addItem(m_toolMenu, QStringLiteral("Lock all objects"), QString(), [this] { lockAllObjects(true); });
    m_lockAllItem->setToolTip(QStringLiteral("Lock all objects on current slide"));
    m_unlockAllItem =
        addItem(m_toolMenu, QStringLiteral("Unlock all objects"), QString(), [this] { lockAllObjects(false); });
    m_unlockAllItem->setToolTip(QStringLiteral("Unlock all objects on current slide"));
    m_toolMenu->addSeparator();
    m_antiAliasingItem =
        addItem(m_toolMenu, QStringLiteral("Turn off anti-aliasing"), QString(), [this] { toggleAntiAliasing(); });
    m_showGridItem = addItem(m_toolMenu, QStringLiteral("Show grid"), QString(), [this] { toggleGrid(); });
    m_snapToGridItem = addCheckItem(m_toolMenu, QStringLiteral("Snap to grid"), false,
                                    [this](bool snap) { snapToGridFromItem(snap); });
    m_toolMenu->addSeparator();
    m_hideGuidesItem = addItem(m_toolMenu, QStringLiteral("Hide guides"), QString(), [this] { toggleGuidesVisible(); });
    m_snapToGuidesItem =
        addCheckItem(m_toolMenu, QStringLiteral("Snap to guides"), true, [this](bool snap) { snapToGuides(snap); });
    m_guidesBackItem =
        addItem(m_toolMenu, QStringLiteral("Send guides to back"), QString(), [this] { toggleGuidesBehind(); });
    m_clearGuidesItem = addItem(m_toolMenu, QStringLiteral("Clear guides"), QString(), [this] { clearGuides(); });
}

void CanvasEditor::buildToolBar()
{
    setFloatable(false);
    setMovable(false);
    setContentsMargins(0, 0, 0, 0);
    setStyleSheet(QStringLiteral("QToolBar { border: none; }"));
    setIconSize(QSize(kIconSide, kIconSide));

    // Save starts disabled, which also means "nothing to save" for isDocumentSaved. Binding a
    // window or a change of the canvas turns it on.
    m_saveButton = addButton(QStringLiteral("save"), QStringLiteral("Save"), [this] { saveProject(); });
    m_saveButton->setEnabled(false);
    m_saveCopyButton =
        addButton(QStringLiteral("saveAs"), QStringLiteral("Save a copy as"), [this] { saveProjectCopyAs(); });
    m_saveCopyButton->setEnabled(false);
    m_previewButton = addButton(QStringLiteral("svgPreview"), QStringLiteral("Preview Scalable Vector Graphics slide(s)"),
                                [this] { previewSvgSlideShow(); });
    m_exportButton = addButton(QStringLiteral("export"), QStringLiteral("Deploy pages to slide show"),
                               [this] { showExportPopup(); });
    m_printPreviewButton =
        addButton(QStringLiteral("printPreview"), QStringLiteral("Print preview"), [this] { printPreview(); });
    m_printButton = addButton(QStringLiteral("print"), QStringLiteral("Print"), [this] { printPages(); });
    addToolBarSeparator();
    m_undoButton = addButton(QStringLiteral("undo"), QStringLiteral("Undo"), [this] { undoLastEdit(); });
    m_undoButton->setEnabled(false);
    m_redoButton = addButton(QStringLiteral("redo"), QStringLiteral("Redo"), [this] { redoLastEdit(); });
    m_redoButton->setEnabled(false);
    m_pasteButton =
        addButton(QStringLiteral("paste"), QStringLiteral("Paste from clipboard"), [this] { pasteFromClipboard(); });
    m_clearAllButton = addButton(QStringLiteral("clearAll"), QStringLiteral("Clear all"), [this] { clearAll(); });
    addToolBarSeparator();
    // A toggle's command reads the button's new state itself, so it takes no argument, unlike the
    // check items of the Tool menu.
    m_gridToggle = addToggle(QStringLiteral("gridOn"), QStringLiteral("Turn on/off grid"), [this] { gridFromToggle(); },
                             kUnselectedBorder);
    m_snapToggle =
        addToggle(QStringLiteral("snapOn"), QStringLiteral("Turn on/off snap-to-grid"), [this] { snapFromToggle(); },
                  kUnselectedBorder);
    // This toggle works the other way round from its neighbours: pressed in means that
    // anti-aliasing is off.
    m_antiAliasingToggle =
        addToggle(QStringLiteral("antiAliaseOff"), QStringLiteral("Select to Turn off anti-aliasing mode (canvas level)"),
                  [this] { antiAliasingFromToggle(); }, kUnselectedBorder);

    m_zoomBox = new QComboBox(this);
    m_zoomBox->setEditable(true);
    m_zoomBox->addItems(zoomEntries());
    m_zoomBox->setFixedSize(kZoomBoxWidth, kZoomBoxHeight);
    m_zoomBox->setToolTip(QStringLiteral("Zoom canvas"));
    // What the user types stays as typed and never joins the entries.
    m_zoomBox->setInsertPolicy(QComboBox::NoInsert);
    m_zoomBox->setCompleter(nullptr);
    // activated comes from a choice by the user and not from setCurrentIndex, so an entry the
    // editor selects itself does not zoom again.
    connect(m_zoomBox, &QComboBox::activated, this, [this] { runCommand([this] { zoomFromBox(); }); });
    // Typed text only: the focus leaving a box the editor wrote changes
    // nothing.
    connect(m_zoomBox->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        // Setting the text from code clears the line edit's modified flag. The writeZoomBox call
        // that ends zoomFromBox therefore also keeps a later loss of focus from applying the same
        // text twice.
        if (m_zoomBox->lineEdit()->isModified())
            runCommand([this] { zoomFromBox(); });
    });
    addWidget(m_zoomBox);
    addToolBarSeparator();

    // The auto-edit toggle starts selected, with a border of its own; its
    // state is the tools' auto-edit mode.
    m_autoEditToggle =
        addToggle(QStringLiteral("autoEdit"), QStringLiteral("Turn on/off auto-edit mode"), {}, kEmptyAutoEditBorder);
    // Checking the button runs the handler from addToggle, which puts on the shared selected
    // border. The toggle's own border must be set after this line, or it would be overwritten at
    // once.
    m_autoEditToggle->setChecked(true);
    m_autoEditToggle->setStyleSheet(kAutoEditBorder);
    // Connected after the initial check, so building the tool bar does not write the mode; the
    // first click does.
    connect(m_autoEditToggle, &QToolButton::toggled, this, [](bool selected) { DrawAction::autoEditMode = selected; });
}

QAction *CanvasEditor::addItem(QMenu *menu, const QString &text, const QString &icon,
                               const std::function<void()> &command)
{
    QAction *item = icon.isEmpty() ? menu->addAction(text) : menu->addAction(mainFrameIcon(icon), text);
    // The command is copied into the connection, since the reference passed in ends with this
    // call. With the editor as context object, the connection goes when the editor does.
    connect(item, &QAction::triggered, this, [this, command] { runCommand(command); });
    return item;
}

QAction *CanvasEditor::addCheckItem(QMenu *menu, const QString &text, bool checked,
                                    const std::function<void(bool)> &command)
{
    QAction *item = menu->addAction(text);
    item->setCheckable(true);
    item->setChecked(checked);
    // triggered is sent when the user picks the item but not by setChecked. showViewSettings and
    // the tool-bar toggles can therefore correct the mark without running the command. The inner
    // lambda may take the command by reference because runCommand calls it before returning.
    connect(item, &QAction::triggered, this,
            [this, command](bool selected) { runCommand([&command, selected] { command(selected); }); });
    return item;
}

QToolButton *CanvasEditor::addButton(const QString &icon, const QString &toolTip, const std::function<void()> &command)
{
    auto *button = new QToolButton(this);
    button->setIcon(mainFrameIcon(icon));
    button->setToolTip(toolTip);
    button->setAutoRaise(true);
    button->setContentsMargins(kButtonMargin, kButtonMargin, kButtonMargin, kButtonMargin);
    setButtonSizes(button);
    // Bound to clicked, which setChecked does not send, so setting a toggle from code leaves its
    // command alone. The auto-edit toggle passes an empty command and gets no connection here.
    if (command)
        connect(button, &QToolButton::clicked, this, [this, command] { runCommand(command); });
    addWidget(button);
    return button;
}

QToolButton *CanvasEditor::addToggle(const QString &icon, const QString &toolTip, const std::function<void()> &command,
                                     const QString &unselectedBorder)
{
    QToolButton *toggle = addButton(icon, toolTip, command);
    toggle->setCheckable(true);
    toggle->setStyleSheet(unselectedBorder);
    // The border hangs on toggled, not clicked, so it also follows when the state is set from
    // code. Both captures are copies: the pointer stays good because the toggle is itself the
    // sender, and the border text outlives the caller's argument.
    connect(toggle, &QToolButton::toggled, this, [toggle, unselectedBorder](bool selected) {
        toggle->setStyleSheet(selected ? kSelectedBorder : unselectedBorder);
    });
    return toggle;
}

// Draws the separator as a sunken vertical line in a frame of its own, which fixes the height at
// 20 pixels and lets the width vary between 2 and 4.
void CanvasEditor::addToolBarSeparator()
{
    auto *separator = new QFrame(this);
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setMinimumSize(kSeparatorWidth, kSeparatorHeight);
    separator->setMaximumSize(kSeparatorMaxWidth, kSeparatorHeight);
    separator->resize(kSeparatorWidth, kSeparatorHeight);
    addWidget(separator);
}

void CanvasEditor::runCommand(const std::function<void()> &command)
{
    if (!command)
        return;
    // The commands run inside signal handlers, and an exception must not travel through Qt's event
    // handling. What derives from std::exception ends here as an error box over the editor's
    // window.
    try {
        command();
    } catch (const std::exception &error) {
        Prompter::get().inform(window(), QStringLiteral("Error"), QString::fromUtf8(error.what()));
    }
}

QSize CanvasEditor::sizeHint() const
{
    return QSize(kPreferredWidth, kPreferredHeight);
}

// --- Binding --------------------------------------------------------------------------

void CanvasEditor::setWorkingCanvasFrame(CanvasInternalFrame *frame)
{
    m_workingFrame = frame;
    // Null and an already closed window are treated alike: the controls are switched off and
    // nothing is registered.
    if (!hasWorkingCanvas()) {
        showNoDocument();
        return;
    }
    // Must come before the update calls below: it turns on the menu entries without regard to
    // their rules, and the undo and redo updates then switch off what does not apply.
    setEnabled(true);
    CanvasPanel *canvas = frame->getCanvas();
    if (UndoManager *undoManager = frame->getUndoManager())
        undoManager->addUndoAtomChangeListener(m_undoRedoListener);
    if (canvas) {
        StateChangeNotifier &notifier = canvas->getNotifier();
        // Taken off before it is added, so that binding the same canvas again does not leave the
        // observer registered twice and reporting each change twice.
        notifier.deleteObserver(m_canvasChangingObserver.get());
        notifier.addObserver(m_canvasChangingObserver);
    }
    updateSaveExportPrintButton();
    updateSaveExportPrintMenuItem();
    updateUndoRedoButtons(frame->getUndoManager());
    updateUndoRedoMenuItems(frame->getUndoManager());
    // The frame may have no canvas yet; the undo and save entries are then set, while the view
    // settings and the zoom box keep what they showed.
    if (!canvas)
        return;
    // Copies from the canvas to the controls. The commands behind the controls do not run, so the
    // canvas is not written back.
    showViewSettings(*canvas);
    writeZoomBox(ZoomText::percentText(canvas->getZoom()));

    LayerBrowser::showCanvasLayers(canvas);
}

void CanvasEditor::showNoDocument()
{
    setEnabled(false);
    // The controls the binding turns on by their rules start from their
    // first states again, so that the next window shows only its own.
    for (QToolButton *button : {m_saveButton, m_saveCopyButton, m_undoButton, m_redoButton})
        button->setEnabled(false);
    // These texts carry the names of the last document's edits, written by updateUndoRedoButtons
    // and updateUndoRedoMenuItems, so they go back to the plain words.
    m_undoButton->setToolTip(QStringLiteral("Undo"));
    m_redoButton->setToolTip(QStringLiteral("Redo"));
    m_undoItem->setText(QStringLiteral("Undo"));
    m_redoItem->setText(QStringLiteral("Redo"));
}

CanvasInternalFrame *CanvasEditor::getWorkingCanvasFrame() const
{
    // Gives the bound window even after it has closed, as long as the object is there; callers
    // that need an open one ask hasWorkingCanvas.
    return m_workingFrame.data();
}

bool CanvasEditor::hasWorkingCanvas() const
{
    // Answers for the window and not for the panel in it: getWorkingCanvas can still be null when
    // the window is open but its getCanvas gives none.
    return !m_workingFrame.isNull() && !m_workingFrame->isClosed();
}

CanvasPanel *CanvasEditor::getWorkingCanvas() const
{
    return hasWorkingCanvas() ? m_workingFrame->getCanvas() : nullptr;
}

UndoManager *CanvasEditor::getWorkingUndoManager() const
{
    return hasWorkingCanvas() ? m_workingFrame->getUndoManager() : nullptr;
}

// --- Document state -------------------------------------------------------------------

void CanvasEditor::setDocumentModified(bool flag)
{
    // The frame is told even when it has closed already, while the notifier below is reached
    // through getWorkingCanvas and so needs an open window.
    if (CanvasInternalFrame *frame = getWorkingCanvasFrame())
        frame->setDocumentModified(flag);
    if (CanvasPanel *canvas = getWorkingCanvas()) {
        StateChangeNotifier &notifier = canvas->getNotifier();
        // The notifier's flag is kept in step with the frame's, so that after a save the canvas
        // counts as unchanged as well.
        if (flag)
            notifier.setChanged();
        else
            notifier.clearChanged();
    }
    // Not just a matter of looks: isDocumentSaved reads its answer from this button, so code that
    // enables or disables it also changes whether the document counts as saved.
    m_saveButton->setEnabled(flag);
    m_saveItem->setEnabled(flag);
}

bool CanvasEditor::isDocumentSaved() const
{
    // The button's own state: a disabled tool bar does not make a document
    // saved.
    return m_saveButton->testAttribute(Qt::WA_ForceDisabled);
}

void CanvasEditor::notifyCanvasChanged()
{
    // Reached from CanvasChangingObserver. It marks the frame directly and does not go through
    // setDocumentModified, which would set the notifier's flag again from within its own
    // notification.
    if (CanvasInternalFrame *frame = getWorkingCanvasFrame())
        frame->setDocumentModified(true);
    updateSaveExportPrintButton();
    updateSaveExportPrintMenuItem();
}

void CanvasEditor::updateSaveExportPrintButton()
{
    // These updates just turn entries on. Save goes off again in setDocumentModified(false) or,
    // without a document, in showNoDocument.
    if (!hasWorkingCanvas())
        return;
    m_saveButton->setEnabled(true);
    m_saveCopyButton->setEnabled(true);
    m_previewButton->setEnabled(true);
}

void CanvasEditor::updateSaveExportPrintMenuItem()
{
    if (!hasWorkingCanvas())
        return;
    m_saveItem->setEnabled(true);
    m_saveCopyItem->setEnabled(true);
    // A submenu is enabled through its menu action, the entry by which it hangs in the File menu.
    m_exportMenu->menuAction()->setEnabled(true);
    m_printItem->setEnabled(true);
}

void CanvasEditor::updateUndoRedoButtons(UndoManager *undoManager)
{
    // Without an undo manager the buttons keep their state instead of being switched off;
    // showNoDocument is what resets them.
    if (!undoManager)
        return;
    m_undoButton->setToolTip(undoManager->getUndoPresentationName());
    m_redoButton->setToolTip(undoManager->getRedoPresentationName());
    m_redoButton->setEnabled(undoManager->canRedo());
    m_undoButton->setEnabled(undoManager->canUndo());
}

void CanvasEditor::updateUndoRedoMenuItems(UndoManager *undoManager)
{
    if (!undoManager)
        return;
    // The manager supplies the whole text of the entry, so it can name the edit that the next
    // choice would take back or repeat.
    m_undoItem->setText(undoManager->getUndoPresentationName());
    m_redoItem->setText(undoManager->getRedoPresentationName());
    m_redoItem->setEnabled(undoManager->canRedo());
    m_undoItem->setEnabled(undoManager->canUndo());
}

void CanvasEditor::setEnabled(bool flag)
{
    // WA_ForceDisabled is set while the bar itself is disabled, so being equal to the flag means
    // that a change is due. An enabled bar has false, and a call with false goes in; a second such
    // call finds true and false and is skipped.
    if (testAttribute(Qt::WA_ForceDisabled) == flag) {
        QToolBar::setEnabled(flag);
        update();
        updateGeometry();
    }
    // Done even when the bar's state did not change: the menu entries are actions, which do not
    // follow the enabled state of the tool bar.
    setMenuItemsEnabled(flag);
}

void CanvasEditor::setMenuItemsEnabled(bool flag)
{
    // Switches the entries without looking at their own rules, Undo and Redo included. After
    // turning them on, the caller has to run the rules again, as setWorkingCanvasFrame does.
    for (const QList<QAction *> *items : {&m_fileMenuItems, &m_editMenuItems, &m_toolMenuItems}) {
        for (QAction *item : *items)
            item->setEnabled(flag);
    }
}

// --- Zoom box -------------------------------------------------------------------------

void CanvasEditor::setPercentZoom(float factor)
{
    // Rounded because a float factor is seldom exact: 0.35f times 100 is about 34.9999994, which a
    // plain cast would show as 34%.
    const int percent = MathUtil::roundToInt(double(factor) * 100.0);
    writeZoomBox(QString::number(percent) + QLatin1Char('%'));
}

void CanvasEditor::writeZoomBox(const QString &text)
{
    // The flag covers what the blocker does not. The blocker silences the combo box, but its line
    // edit is an object of its own and can still signal; zoomFromBox then sees the flag and
    // returns.
    m_updatingZoomBox = true;
    {
        const QSignalBlocker blocker(m_zoomBox);
        // The entry of that text becomes the current one too, so that the
        // box does not take its text for a new choice when it loses the
        // focus.
        if (const int entry = m_zoomBox->findText(text); entry >= 0)
            m_zoomBox->setCurrentIndex(entry);
        // Still needed after the index was set, since a zoom such as 137% matches no entry and is
        // shown as free text.
        m_zoomBox->setEditText(text);
    }
    m_updatingZoomBox = false;
}

// --- Menus for the main window ----------------------------------------------------------

void CanvasEditor::addFileMenuItemsTo(QMenu *menu) const
{
    // The main window's menu receives the same action objects, not copies, so texts, check marks
    // and enabled states changed here show there at once.
    if (menu)
        menu->addActions(m_fileMenuItems);
}

void CanvasEditor::addEditMenuItemsTo(QMenu *menu) const
{
    if (menu)
        menu->addActions(m_editMenuItems);
}

void CanvasEditor::addToolMenuItemsTo(QMenu *menu) const
{
    if (menu)
        menu->addActions(m_toolMenuItems);
}

// --- Export popup ---------------------------------------------------------------------

void CanvasEditor::showExportPopup()
{
    // An earlier popup is given to deleteLater and not deleted outright, because its own events
    // may still be under way.
    if (m_exportPopup)
        m_exportPopup->deleteLater();
    m_exportPopup = new QMenu(this);
    m_exportPopup->addActions(m_deployItems);
    connect(m_exportPopup, &QMenu::aboutToHide, this, &CanvasEditor::restoreDeployItems);
    // popup returns at once while the menu stays open, so the tidying up is tied to aboutToHide
    // instead of following this call.
    m_exportPopup->popup(m_exportButton->mapToGlobal(kExportPopupOffset));
}

void CanvasEditor::restoreDeployItems()
{
    // The entries leave the popup and stand in "Deploy slide show" again, in
    // their order.
    if (m_exportPopup) {
        // removeAction takes the entry out of the popup without deleting it; the actions belong to
        // the deploy submenu that created them.
        for (QAction *item : m_deployItems)
            m_exportPopup->removeAction(item);
        m_exportPopup->deleteLater();
    }
    // Adding an action that the menu already has moves it to the end instead of doubling it. Going
    // through the list in order therefore leaves the three entries in their first order.
    m_deployMenu->addActions(m_deployItems);
}

// --- Grid size ------------------------------------------------------------------------

void CanvasEditor::gridSizeChanged(int gridSize)
{
    if (CanvasPanel *canvas = getWorkingCanvas()) {
        canvas->setGridSize(gridSize);
        // The grid is part of what the canvas draws, so the new size needs a repaint to show.
        canvas->update();
    }
}

// --- Edit commands --------------------------------------------------------------------

void CanvasEditor::undoLastEdit()
{
    UndoManager *undoManager = getWorkingUndoManager();
    if (!undoManager)
        return;
    // The tool lets go first, so that the undo does not change elements under an edit that is
    // still open.
    cancelCurrentTool();
    undoManager->undo();
    // Stepping back changes the document too, so Save is offered again after it.
    updateSaveExportPrintButton();
    updateSaveExportPrintMenuItem();
}

void CanvasEditor::redoLastEdit()
{
    UndoManager *undoManager = getWorkingUndoManager();
    if (!undoManager)
        return;
    // The same order as for undo: the tool ends its action before the elements change under it.
    cancelCurrentTool();
    undoManager->redo();
    updateSaveExportPrintButton();
    updateSaveExportPrintMenuItem();
}

void CanvasEditor::purgeUndoQueue()
{
    if (UndoManager *undoManager = getWorkingUndoManager())
        undoManager->discardAllEdits();
}

void CanvasEditor::cancelCurrentTool()
{
    if (DrawAction *tool = ToolEditorRegistry::getCurrentTool()) {
        try {
            tool->cancelAction();
        } catch (const std::exception &) {
            // A tool that fails to let go does not keep the command from
            // going on.
        }
    }
}

void CanvasEditor::advancePasteCounter()
{
    // Goes from 0 up to 16 and then starts over: 15 becomes 16, and 16 becomes 17, is over the
    // limit and turns into 0. It is called after a paste that worked, so a failed one does not use
    // up a step.
    if (++m_pasteCounter > kMaxPasteCounter)
        m_pasteCounter = 0;
}

void CanvasEditor::pasteFromClipboard()
{
    if (!hasWorkingCanvas())
        return;
    // The clipboard owns this object, so it is read during the paste and not kept.
    const QMimeData *contents = QGuiApplication::clipboard()->mimeData();
    if (!contents)
        return;
    QString text;
    // Text comes first: when the clipboard offers both text and an image, the text is pasted.
    // Image and element data are tried when there is no text.
    if (contents->hasText()) {
        text = contents->text();
    } else {
        // True means that pasteImage has dealt with the clipboard, be it by an error message;
        // false lets the element formats have their turn.
        if (contents->hasImage() && pasteImage(*contents))
            return;
        const ElementClipboardText::Reading reading = ElementClipboardText::read(*contents);
        switch (reading.status) {
        case ElementClipboardText::Status::None:
            return;
        case ElementClipboardText::Status::Read:
            text = reading.text;
            break;
        // Element data was there but could not be read. Whatever text the clipboard yields is
        // taken in its place, and a beep tells the user when there is none.
        case ElementClipboardText::Status::Unreadable:
            text = contents->text();
            if (text.isEmpty()) {
                QApplication::beep();
                return;
            }
            break;
        }
    }
    if (!text.isEmpty())
        pasteText(text);
}

bool CanvasEditor::pasteImage(const QMimeData &contents)
{
    if (!hasWorkingCanvas())
        return false;
    const ClipboardImageReader::Taken taken = ClipboardImageReader::take(contents);
    // The user has been told, so true is returned to keep the paste from trying another format of
    // the same contents.
    if (!taken.error.isEmpty()) {
        Prompter::get().inform(window(), QStringLiteral("Paste Image"), taken.error);
        return true;
    }
    if (taken.image.isNull())
        return false;
    // The dialog works on packed, not premultiplied ARGB pixels.
    QImage image(taken.image.size(), QImage::Format_ARGB32);
    // Fresh pixels are undefined, and drawImage blends over what is there, so without this fill
    // the transparent parts of the picture would show garbage.
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.drawImage(0, 0, taken.image);
    }
    // The dialog gets the normalised copy and returns the finished element; null means that no
    // element came of it.
    const XComponentPtr element = Prompter::get().runPasteImageDialog(window(), image);
    if (!element)
        return false;
    // The dialog is modal: the window may have closed meanwhile.
    CanvasPanel *canvas = getWorkingCanvas();
    if (!canvas)
        return true;
    const int n = m_pasteCounter;
    // An image moves by 10 x n alone, so with the counter at 0 it stays where the dialog put it,
    // and with the counter at 3 it moves by 30.
    element->translate(kPasteStep * n, kPasteStep * n);
    // The undo record and the counter follow a successful add. A record for an element the canvas
    // refused would later undo something that was not done.
    if (canvas->addObject(element)) {
        auto record = std::make_shared<UndoAtomCreate>(canvas->getPage(), element);
        record->setPresentationName(QStringLiteral("Paste Image"));
        if (UndoManager *undoManager = getWorkingUndoManager())
            undoManager->addEdit(record);
        canvas->update();
        advancePasteCounter();
    }
    return true;
}

void CanvasEditor::pasteText(const QString &text)
{
    CanvasPanel *canvas = getWorkingCanvas();
    if (!canvas)
        return;
    const int n = m_pasteCounter;
    // Any program's text is read under the reader's bounds; whatever is
    // not a fragment of ours is pasted as the text it is.
    XComponentList elements = ZdqFragmentReader::readFragment(text);
    // An empty list means that the text is no fragment, so it becomes a text element of its own.
    if (elements.isEmpty()) {
        auto element = std::make_shared<XText>();
        element->setText(text);
        element->translate(kTextPasteOffset, kTextPasteOffset);
        // Adds to the shift that the loop below gives to all pasted elements. In total a text
        // element moves by 30 + 10n + 10n + 10: 40 with the counter at 0, and 80 with it at 2.
        element->translate(kPasteStep * n, kPasteStep * n);
        elements = {element};
    }
    // A fragment copied from this presentation brings ids that are already in use, so the elements
    // are renamed before they join the page.
    IdRenamer::makeElementsUnique(m_workingFrame->getPresentation().get(), elements);
    // One offset for the whole list keeps the pasted elements in place relative to each other: 10
    // with the counter at 0, 30 with it at 2.
    const double offset = kPasteStep * n + kPasteStep;
    for (const XComponentPtr &element : elements)
        element->translate(offset, offset);
    if (!canvas->addObjects(elements))
        return;
    // One record holds the whole list, so a single undo takes back the complete paste.
    auto record = std::make_shared<UndoAtomAddObjects>(canvas->getPage(), elements);
    record->setPresentationName(QStringLiteral("Paste"));
    if (UndoManager *undoManager = getWorkingUndoManager())
        undoManager->addEdit(record);
    canvas->update();
    advancePasteCounter();
}

void CanvasEditor::clearAll()
{
    CanvasPanel *canvas = getWorkingCanvas();
    if (!canvas)
        return;
    // Done before the elements are collected, so that an edit in progress is closed and the list
    // is taken from a settled page.
    cancelCurrentTool();
    // With a layer shown alone, that layer is the active one.
    const int layer = canvas->getActiveLayer();
    // Collected into a list of its own first: removing while walking the canvas's list would
    // change it under the loop. Elements on other layers stay, so this clears the active layer and
    // not the page.
    XComponentList removed;
    for (const XComponentPtr &element : canvas->getObjectList()) {
        if (element->getDepth() == layer)
            removed.append(element);
    }
    if (removed.isEmpty())
        return;
    if (canvas->removeObjects(removed)) {
        // The record keeps shared pointers to the removed elements, which is what lets an undo put
        // them back.
        auto record = std::make_shared<UndoAtomEditor>(canvas->getPage(), removed);
        record->setPresentationName(QStringLiteral("Clear All"));
        if (UndoManager *undoManager = getWorkingUndoManager())
            undoManager->addEdit(record);
        for (const XComponentPtr &element : removed)
            element->invalidateRendering();
    }
    canvas->update();
}

void CanvasEditor::lockAllObjects(bool flag)
{
    if (CanvasPanel *canvas = getWorkingCanvas())
        canvas->setAllLocked(flag);
}

void CanvasEditor::editMetaData()
{
    if (!hasWorkingCanvas())
        return;
    const PresentationModelPtr presentation = m_workingFrame->getPresentation();
    if (!presentation)
        return;
    // Noted before the dialog, since comparing the counts afterwards is how an added title page is
    // noticed.
    const qsizetype pageCount = presentation->getPageCount();
    // The order matters: the dialog runs first and hasWorkingCanvas is asked after it, because the
    // window can close while the dialog is open.
    if (!Prompter::get().runMetaDataDialog(window(), *presentation) || !hasWorkingCanvas())
        return;
    // A title page went in front: the page strip shows it and the canvas
    // opens on it.
    ThumbnailDisplayer *thumbnails = ThumbnailDisplayer::getInstance();
    // The page strip may be showing another presentation, or may not exist, so it is told just
    // when it shows this one and the page count has changed.
    if (thumbnails && presentation->getPageCount() != pageCount && thumbnails->getPresentation() == presentation)
        thumbnails->showAddedPage(presentation->getPages().first());
    updateSaveExportPrintMenuItem();
    // An edit of the metadata is a change of the document like any other:
    // Save is offered and closing asks about it.
    setDocumentModified(true);
}

// --- Saving ---------------------------------------------------------------------------

bool CanvasEditor::saveProject()
{
    // Without an open window the null presentation goes on into writeProject, which answers false,
    // so the user gets the same "not saved" message as for other failures.
    const PresentationModelPtr presentation = hasWorkingCanvas() ? m_workingFrame->getPresentation() : nullptr;
    return finishSaveCommand(writeProject(presentation));
}

bool CanvasEditor::saveProjectCopyAs()
{
    const PresentationModelPtr presentation = hasWorkingCanvas() ? m_workingFrame->getPresentation() : nullptr;
    return finishSaveCommand(writeProjectCopy(presentation));
}

bool CanvasEditor::finishSaveCommand(bool saved)
{
    // Success clears the modified state, which turns Save off; a failed or cancelled save leaves
    // the state as it was, so the changes still count as unsaved.
    if (saved)
        setDocumentModified(false);
    else
        LayerBrowser::showMessage(QStringLiteral("Project was not saved."));
    return saved;
}

bool CanvasEditor::writeProject(const PresentationModelPtr &presentation)
{
    DocumentArchiveIO::clearComponentFiles();
    if (!presentation)
        return false;
    // A presentation that already has a file is saved there without a question. Otherwise the user
    // picks one, and an empty answer means cancelled.
    QString file = presentation->getFile();
    if (file.isEmpty()) {
        file = chooseSaveFile();
        if (file.isEmpty())
            return false;
    }
    return saveTo(projectTargetFor(file), presentation);
}

bool CanvasEditor::writeProjectCopy(const PresentationModelPtr &presentation)
{
    if (!presentation)
        return false;
    // Asks for a file each time, unlike writeProject, and does not look at the one the
    // presentation already has.
    const QString file = chooseSaveFile();
    if (file.isEmpty())
        return false;
    // A copy is renamed as a save is, so that a name like copy.svg never
    // holds an archive.
    return saveTo(projectTargetFor(file), presentation);
}

bool CanvasEditor::saveTo(const QString &target, const PresentationModelPtr &presentation)
{
    // The target's folder is where the document's media go.
    DocumentArchiveIO::setDocumentFolder(QFileInfo(target).absolutePath());
    SavePrsnThread thread(target, presentation, this);
    // run is called directly and its answer returned, so the callers know the outcome before they
    // touch the modified state.
    return thread.run();
}

QString CanvasEditor::chooseSaveFile()
{
    return FileOperations::saveToFile();
}

QString CanvasEditor::projectTargetFor(const QString &file)
{
    const QString extension = DocumentArchiveIO::getExtension(file);
    if (extension == QLatin1String("zdq") || extension == QLatin1String("zdqa"))
        return file;
    // A foreign extension is kept and the project's own added: notes.svg becomes notes.svg.zdqa,
    // and if that exists notes.svg.1.zdqa, then notes.svg.2.zdqa. An invented name thus does not
    // overwrite a file, while a name with a project extension is used as given.
    QString target = file + QStringLiteral(".zdqa");
    for (int counter = 1; QFileInfo::exists(target); ++counter)
        target = QStringLiteral("%1.%2.zdqa").arg(file).arg(counter);
    return target;
}

PreparedSave CanvasEditor::writePlainDocument(const QString &file, const PresentationModel &presentation)
{
    // Shows the progress text now and hands the success text along with the prepared save, since
    // at this point the saving is not yet reported as done.
    LayerBrowser::showMessage(QStringLiteral("Saving file in progress...") + file);
    return DocumentArchiveIO::prepareDocument(presentation, file,
                                              QStringLiteral("File successfully saved to...") + file);
}

PreparedSave CanvasEditor::writeArchive(const QString &file, const PresentationModel &presentation)
{
    LayerBrowser::showMessage(QStringLiteral("Saving file in progress...") + file);
    return DocumentArchiveIO::prepareArchive(presentation, QString(), file,
                                             QStringLiteral("File successfully saved to...") + file);
}

// --- Exports ----------------------------------------------------------------------------

namespace {
// The quality typed into an options dialog as a JPEG quality.
int jpegQualityOf(double quality)
{
    // The cast drops the fraction and the clamp follows: 79.9 gives 79, and 0.4 gives 0 and then
    // 1.
    return std::clamp(int(quality), 1, 100);
}

// Runs a bitmap options dialog through the prompt service: true when it was
// confirmed with its button.
bool confirmBitmapOptions(BitmapExportOptionDialog &dialog)
{
    // The dialog takes its final size first, because centring depends on it.
    dialog.adjustSize();
    FileOperations::centreOnScreen(&dialog);
    // Being accepted is not enough: the dialog must also carry the result that its confirm button
    // sets.
    return Prompter::get().runModalDialog(dialog) == QDialog::Accepted &&
           dialog.getResult() == BitmapExportOptionDialog::RESULT_CONFIRMED;
}

void recordDocumentFolder(const QString &file)
{
    DocumentArchiveIO::setDocumentFolder(QFileInfo(file).absolutePath());
}

void showMessage(const QString &text)
{
    StatusMessageSink::post(text);
}
} // namespace

void CanvasEditor::previewSvgSlideShow()
{
    if (!hasWorkingCanvas())
        return;
    // The value 1 is the prompt's answer for going ahead; with another the preview is dropped
    // without a message.
    if (Prompter::get().runSvgExportOptions(Test::mainFrame(), m_workingFrame->getPresentation()) == 1)
        BrowserLauncher::previewPresentation();
}

void CanvasEditor::exportSvgSlideShow()
{
    if (!hasWorkingCanvas())
        return;
    const PresentationModelPtr presentation = m_workingFrame->getPresentation();
    if (!presentation || Prompter::get().runSvgExportOptions(Test::mainFrame(), presentation) != 1)
        return;
    // The options come before the file question, so a user who backs out there is not asked for a
    // name.
    const QString file = FileOperations::exportFile({QStringLiteral("svg"), QStringLiteral("svgz")}, true);
    if (file.isEmpty()) {
        showMessage(QStringLiteral("No file was specified. Slide show was not created."));
        return;
    }
    // Set before the writer starts, so that the export works with the folder of the chosen file.
    recordDocumentFolder(file);
    SvgSlideShowWriter::writeSvgWithSplash(file, presentation);
}

void CanvasEditor::exportDhtmlSlideShow()
{
    if (!hasWorkingCanvas())
        return;
    const PresentationModelPtr presentation = m_workingFrame->getPresentation();
    const Prompter::DhtmlExportChoice choice = Prompter::get().runDhtmlExportOptions(Test::mainFrame(), presentation);
    if (choice.result != 1)
        return;
    const QString file = FileOperations::exportFile({QStringLiteral("html")}, true);
    if (file.isEmpty()) {
        showMessage(QStringLiteral("No file was specified. Project not exported."));
        return;
    }
    recordDocumentFolder(file);
    // The quality counts for JPEG images alone; for another format the shared setting stays
    // untouched.
    if (choice.format == u"jpg")
        DocumentArchiveIO::setJpegQuality(jpegQualityOf(choice.quality));
    const std::shared_ptr<MyProgressable> writer = DhtmlSlideShowExport::makeWriter(presentation, file, choice);
    if (!writer)
        return;
    // The writer reports its own failures.
    MyProgressMessageDialog dialog(Test::mainFrame(), writer);
    dialog.start();
}

void CanvasEditor::exportAnimatedGif()
{
    if (!hasWorkingCanvas())
        return;
    const PresentationModelPtr presentation = m_workingFrame->getPresentation();
    const std::unique_ptr<BitmapExportOptionDialog> options =
        BitmapExportOptionDialog::buildGifOptions(presentation, Test::mainFrame());
    if (!confirmBitmapOptions(*options))
        return;
    const QString file = FileOperations::exportAnimatedGif();
    if (file.isEmpty()) {
        showMessage(QStringLiteral("No file was specified. No animated gif file was created."));
        return;
    }
    // The writer wants the opposite of what the canvas reports, hence the negation. It is read
    // before the export begins, so a later switch of the canvas does not affect it.
    const bool noAntialias = !getWorkingCanvas()->isPageAntialiased();
    // The loop count went into the presentation while the dialog was open.
    const auto writer = std::make_shared<GifWriter>(options->isOptimized());
    writer->setTask(presentation, file, 100, noAntialias, options->getScale());
    MyProgressMessageDialog dialog(Test::mainFrame(), writer);
    // The file's existence alone proves little, since an older file of that name may be lying
    // there. So the dialog must have ended well, without failure, and the file must be present.
    const bool written = dialog.start() == QDialog::Accepted && !dialog.hasFailed() && QFileInfo::exists(file);
    showMessage(written ? QFileInfo(file).fileName() + QStringLiteral(" was successfully created.")
                        : QStringLiteral("Error creating file : ") + file + u'.');
}

void CanvasEditor::exportAllPages(const QString &suffix)
{
    if (!hasWorkingCanvas())
        return;
    const PresentationModelPtr presentation = m_workingFrame->getPresentation();
    const bool jpeg = suffix == u"jpg";
    const std::unique_ptr<BitmapExportOptionDialog> options =
        jpeg ? BitmapExportOptionDialog::buildJpegOptions(presentation, Test::mainFrame())
             : BitmapExportOptionDialog::buildPlainOptions(presentation, Test::mainFrame());
    // The plain options dialog serves several formats, so its title is set here; the JPEG one
    // keeps its own.
    if (!jpeg)
        options->setWindowTitle(QStringLiteral("Bitmap Output - Confirm Page Properties"));
    if (!confirmBitmapOptions(*options))
        return;
    // The quality travels through DocumentArchiveIO and is not an argument of exportPages, so it
    // has to be stored before that call.
    if (jpeg)
        DocumentArchiveIO::setJpegQuality(jpegQualityOf(options->getQuality()));
    // The dialog offers one scale, which is used for both directions, so the pages keep their
    // proportions.
    exportPages(presentation, {suffix}, options->getScale(), options->getScale());
}

void CanvasEditor::exportPages(const PresentationModelPtr &presentation, const QStringList &extensions, float sx,
                               float sy)
{
    if (!presentation)
        return;
    const QString file = FileOperations::exportFile(extensions, true);
    if (file.isEmpty()) {
        showMessage(QStringLiteral("No file was specified. Project not exported."));
        return;
    }
    recordDocumentFolder(file);
    // Shared because both the dialog and this method need it: the dialog runs it, and failedPage
    // is read here afterwards.
    const auto helper = std::make_shared<PageExportHelper>(sx, sy, file, presentation);
    MyProgressMessageDialog dialog(Test::mainFrame(), helper);
    dialog.adjustSize();
    FileOperations::centreOnScreen(&dialog);
    dialog.start();
    // Two kinds of failure are told apart: the run as a whole failing, and a single page that the
    // helper names. A failedPage of 0 stands for none.
    if (dialog.hasFailed()) {
        showMessage(QStringLiteral("Export failed."));
        return;
    }
    if (helper->failedPage() != 0) {
        Prompter::get().inform(Test::mainFrame(), QStringLiteral("Message"), helper->failureMessage());
        return;
    }
    // The message shows just the last 25 characters of the folder, to stay short; a shorter path
    // appears whole.
    showMessage(QStringLiteral("Successfully exported to directory ") + QFileInfo(file).absolutePath().right(25));
}

void CanvasEditor::exportCurrentPageAsBitmap()
{
    // The first name of the list matters: exportCurrentPage looks at it to tell a bitmap export
    // from an SVG one.
    if (hasWorkingCanvas())
        exportCurrentPage(getWorkingCanvas()->getPage(),
                          {QStringLiteral("jpg"), QStringLiteral("tiff"), QStringLiteral("bmp"), QStringLiteral("gif"),
                           QStringLiteral("png")},
                          1.0f, 1.0f);
}

void CanvasEditor::exportCurrentPageAsSvg()
{
    if (hasWorkingCanvas())
        exportCurrentPage(getWorkingCanvas()->getPage(), {QStringLiteral("svgz"), QStringLiteral("svg")}, 1.0f, 1.0f);
}

void CanvasEditor::exportCurrentPage(const SlideModelPtr &page, const QStringList &extensions, float sx, float sy)
{
    if (!page || extensions.isEmpty())
        return;
    const bool svg = extensions.first() == u"svg" || extensions.first() == u"svgz";
    const QString file = FileOperations::exportFile(extensions, svg);
    if (file.isEmpty()) {
        showMessage(QStringLiteral("Page was not exported."));
        return;
    }
    static const QStringList plainBitmaps{QStringLiteral("png"), QStringLiteral("gif"), QStringLiteral("bmp"),
                                          QStringLiteral("tif"), QStringLiteral("tiff")};
    // From here on the name the user chose decides, not the list offered. Without an extension the
    // string is empty, no branch below applies and the scales passed in are used.
    const QString extension = BitmapWriter::getExtension(file).value_or(QString());
    // The options dialogs work on a presentation, so the single page is wrapped in one for them.
    const auto onePage = std::make_shared<PresentationModel>(page);
    if (extension == u"jpg" || extension == u"jpeg") {
        const auto options = BitmapExportOptionDialog::buildJpegOptions(onePage, Test::mainFrame());
        if (!confirmBitmapOptions(*options))
            return;
        DocumentArchiveIO::setJpegQuality(jpegQualityOf(options->getQuality()));
        // The scale from the dialog replaces the one passed in, for both directions.
        sx = sy = options->getScale();
    } else if (plainBitmaps.contains(extension)) {
        const auto options = BitmapExportOptionDialog::buildPlainOptions(onePage, Test::mainFrame());
        if (!confirmBitmapOptions(*options))
            return;
        sx = sy = options->getScale();
    } else if (extension == u"svg" || extension == u"svgz") {
        if (Prompter::get().runSvgExportOptions(Test::mainFrame(), onePage) != 1)
            return;
    }
    // Reached after the last question, so an export cancelled in the options leaves the recorded
    // folder alone.
    recordDocumentFolder(file);
    const auto task = std::make_shared<PageExportThread>(sx, sy, file, page);
    MyProgressMessageDialog dialog(Test::mainFrame(), task, QStringLiteral("Saving in progress..."));
    dialog.start();
}

// --- Printing ---------------------------------------------------------------------------

PrintAttributes CanvasEditor::buildPrintAttributes(const PrintBook &book)
{
    return PrintJob::attributesForBook(book);
}

void CanvasEditor::printPreview()
{
    if (hasWorkingCanvas())
        printPreview(m_workingFrame->getPresentation()->getPrintBook(std::nullopt));
}

void CanvasEditor::printPreview(const PrintBook &book)
{
    if (!hasWorkingCanvas())
        return;
    // On the heap, because WA_DeleteOnClose makes the dialog delete itself; one on the stack would
    // be destroyed a second time when the method ends.
    QPointer<QDialog> dialog = new QDialog(Test::mainFrame());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setModal(true);
    dialog->setWindowTitle(QStringLiteral("Print Preview"));
    auto *layout = new QVBoxLayout(dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *panel = new PrintPreviewPanel(buildPrintAttributes(book), book, dialog);
    layout->addWidget(panel);
    dialog->resize(400, 600);
    connect(panel, &PrintPreviewPanel::printPreviewClosing, dialog, &QDialog::close);
    const QScreen *screen = Test::mainFrame() ? Test::mainFrame()->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QSize area = screen->size();
        // The dialog has its size by now, so it can be centred: on a screen of 1920 x 1080 the 400
        // x 600 dialog goes to 960 - 200 = 760 and 540 - 300 = 240.
        dialog->move(area.width() / 2 - dialog->width() / 2, area.height() / 2 - dialog->height() / 2);
    }
    // Deleted when it closes, by its close box or by the panel.
    dialog->exec();
}

void CanvasEditor::printToPostScript()
{
    if (hasWorkingCanvas())
        PrintJob::exportPostScript(m_workingFrame->getPresentation()->getPrintBook(std::nullopt));
}

void CanvasEditor::printPages()
{
    if (!hasWorkingCanvas())
        return;
    // The attributes are derived from this same book, so both arguments of the print call describe
    // the same pages.
    const PrintBook book = m_workingFrame->getPresentation()->getPrintBook(std::nullopt);
    // The thread reports its own failures and deletes itself.
    PrintJob::printInThread(buildPrintAttributes(book), book);
}

// --- View commands ----------------------------------------------------------------------
//
// The texts of the grid, guide and anti-aliasing items name what their next
// choice does.

namespace {

QString gridItemText(bool gridOn)
{
    return gridOn ? QStringLiteral("Hide grid") : QStringLiteral("Show grid");
}

QString guidesItemText(bool shown)
{
    return shown ? QStringLiteral("Hide guides") : QStringLiteral("Show guides");
}

QString guidesBackItemText(bool behind)
{
    return behind ? QStringLiteral("Bring guides to front") : QStringLiteral("Send guides to back");
}

QString antiAliasingItemText(bool antialiased)
{
    return antialiased ? QStringLiteral("Turn off anti-aliasing") : QStringLiteral("Turn on anti-aliasing");
}

// Where the grid-size popup opens, from the grid toggle's top-left corner.
const QPoint kGridSizePopupOffset(-20, 30);

} // namespace

void CanvasEditor::showViewSettings(const CanvasPanel &canvas)
{
    // setChecked sends toggled but not clicked or triggered, so these lines update marks and
    // borders without running the commands, and the grid-size popup does not open.
    m_gridToggle->setChecked(canvas.isGridVisible());
    m_snapToggle->setChecked(canvas.isSnapToGrid());
    // Inverted, since this toggle is pressed in when anti-aliasing is off. The menu item below
    // takes the state as it is.
    m_antiAliasingToggle->setChecked(!canvas.isPageAntialiased());
    m_showGridItem->setText(gridItemText(canvas.isGridVisible()));
    m_snapToGridItem->setChecked(canvas.isSnapToGrid());
    m_snapToGuidesItem->setChecked(canvas.isSnapToGuides());
    m_hideGuidesItem->setText(guidesItemText(canvas.isGuidesVisible()));
    m_guidesBackItem->setText(guidesBackItemText(canvas.isGuidesBehind()));
    m_antiAliasingItem->setText(antiAliasingItemText(canvas.isPageAntialiased()));
    m_showLayerInfoItem->setChecked(canvas.isShowLayerLabels());
    m_showLockStatusItem->setChecked(canvas.isShowLockLabels());
}

void CanvasEditor::showGridSizePopup()
{
    m_gridSizePopup->popup(m_gridToggle->mapToGlobal(kGridSizePopupOffset));
}

void CanvasEditor::zoomFromBox()
{
    // The call came from a write by the editor itself. The flag is used up and the zoom stays as
    // it is.
    if (m_updatingZoomBox) {
        m_updatingZoomBox = false;
        return;
    }
    CanvasPanel *canvas = getWorkingCanvas();
    if (!canvas)
        return;
    CanvasInternalFrame *frame = m_workingFrame.data();
    const QString text = m_zoomBox->currentText();
    // The two fitting entries leave the calculation to the frame; everything else is read as a
    // factor by ZoomText.
    if (text == QLatin1String("Fit Page")) {
        frame->fitPage(true);
    } else if (text == QLatin1String("Fit Width")) {
        frame->fitWidth();
    } else {
        const float factor = ZoomText::factorOf(text);
        m_requestedZoom = factor;
        // Read before setZoom, since zoomChanged needs the value from before. It is narrowed to
        // float so that both sides of the comparison have the same precision: 0.35 as a double
        // does not equal 0.35 as a float.
        const float oldZoom = float(canvas->getZoom());
        if (factor != oldZoom) {
            frame->setZoom(factor);
            frame->zoomChanged(factor, oldZoom);
        }
    }
    // Writes back what the canvas really has, not what was typed, so that after a fit or an
    // unusable entry the box shows the true zoom.
    writeZoomBox(ZoomText::percentText(canvas->getZoom()));
}

void CanvasEditor::toggleGrid()
{
    CanvasPanel *canvas = getWorkingCanvas();
    if (!canvas)
        return;
    // The menu item carries no check mark, so the new state is worked out from the canvas, and its
    // text then names the opposite step.
    const bool gridOn = !canvas->isGridVisible();
    m_showGridItem->setText(gridItemText(gridOn));
    if (gridOn)
        showGridSizePopup();
    canvas->setGridVisible(gridOn);
    // Brings the toggle into line. This changes its border but does not call gridFromToggle, so
    // the popup is not opened twice.
    m_gridToggle->setChecked(gridOn);
}

void CanvasEditor::gridFromToggle()
{
    CanvasPanel *canvas = getWorkingCanvas();
    if (!canvas)
        return;
    // A checkable button has already changed over when clicked arrives, so this is the new state
    // and is applied as it stands.
    const bool gridOn = m_gridToggle->isChecked();
    if (gridOn)
        showGridSizePopup();
    canvas->setGridVisible(gridOn);
    m_showGridItem->setText(gridItemText(gridOn));
}

void CanvasEditor::snapFromToggle()
{
    if (CanvasPanel *canvas = getWorkingCanvas()) {
        canvas->setSnapToGrid(m_snapToggle->isChecked());
        // The toggle and the menu item show the same setting, so whichever is used updates the
        // other; setChecked does not run snapToGridFromItem.
        m_snapToGridItem->setChecked(m_snapToggle->isChecked());
    }
}

void CanvasEditor::snapToGridFromItem(bool snap)
{
    if (CanvasPanel *canvas = getWorkingCanvas()) {
        canvas->setSnapToGrid(snap);
        m_snapToggle->setChecked(snap);
    }
}

void CanvasEditor::snapToGuides(bool snap)
{
    if (CanvasPanel *canvas = getWorkingCanvas())
        canvas->setSnapToGuides(snap);
}

void CanvasEditor::toggleGuidesVisible()
{
    CanvasPanel *canvas = getWorkingCanvas();
    if (!canvas)
        return;
    const bool shown = !canvas->isGuidesVisible();
    m_hideGuidesItem->setText(guidesItemText(shown));
    canvas->setGuidesVisible(shown);
    // The setting lives in the canvas and in the presentation, and both are written so that they
    // do not drift apart.
    if (const PresentationModelPtr &presentation = m_workingFrame->getPresentation())
        presentation->setGuidesVisible(shown);
    canvas->update();
}

void CanvasEditor::toggleGuidesBehind()
{
    CanvasPanel *canvas = getWorkingCanvas();
    if (!canvas)
        return;
    const bool behind = !canvas->isGuidesBehind();
    m_guidesBackItem->setText(guidesBackItemText(behind));
    canvas->setGuidesBehind(behind);
    // The presentation keeps the same state the other way round: its guides
    // are on top when they are not behind.
    if (const PresentationModelPtr &presentation = m_workingFrame->getPresentation())
        presentation->setGuidesOnTop(!behind);
    canvas->update();
}

void CanvasEditor::clearGuides()
{
    CanvasPanel *canvas = getWorkingCanvas();
    if (!canvas || !canvas->getPage())
        return;
    // New sets: a clone that shares the old ones keeps its guides.
    canvas->getPage()->resetGuides();
    canvas->update();
    // The rulers are painted apart from the canvas, so updating the canvas alone would leave the
    // old guides marked on them.
    canvas->repaintRulers();
    setDocumentModified(true);
}

void CanvasEditor::toggleAntiAliasing()
{
    CanvasPanel *canvas = getWorkingCanvas();
    if (!canvas)
        return;
    const bool antialiased = !canvas->isPageAntialiased();
    m_antiAliasingItem->setText(antiAliasingItemText(antialiased));
    canvas->setPageAntialiased(antialiased);
    // The toggle gets the opposite value: pressed in stands for anti-aliasing switched off.
    m_antiAliasingToggle->setChecked(!antialiased);
}

void CanvasEditor::antiAliasingFromToggle()
{
    CanvasPanel *canvas = getWorkingCanvas();
    if (!canvas)
        return;
    // The reverse of the assignment in toggleAntiAliasing: a button that is now pressed in gives
    // false.
    const bool antialiased = !m_antiAliasingToggle->isChecked();
    canvas->setPageAntialiased(antialiased);
    m_antiAliasingItem->setText(antiAliasingItemText(antialiased));
}

void CanvasEditor::showLayerInformation(bool show)
{
    if (CanvasPanel *canvas = getWorkingCanvas()) {
        // A setting of the view: the canvas is repainted, but the document is not marked as
        // modified here.
        canvas->setShowLayerLabels(show);
        canvas->update();
    }
}

void CanvasEditor::showLockStatus(bool show)
{
    if (CanvasPanel *canvas = getWorkingCanvas()) {
        // Handled like the layer labels: the canvas keeps the setting, and binding a window reads
        // it back into the menu item through showViewSettings.
        canvas->setShowLockLabels(show);
        canvas->update();
    }
}
