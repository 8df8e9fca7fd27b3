/*
 * Keeps a list of background themes, previews the selected one and applies it to pages of the
 * working document. The text of a list row is the key into m_table, which holds the theme's entry;
 * the Blank row has none. Themes come from two folders, a presentation's own backgrounds, the
 * current page or an imported file, and writer() turns an entry into a thumbnail or a painter.
 * While m_filling is set, row changes made by code do not start a preview. Applying a theme
 * changes the model at once and hands the undo manager one compound edit.
 */
#include "gui/DesignThemePicker.h"

#include "gui/CanvasEditor.h"
#include "gui/CanvasInternalFrame.h"
#include "gui/DimensionSetupPanel.h"
#include "gui/FileCommandRunner.h"
#include "gui/FileOperations.h"
#include "gui/LayerBrowser.h"
#include "gui/Prompter.h"
#include "gui/RecentFileHistory.h"
#include "gui/Test.h"
#include "page/IdRenamer.h"
#include "page/SlideModel.h"
#include "xcomponent/XComponent.h"
#include "xcomponent/XImage.h"
#include "fileIO/ChooserFileFilter.h"
#include "fileIO/DocumentArchiveIO.h"
#include "util/GraphicUtilities.h"
#include "xundo/UndoAtomBackground.h"
#include "xundo/UndoAtomBackgroundTheme.h"
#include "xundo/UndoAtomCompound.h"
#include "xundo/UndoAtomDesignTheme.h"
#include "xundo/UndoAtomPageColor.h"
#include "xundo/UndoManager.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <cmath>
#include <exception>

namespace {

// The text, not the index, goes to PageBackground::getPositionCode, so the two "center" entries,
// at index 2 and 8, mean the same. TILE_ITEM and CENTER_ITEM are indices into this list and have
// to follow a change of its order.
const std::array<const char *, 13> POSITION_ITEMS = {"stretch",   "tile",  "center", "none",      "northwest",
                                                     "north",     "northeast", "west", "center", "east",
                                                     "southwest", "south", "southeast"};
// The index is the scope number that applyTheme branches on, from 0 for all pages to 4 for odd
// pages. A new order or entry needs its conditions changed too.
const std::array<const char *, 5> SCOPE_ITEMS = {"All pages", "Current page", "Current & master", "Even pages",
                                                 "Odd pages"};
constexpr int TILE_ITEM = 1;
constexpr int CENTER_ITEM = 2;

CanvasInternalFrame *shownFrame()
{
    // Gives a frame only if it has a presentation, so callers that got one use getPresentation()
    // without a check of their own.
    CanvasEditor *editor = CanvasEditor::getInstance();
    CanvasInternalFrame *frame = editor ? editor->getWorkingCanvasFrame() : nullptr;
    return frame && frame->getPresentation() ? frame : nullptr;
}

QToolButton *toolButton(QWidget *parent, const QString &icon, const QString &tip, const QSize &size)
{
    auto *button = new QToolButton(parent);
    button->setIcon(QIcon(QStringLiteral(":/icons/mainFrame/") + icon));
    button->setToolTip(tip);
    button->setFixedSize(size);
    return button;
}

} // namespace

QString DesignThemePicker::builtInThemeFolder()
{
    const QString home = GraphicUtilities::getApplicationHome();
    return home.isEmpty() ? QString() : home + QStringLiteral("/designTheme");
}

QString DesignThemePicker::userThemeFolder()
{
    return RecentFileHistory::defaultFolder() + QStringLiteral("/designTheme");
}

DesignThemePicker::DesignThemePicker(QWidget *parent, const QString &builtInFolder, const QString &userFolder)
    : QWidget(parent)
{
    // The controls come first, since loading writes into m_list. Blank goes straight into the list
    // and not into the table; later rows are appended, so it stays on top.
    buildControls();
    m_filling = true;
    m_list->addItem(BLANK);
    loadFolder(builtInFolder.isEmpty() ? builtInThemeFolder() : builtInFolder);
    loadFolder(userFolder.isEmpty() ? userThemeFolder() : userFolder);
    m_filling = false;
    LayerBrowser::setDesignThemePicker(this);
}

DesignThemePicker::~DesignThemePicker() = default;

DesignThemePicker *DesignThemePicker::getInstance()
{
    return qobject_cast<DesignThemePicker *>(LayerBrowser::getDesignThemePicker());
}

ThemeFileWriter &DesignThemePicker::writer()
{
    return m_ownWriter;
}

void DesignThemePicker::buildControls()
{
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto *bar = new QToolBar(this);
    bar->setFixedSize(80, 24);
    bar->addWidget(toolButton(bar, QStringLiteral("newTheme.png"),
                              QStringLiteral("Create a background theme file based on the current page"),
                              QSize(20, 20)));
    bar->addWidget(toolButton(bar, QStringLiteral("importTheme.png"),
                              QStringLiteral("Browse hard drive to import a graphic file as background theme"),
                              QSize(20, 20)));
    // The two buttons just added are found again by their place on the bar: action 0 creates,
    // action 1 imports. A button put in front of them would take over their connections.
    QToolButton *create = qobject_cast<QToolButton *>(bar->widgetForAction(bar->actions().value(0)));
    if (create)
        connect(create, &QToolButton::clicked, this, &DesignThemePicker::createThemeFromPage);
    if (QToolButton *import = qobject_cast<QToolButton *>(bar->widgetForAction(bar->actions().value(1))))
        connect(import, &QToolButton::clicked, this, &DesignThemePicker::importThemeFile);
    QToolButton *remove = toolButton(bar, QStringLiteral("deleteTheme.png"),
                                     QStringLiteral("Delete the selected background theme"), QSize(19, 19));
    bar->addWidget(remove);
    connect(remove, &QToolButton::clicked, this, &DesignThemePicker::deleteTheme);

    m_list = new QListWidget;
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setStyleSheet(QStringLiteral("QListWidget { padding: 4px; }"));
    // Row -1 means that no row is current, so there is no item to read.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_filling && row >= 0)
            showPreview(m_list->item(row)->text());
    });
    m_scroll = new QScrollArea(this);
    m_scroll->setWidgetResizable(true);
    // The scroll area takes ownership of the list, which was made without a parent.
    m_scroll->setWidget(m_list);
    m_scroll->setFixedSize(160, 160);

    auto *frame = new QWidget(this);
    frame->setStyleSheet(QStringLiteral("QWidget { border: 1px solid rgb(153, 153, 153); }"));
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(1, 1, 1, 1);
    m_preview = new QLabel(frame);
    m_preview->setFixedSize(100, 75);
    m_preview->setAlignment(Qt::AlignCenter);
    // The frame's style rule reaches the widgets inside it, so the label has to clear the border
    // for itself.
    m_preview->setStyleSheet(QStringLiteral("border: none;"));
    frameLayout->addWidget(m_preview);

    m_apply = new QPushButton(QStringLiteral("Apply  background"), this);
    m_apply->setFixedSize(65, 22);
    connect(m_apply, &QPushButton::clicked, this, &DesignThemePicker::openScopeMenu);
    m_scopeMenu = new QMenu(this);
    for (int i = 0; i < int(SCOPE_ITEMS.size()); ++i) {
        QAction *action = m_scopeMenu->addAction(QString::fromUtf8(SCOPE_ITEMS[i]));
        action->setData(QString::number(i));
        connect(action, &QAction::triggered, this, [this, i] { applyTheme(i); });
    }
    m_position = new QComboBox(this);
    for (const char *item : POSITION_ITEMS)
        m_position->addItem(QString::fromUtf8(item));
    m_position->setFixedSize(90, 19);

    layout->addWidget(bar, 0, 0);
    // One column, so that the panel is no wider than the list.
    layout->addWidget(m_scroll, 1, 0);
    layout->addWidget(frame, 2, 0, Qt::AlignLeft);
    layout->addWidget(m_apply, 3, 0);
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Position:"), this));
    row->addWidget(m_position);
    layout->addLayout(row, 4, 0);
    layout->setRowStretch(5, 1);
}

void DesignThemePicker::loadFolder(const QString &folder)
{
    // QDir would take an empty path for the current directory and list whatever lies there.
    if (folder.isEmpty())
        return;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo &file : files) {
        if (!m_table.nameOfFile(file.filePath()).isNull())
            continue;
        addEntry(file.completeBaseName(), ThemeEntry::forFile(file.filePath()));
    }
}

QString DesignThemePicker::addEntry(const QString &name, const ThemeEntryPtr &entry)
{
    // The table may give back another name than the one asked for. The row has to show the
    // returned one, because showPreview, applyTheme and deleteTheme look the entry up by the row's
    // text.
    const QString unique = m_table.add(name, entry);
    m_list->addItem(unique);
    return unique;
}

QStringList DesignThemePicker::names() const
{
    QStringList list;
    for (int i = 0; i < m_list->count(); ++i)
        list.append(m_list->item(i)->text());
    return list;
}

void DesignThemePicker::openScopeMenu()
{
    // Opens 24 pixels below the top of the 22-pixel button, so just under it.
    if (shownFrame())
        m_scopeMenu->popup(m_apply->mapToGlobal(QPoint(0, 24)));
}

void DesignThemePicker::showPreview(const QString &name)
{
    // Blank is handled before the table lookup and leaves the position box as it is.
    if (name == BLANK) {
        m_preview->setPixmap(QPixmap());
        m_preview->setText(QStringLiteral("Blank"));
        m_current = BLANK;
        return;
    }
    // One selection can ask for the same preview twice, as in selectLast. The second call stops
    // here, which saves a thumbnail and keeps a position the user has picked since.
    if (name == m_current)
        return;
    m_current = name;
    const ThemeEntryPtr entry = m_table.entry(name);
    if (!entry) {
        m_preview->setPixmap(QPixmap());
        m_preview->setText(QStringLiteral("Invalid"));
        return;
    }
    const QImage thumbnail = writer().getThumbnail(*entry);
    if (thumbnail.isNull()) {
        m_preview->setPixmap(QPixmap());
        m_preview->setText(QStringLiteral("No thumbnail"));
    } else {
        m_preview->setText(QString());
        m_preview->setPixmap(QPixmap::fromImage(thumbnail));
    }
    guessPosition(entry->getDimension());
}

void DesignThemePicker::guessPosition(const QSize &theme)
{
    CanvasInternalFrame *frame = shownFrame();
    const SlideModelPtr page = frame ? frame->getPresentation()->getCurrentPage() : nullptr;
    // Without a page or a usable theme size there is no ratio to judge by, and the check keeps
    // zero out of the divisions below. Index 0, stretch, is the fallback.
    if (!page || !theme.isValid() || theme.width() <= 0 || theme.height() <= 0) {
        m_position->setCurrentIndex(0);
        return;
    }
    // The ratios tell how often the theme fits along each side of the page. On an 800 x 600 page a
    // 400 x 300 theme gives 2.0 and is tiled, an 800 x 600 one gives 1.0 and is centred, and a 600
    // x 450 one gives 1.33 and is stretched. One ratio above 1.9 is enough for tiling, while
    // centring needs both below 1.1, which a theme larger than the page also meets.
    const double rw = double(page->getWidth()) / theme.width();
    const double rh = double(page->getDimension().height()) / theme.height();
    if (rw > 1.9 || rh > 1.9)
        m_position->setCurrentIndex(TILE_ITEM);
    else if (rw < 1.1 && rh < 1.1)
        m_position->setCurrentIndex(CENTER_ITEM);
    else
        m_position->setCurrentIndex(0);
}

void DesignThemePicker::applyTheme(int scope)
{
    CanvasInternalFrame *frame = shownFrame();
    QListWidgetItem *item = m_list->currentItem();
    if (!frame || !item || scope < 0 || scope > 4)
        return;
    // Stays null for Blank, and the pages in scope are then given no background. A listed theme
    // that yields no painter ends the command before anything is changed, so it is not mistaken
    // for Blank.
    PageBackgroundPainterPtr theme;
    if (item->text() != BLANK) {
        const ThemeEntryPtr entry = m_table.entry(item->text());
        theme = entry ? writer().getBackground(*entry) : nullptr;
        if (!theme)
            return;
    }
    const int position = PageBackground::getPositionCode(m_position->currentText());
    const PresentationModelPtr presentation = frame->getPresentation();
    QList<UndoAtomPtr> records;
    UndoAtomPtr templateTheme;
    QColor templateColorBefore;
    const auto changeTemplate = [&] {
        // The colour, the position and the undo record have to be taken before the two setters,
        // since they hold the template's old values.
        templateColorBefore = presentation->getDefaultBackgroundColor();
        // Every second page leaves the template's position as it is.
        const int oldPosition = presentation->getDefaultBackgroundPosition();
        const int templatePosition = scope == 3 || scope == 4 ? oldPosition : position;
        templateTheme = std::make_shared<UndoAtomDesignTheme>(templatePosition, oldPosition,
                                                              theme, presentation->getDefaultBackground(),
                                                              presentation);
        presentation->setDefaultBackground(theme);
        presentation->setDefaultBackgroundPosition(templatePosition);
    };
    const auto templateRecords = [&] {
        // The second colour is read after the change, so a colour that came with the new
        // background is recorded as well.
        records.append(std::make_shared<UndoAtomBackground>(presentation, templateColorBefore,
                                                            presentation->getDefaultBackgroundColor()));
        records.append(templateTheme);
    };
    if (scope == 2)
        changeTemplate();
    // Scope 2 asks for the current page alone; its template part is done by changeTemplate.
    const QList<int> indices = DimensionSetupPanel::scopePages(scope == 2 ? 1 : scope,
                                                               int(presentation->getPageCount()),
                                                               presentation->getCurrentIndex());
    for (int index : indices) {
        const SlideModelPtr &page = presentation->getPages().at(index);
        // The old values are taken before the setters. The colour is read once more after them, in
        // case the new background brought another.
        const PageBackgroundPainterPtr oldBackground = page->getBackground();
        const int oldPosition = page->getBackgroundPosition();
        const QColor oldColor = page->getBackgroundColor();
        page->setBackgroundPosition(position);
        page->setBackground(theme);
        records.append(std::make_shared<UndoAtomPageColor>(page->getBackgroundColor(), oldColor, page));
        records.append(std::make_shared<UndoAtomBackgroundTheme>(position, oldPosition, theme, oldBackground, page));
    }
    // Every scope that reaches the template records it, so that one undo
    // restores pages and template together.
    if (scope != 1 && scope != 2)
        changeTemplate();
    if (scope != 1)
        templateRecords();
    // Only scope 1 can get here with nothing recorded, when scopePages gives no page; the other
    // scopes carry the two template records.
    if (records.isEmpty())
        return;
    auto edit = std::make_shared<UndoAtomCompound>(records);
    edit->setPresentationName(EDIT_NAME);
    frame->getUndoManager()->addEdit(edit);
    if (CanvasEditor *editor = CanvasEditor::getInstance())
        editor->setDocumentModified(true);
}

void DesignThemePicker::selectLast()
{
    // At least 0, since the constructor adds the Blank row and deleteTheme refuses to remove it.
    const int last = m_list->count() - 1;
    m_list->setCurrentRow(last);
    // Setting a row that is already current signals nothing, so the preview is asked for directly;
    // if the signal has shown it, this call returns early.
    showPreview(m_list->item(last)->text());
    // Scrolls on a later turn of the event loop, when the new row can be laid out. With the list
    // as context, the call is dropped if the list goes first.
    QTimer::singleShot(0, m_list, [list = m_list] { list->scrollToBottom(); });
}

void DesignThemePicker::addPresentationBackgrounds(const PresentationModelPtr &presentation)
{
    if (!presentation || presentation->getFile().isEmpty())
        return;
    const QString file = presentation->getFile();
    m_filling = true;
    // A file that is already listed lends its listed name as the base. For a new deck.zdqa the
    // names asked for are deck, deck.master.bgtheme and, for the first page, deck.page.0.bgtheme.
    QString base = m_table.nameOfFile(file);
    if (base.isNull())
        base = addEntry(QFileInfo(file).completeBaseName(), ThemeEntry::forFile(file));
    const auto addBackground = [this](const PageBackgroundPainterPtr &painter, const QString &name) {
        // Null and painters of another kind give null here and are not listed. The table is
        // searched by object, so a background that several pages share, as applyTheme leaves it,
        // gets one row.
        const auto background = std::dynamic_pointer_cast<PageBackground>(painter);
        if (background && m_table.nameOfBackground(background.get()).isNull())
            addEntry(name, ThemeEntry::forBackground(background));
    };
    addBackground(presentation->getDefaultBackground(), base + QStringLiteral(".master.bgtheme"));
    bool lastHad = false;
    const SlideModelList &pages = presentation->getPages();
    for (int i = 0; i < pages.size(); ++i) {
        // Overwritten on each turn, so after the loop it speaks of the last page alone.
        lastHad = pages[i]->getBackground() != nullptr;
        addBackground(pages[i]->getBackground(), base + QStringLiteral(".page.") + QString::number(i)
                                                     + QStringLiteral(".bgtheme"));
    }
    // Cleared before selectLast, whose row change is meant to show a preview.
    m_filling = false;
    if (lastHad)
        selectLast();
}

void DesignThemePicker::deleteTheme()
{
    QListWidgetItem *item = m_list->currentItem();
    if (!item || item->text() == BLANK)
        return;
    const QString name = item->text();
    const Prompter::Answer answer = Prompter::get().ask(
        Test::mainFrame(), QStringLiteral("Delete"),
        QStringLiteral("Are you sure you want to delete background theme file \"") + name + QStringLiteral("\"?"),
        Prompter::Button::Yes | Prompter::Button::No | Prompter::Button::Cancel);
    if (answer != Prompter::Answer::Yes)
        return;
    const ThemeEntryPtr entry = m_table.entry(name);
    // An entry that is not a file has nothing to remove from the disk and only leaves the table
    // and the list.
    if (entry && entry->isFile()) {
        const QString file = entry->getFile();
        if (!QFileInfo::exists(file))
            return;
        if (!QFile::remove(file)) {
            LayerBrowser::showMessage(QStringLiteral("Failed to delete background theme ") + name
                                      + QStringLiteral("."));
            return;
        }
        // The writer is told only once the file is gone; a failed removal returns with list, table
        // and writer untouched.
        writer().forget(file);
    }
    m_table.remove(name);
    // Taking the current row makes a neighbour current, which would bring up that one's preview.
    // takeItem hands the item to the caller, hence the delete.
    m_filling = true;
    delete m_list->takeItem(m_list->row(item));
    m_filling = false;
    m_preview->setPixmap(QPixmap());
    m_preview->setText(QString());
    // With the name forgotten, a later theme listed under the same name is previewed afresh
    // instead of being taken for the one shown.
    m_current.clear();
}

QString DesignThemePicker::safeThemeName(const QString &typed)
{
    // Makes a bare file name out of typed text. Separators go, so that the name adds no folder to
    // the path it is appended to, and so do leading dots: " ../my/theme " becomes "mytheme". The
    // result may be empty, which the caller has to handle.
    QString name;
    for (const QChar c : typed)
        if (c != u'/' && c != u'\\' && c.category() != QChar::Other_Control)
            name += c;
    name = name.trimmed();
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    return name.left(100);
}

QString DesignThemePicker::findLibraryDestination(const QString &file)
{
    const QString folder = userThemeFolder();
    // An empty result means that no copy is to be made, because the folder cannot be created or,
    // further down, because the user gave up.
    if (!QDir().mkpath(folder))
        return {};
    QString target = folder + QLatin1Char('/') + QFileInfo(file).fileName();
    // Asks until the path is free. A typed name that cleans down to nothing leaves the target as
    // it was, so the same question comes again.
    while (QFileInfo::exists(target)) {
        const std::optional<QString> typed = Prompter::get().askText(
            Test::mainFrame(), QStringLiteral("Input"),
            QStringLiteral("A theme with the same name already exists in the user theme library, please input a "
                           "different name:"),
            QString());
        if (!typed) {
            LayerBrowser::showMessage(QStringLiteral("You choose not to make a copy in the user theme library."));
            return {};
        }
        const QString name = safeThemeName(*typed);
        if (!name.isEmpty())
            target = folder + QLatin1Char('/') + name + QStringLiteral(".zdqa");
    }
    return target;
}

void DesignThemePicker::createThemeFromPage()
{
    CanvasInternalFrame *frame = shownFrame();
    if (!frame || !frame->getCanvas() || !frame->getPresentation()->getCurrentPage())
        return;
    const QString file = FileOperations::chooseArchiveFile(QStringLiteral("Creating theme file from the current page..."));
    if (file.isEmpty())
        return;
    // Empty stands for no second copy. The destination is settled now because finding it may ask
    // the user, which belongs on the GUI thread.
    QString copy;
    if (Prompter::get().ask(Test::mainFrame(), QStringLiteral("Confirm"),
                            QStringLiteral("Would you like to save a copy in the theme library directory?"),
                            Prompter::Button::Yes | Prompter::Button::No | Prompter::Button::Cancel)
        == Prompter::Answer::Yes)
        copy = findLibraryDestination(file);
    // The worker only writes bytes: the page is copied deeply and
    // serialised here, on the GUI thread.
    const PresentationModelPtr presentation = frame->getPresentation();
    const SlideModelPtr page = presentation->getCurrentPage()->clone();
    // The copied page gets clones of the elements, so that making it unique does not touch the
    // elements on the canvas. Null elements are dropped.
    XComponentList elements;
    for (const XComponentPtr &element : page->getElements())
        if (element)
            elements.append(element->clone());
    page->setElements(elements);
    IdRenamer::makePageUnique(presentation.get(), *page);
    // The document folder is shared state; it is put back after the preparation, so that the
    // command leaves it as it was.
    const QString folder = DocumentArchiveIO::getDocumentFolder();
    const PreparedSave save = writer().prepareThemeFile(file, *page);
    DocumentArchiveIO::setDocumentFolder(folder);
    // The worker uses this plain pointer and the completion uses the picker, so the picker has to
    // outlive the command.
    ThemeFileWriter *themes = &writer();
    FileCommandRunner::run<bool>(
        {QStringLiteral("Creating theme file"), false},
        [save, copy, themes] { return themes->writePrepared(save, copy); },
        [this, file, copy](FileCommandOutcome<bool> outcome) {
            if (!outcome.succeeded() || !*outcome.result) {
                LayerBrowser::showMessage(QStringLiteral("Failed to create the theme file."));
                return;
            }
            // The library copy is preferred, but only if it exists; otherwise the file the user
            // chose is listed.
            const QString listed = !copy.isEmpty() && QFileInfo::exists(copy) ? copy : file;
            // Writing over a theme that is already listed adds no second row.
            if (!QFileInfo::exists(listed) || !m_table.nameOfFile(listed).isNull())
                return;
            addEntry(QFileInfo(listed).completeBaseName(), ThemeEntry::forFile(listed));
            selectLast();
        });
}

QString DesignThemePicker::themeFileOf(const QString &chosen)
{
    const QString extension = QFileInfo(chosen).suffix().toLower();
    static const QStringList archives{QStringLiteral("zdqa"), QStringLiteral("jqva")};
    static const QStringList images{QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                    QStringLiteral("gif")};
    static const QStringList documents{QStringLiteral("svg"), QStringLiteral("svgz"), QStringLiteral("zdq"),
                                       QStringLiteral("jqv")};
    // Archives are used where they lie; the other kinds are turned into a new archive in a
    // temporary folder.
    if (archives.contains(extension))
        return chosen;
    PresentationModelPtr presentation;
    if (images.contains(extension)) {
        // An image becomes a page with that one element. The page reaches to the element's right
        // and bottom edges, rounded up, and is at least 2 pixels a side: edges at 99.2 and 50 give
        // 100 x 50, edges at 0 give 2 x 2.
        auto image = std::make_shared<XImage>(chosen);
        const QRectF bounds = image->getBounds2D();
        const QSize size(std::max(2, int(std::ceil(bounds.right()))), std::max(2, int(std::ceil(bounds.bottom()))));
        auto page = std::make_shared<SlideModel>(size);
        page->addElement(image);
        presentation = std::make_shared<PresentationModel>(page);
        presentation->setDefaultDimension(size);
    } else if (documents.contains(extension)) {
        try {
            presentation = extension == QStringLiteral("jqv")
                               ? DocumentArchiveIO::readLegacyDocument(chosen, QString(), false)
                               : DocumentArchiveIO::readDocument(chosen, QString(), false);
        } catch (const std::exception &error) {
            LayerBrowser::showMessage(QString::fromUtf8(error.what()));
            return {};
        }
    }
    // Also ends the import of an unknown extension, for which neither branch made a presentation.
    if (!presentation || presentation->getPages().isEmpty())
        return {};
    const QString folder = DocumentArchiveIO::createTempFolder();
    if (folder.isEmpty())
        return {};
    const QString base = folder + QLatin1Char('/') + QFileInfo(chosen).completeBaseName();
    QString theme = base + QStringLiteral(".zdqa");
    // Looks for a free name: flower.zdqa, then flower[1].zdqa, then flower[2].zdqa.
    for (int k = 1; QFileInfo::exists(theme); ++k)
        theme = base + QLatin1Char('[') + QString::number(k) + QStringLiteral("].zdqa");
    if (!DocumentArchiveIO::saveArchive(*presentation, QString(), theme, QString()))
        return {};
    return theme;
}

void DesignThemePicker::importThemeFile()
{
    const auto filter = std::make_shared<ChooserFileFilter>(
        QStringList{QStringLiteral("zdqa"), QStringLiteral("zdq"), QStringLiteral("jqva"), QStringLiteral("jqv"),
                    QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("gif"), QStringLiteral("png"),
                    QStringLiteral("svg"), QStringLiteral("svgz")},
        QStringLiteral("Graphic File (*.zdqa, *.zdq, *.jpg, *.jpeg, *.png, *.svg, *.svgz)"));
    const QString chosen = FileOperations::importFile(filter);
    if (chosen.isEmpty())
        return;
    const QString folder = DocumentArchiveIO::getDocumentFolder();
    const QString theme = themeFileOf(chosen);
    // Put back before the result is looked at, so that a failed conversion restores the folder
    // too.
    DocumentArchiveIO::setDocumentFolder(folder);
    if (theme.isEmpty())
        return;
    if (!m_table.nameOfFile(theme).isNull()) {
        LayerBrowser::showMessage(QStringLiteral("The theme file is already on the list."));
        return;
    }
    // The row is selected quietly; its preview follows through showPreview once the question is
    // answered, whatever the answer.
    m_filling = true;
    const QString name = addEntry(QFileInfo(chosen).completeBaseName(), ThemeEntry::forFile(theme));
    m_list->setCurrentRow(m_list->count() - 1);
    m_filling = false;
    QTimer::singleShot(0, m_list, [list = m_list] { list->scrollToBottom(); });
    const Prompter::Answer answer =
        Prompter::get().ask(Test::mainFrame(), QStringLiteral("Confirm"),
                            QStringLiteral("Would you like to make a copy in the user theme library?"),
                            Prompter::Button::Yes | Prompter::Button::No | Prompter::Button::Cancel);
    showPreview(name);
    if (answer != Prompter::Answer::Yes)
        return;
    const QString destination = findLibraryDestination(theme);
    // Without a copy the entry goes on pointing to the theme file it was made from.
    if (destination.isEmpty() || !QFile::copy(theme, destination))
        return;
    // Only the entry behind the row changes, from the imported file to its copy. The old one is
    // removed first to free the name, because the row's text must remain the key.
    m_table.remove(name);
    m_table.add(name, ThemeEntry::forFile(destination));
}
