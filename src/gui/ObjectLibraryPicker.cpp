/*
 * Shows the library files of two folders as a tree of categories, displays the elements of a
 * loaded file and offers a search over descriptors. Construction builds the widgets and starts
 * reading the folders on a worker thread; createObjTree() fills the model once that is done. A
 * double click in the tree passes through the listener, loadLibraryFile() and
 * handleLibraryRequest() to displayLibElements(), which a search result's button reaches directly.
 * m_categoryTable holds plain pointers to items of the tree model, so whatever adds, removes or
 * rebuilds items has to keep the table in step.
 */
#include "gui/ObjectLibraryPicker.h"

#include "fileIO/DocumentFileFilters.h"
#include "fileIO/ObjectLibraryFile.h"
#include "gui/FileOperations.h"
#include "gui/FlowLayout.h"
#include "gui/ObjLibTreeMouseListener.h"
#include "gui/ObjectLibraryNode.h"
#include "gui/Prompter.h"
#include "gui/RecentFileHistory.h"
#include "gui/ShellLabel.h"
#include "gui/ShellPanel.h"
#include "gui/ThumbnailDisplayer.h"
#include "gui/XObjDisplay.h"
#include "gui/dialog/CreateObjLibraryDialog.h"
#include "util/GraphicUtilities.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace {

const QString kLibraryFolder = QStringLiteral("library");
const QString kElementsFolder = QStringLiteral("graphic elements");
const QString kTitle = QStringLiteral("Graphic Elements");
const QString kDescriptorProperty = QStringLiteral("libdesc");
// The first line of a result tooltip holds this much of the text after
// "<html>", each further line this much.
constexpr int kFirstTipLine = 54;
constexpr int kTipLine = 60;

// A widget of the panel with a preferred size of its own.
template <class Widget> class Preferred : public Widget
{
public:
    // The template has no Q_OBJECT, which moc does not accept in a template class; to qobject_cast
    // these widgets are simply their base class.
    Preferred(const QSize &preferred, QWidget *parent) : Widget(parent), m_preferred(preferred) {}
    QSize sizeHint() const override { return m_preferred; }

private:
    QSize m_preferred;
};

// The result row: a flow of its own fixed size that does not ask the
// panel's column for a height by width.
class ResultFlow : public FlowLayout
{
public:
    using FlowLayout::FlowLayout;
    bool hasHeightForWidth() const override { return false; }
};

QStringList categoryTokens(const QString &category)
{
    // Built once, on first use. It splits at ":", "$", "." and the full-width colon U+FF1A. Empty
    // parts are dropped, so "A::B" gives A and B, and a text of separators alone gives an empty
    // list.
    static const QRegularExpression separators(QStringLiteral("[:$.\\x{FF1A}]"));
    return category.split(separators, Qt::SkipEmptyParts);
}

QString libraryFolderIn(const QString &home)
{
    // QDir takes an empty path as the working folder, so an empty home has to stay empty here. A
    // home of "/opt/app" gives "/opt/app/library/graphic elements".
    return home.isEmpty() ? QString() : QDir(home).filePath(kLibraryFolder + u'/' + kElementsFolder);
}

QVBoxLayout *borderLayout(QWidget *panel)
{
    // Passing the panel to the constructor installs the layout, and the panel owns it from then
    // on.
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

} // namespace

ObjectLibraryPicker *ObjectLibraryPicker::getInstance()
{
    // The QPointer becomes null when a parent widget deletes the picker, so the next call makes a
    // new one instead of returning a dangling pointer.
    static QPointer<ObjectLibraryPicker> instance;
    if (instance.isNull())
        instance = new ObjectLibraryPicker;
    return instance.data();
}

ObjectLibraryPicker::ObjectLibraryPicker() : ObjectLibraryPicker(builtInFolder(), userFolder()) {}

ObjectLibraryPicker::ObjectLibraryPicker(const QString &builtInFolder, const QString &userFolder, QWidget *parent)
    : QWidget(parent), m_builtInFolder(builtInFolder), m_userFolder(userFolder)
{
    // The order matters: the listener installs itself on the viewport of m_tree, which
    // buildLayout() creates. The tree is filled later from the event loop, so a caller can still
    // connect to treeLoaded after construction.
    buildLayout();
    m_treeListener = new ObjLibTreeMouseListener(m_tree, this);
    rebuildTree();
}

ObjectLibraryPicker::~ObjectLibraryPicker() = default;

QString ObjectLibraryPicker::builtInFolder()
{
    // The installation folder only, never the working folder.
    return libraryFolderIn(GraphicUtilities::getApplicationHome());
}

QString ObjectLibraryPicker::userFolder()
{
    return libraryFolderIn(RecentFileHistory::defaultFolder());
}

// --- Layout ---------------------------------------------------------------------

void ObjectLibraryPicker::buildLayout()
{
    // From top to bottom the column holds the frame with tool bar, tree and description, the
    // element area, the message line, the search row and the result row. Only the element area is
    // added to it with a stretch factor, so spare height goes there.
    setMinimumWidth(0);
    auto *layout = borderLayout(this);

    auto *upper = new Preferred<QFrame>(QSize(150, 256), this);
    upper->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto *upperLayout = borderLayout(upper);
    auto *toolBar = new Preferred<QToolBar>(QSize(80, 30), upper);
    toolBar->setFloatable(false);
    toolBar->setMovable(false);
    toolBar->setIconSize(QSize(20, 20));
    upperLayout->addWidget(toolBar);
    m_createButton = addToolButton(QStringLiteral("newTheme"),
                                   QStringLiteral("Create a library file from  the current project"), QSize(20, 20));
    QFont createFont(QStringLiteral("Arial"), 12);
    createFont.setBold(true);
    m_createButton->setFont(createFont);
    m_importButton = addToolButton(QStringLiteral("importTheme"),
                                   QStringLiteral("Import library file into the depository"), QSize(20, 20));
    m_deleteButton = addToolButton(QStringLiteral("deleteTheme"), QStringLiteral("Delete the selected library file"),
                                   QSize(19, 19));
    // The buttons were created as children of the picker; addWidget() moves them into the tool
    // bar.
    for (QToolButton *button : {m_createButton, m_importButton, m_deleteButton})
        toolBar->addWidget(button);
    connect(m_createButton, &QToolButton::clicked, this, &ObjectLibraryPicker::createLibraryFile);
    connect(m_importButton, &QToolButton::clicked, this, &ObjectLibraryPicker::importLibraryFile);
    connect(m_deleteButton, &QToolButton::clicked, this, &ObjectLibraryPicker::deleteLibraryFile);

    m_tree = new QTreeView(upper);
    m_tree->setFrameShape(QFrame::NoFrame);
    m_tree->setHeaderHidden(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The delete command acts on one selected row, which this mode guarantees.
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    upperLayout->addWidget(m_tree, 1);

    m_descText = new Preferred<QPlainTextEdit>(QSize(103, 66), upper);
    m_descText->setReadOnly(true);
    m_descText->setFrameShape(QFrame::NoFrame);
    m_descText->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_descText->setMaximumHeight(66);
    m_descText->viewport()->setAutoFillBackground(false);
    m_descText->setAutoFillBackground(false);
    upperLayout->addWidget(m_descText);
    layout->addWidget(upper);

    auto *elementScroll = new Preferred<QScrollArea>(QSize(150, 150), this);
    elementScroll->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_libElementPanel = new ShellPanel;
    m_libElementPanel->setPreferredSize(QSize(136, 146));
    // The layout installs itself on the panel. clearPanel() and the code that fills the panels use
    // panel->layout() without a null check, so each such panel needs its layout from the start.
    new FlowLayout(m_libElementPanel, 2, 2);
    elementScroll->setWidget(m_libElementPanel);
    // The scroll area leaves the panel's size alone, so displayLibElements() has to resize the
    // panel whenever the elements change.
    elementScroll->setWidgetResizable(false);
    layout->addWidget(elementScroll, 1);

    auto *label = new ShellLabel(QStringLiteral(" "), this);
    label->setPreferredSize(QSize(3, 18));
    label->setMaximumSize(148, 18);
    m_briefMessageLabel = label;
    layout->addWidget(m_briefMessageLabel);

    auto *searchRow = new QWidget(this);
    auto *rowLayout = new QHBoxLayout(searchRow);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(0);
    auto *searchLabel = new ShellLabel(QStringLiteral("Search: "), searchRow);
    searchLabel->setPreferredSize(QSize(47, 18));
    searchLabel->setMaximumSize(47, 18);
    rowLayout->addWidget(searchLabel);
    m_searchField = new QLineEdit(searchRow);
    rowLayout->addWidget(m_searchField, 1);
    // Enter and the keypad's Enter; no other key searches.
    connect(m_searchField, &QLineEdit::returnPressed, this, &ObjectLibraryPicker::searchLibrary);
    layout->addWidget(searchRow);

    m_searchResultPanel = new ShellPanel(this);
    m_searchResultPanel->setPreferredSize(QSize(150, 40));
    m_searchResultPanel->setMaximumSize(150, 40);
    // Minimum and maximum height are both 40, so the row keeps its height however many results it
    // holds.
    m_searchResultPanel->setMinimumHeight(40);
    auto *resultLayout = new ResultFlow(m_searchResultPanel, 2, 2);
    resultLayout->setLeading(true);
    layout->addWidget(m_searchResultPanel);
}

QToolButton *ObjectLibraryPicker::addToolButton(const QString &icon, const QString &toolTip, const QSize &minimum)
{
    auto *button = new Preferred<QToolButton>(QSize(38, 28), this);
    button->setIcon(QIcon(QStringLiteral(":/icons/mainFrame/") + icon + QStringLiteral(".png")));
    button->setToolTip(toolTip);
    button->setMinimumSize(minimum);
    button->setAutoRaise(true);
    return button;
}

void ObjectLibraryPicker::clearPanel(QWidget *panel)
{
    // Taking an item out of a layout deletes neither the item nor its widget, so both are deleted
    // here. The widgets go at once, not through deleteLater(), so this must not be called from a
    // signal of a widget inside the same panel.
    QLayout *layout = panel->layout();
    while (QLayoutItem *item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

// --- The tree ---------------------------------------------------------------------

void ObjectLibraryPicker::rebuildTree()
{
    // The worker gets its own copy of the paths and never touches the picker.
    const QStringList folders{m_builtInFolder, m_userFolder};
    auto *watcher = new QFutureWatcher<QList<LibraryFolderReader::Entry>>(this);
    // Connected before setFuture(), so that a quick read cannot finish unnoticed. The lambda runs
    // on the GUI thread, where the watcher lives, and may therefore build the model. The watcher
    // is a child of the picker: if the picker goes first, the result is dropped.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        createObjTree(watcher->result());
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run([folders] { return LibraryFolderReader::readFolders(folders); }));
}

void ObjectLibraryPicker::createObjTree(const QList<LibraryFolderReader::Entry> &entries)
{
    // The old model stays alive until the view has switched to the new one. The table is emptied
    // at once, because its pointers name items of the old model.
    QStandardItemModel *old = m_libTreeModel;
    m_categoryTable.clear();
    m_libTreeModel = new QStandardItemModel(this);
    // Set before the loop, since addLibraryFile() adds nothing without a root.
    m_root = new QStandardItem(ROOT_LABEL);
    m_root->setEditable(false);
    m_libTreeModel->appendRow(m_root);
    for (const LibraryFolderReader::Entry &entry : entries)
        addLibraryFile(entry.file, entry.descriptor);
    m_tree->setModel(m_libTreeModel);
    m_tree->expand(m_root->index());
    delete old;
    m_treeLoaded = true;
    emit treeLoaded();
}

ObjectLibraryNode *ObjectLibraryPicker::addLibraryFile(const QString &file)
{
    // For a single file added later; the rebuild already has the descriptors from the worker and
    // calls the other overload directly.
    return addLibraryFile(file, ObjectLibraryFile::getDescriptor(file));
}

ObjectLibraryNode *ObjectLibraryPicker::addLibraryFile(const QString &file, const LibraryDescriptorPtr &descriptor)
{
    // Null tells the callers that nothing was added, either because the file has no descriptor or
    // because the tree has not been built yet.
    if (!descriptor || !m_root)
        return nullptr;
    const QString category = descriptor->getCategory();
    // The table is asked for the whole category text first, so further files of the same category
    // skip the splitting.
    QStandardItem *parent = m_categoryTable.value(category);
    if (!parent) {
        parent = m_root;
        QString key;
        for (const QString &token : categoryTokens(category)) {
            // Each level is keyed by its path joined with dots: "A:B$C" gives the keys "A", "A.B"
            // and "A.B.C". A later "A.B" therefore finds the same node as "A:B". The full text
            // "A:B$C" is entered after the loop as one more key for the last node.
            key = key.isEmpty() ? token : key + u'.' + token;
            QStandardItem *node = m_categoryTable.value(key);
            if (!node) {
                node = new QStandardItem(token);
                node->setEditable(false);
                m_categoryTable.insert(key, node);
                parent->appendRow(node);
            }
            parent = node;
        }
        // Only separators: the file goes under the root, and the root is no
        // category to enter.
        if (parent != m_root)
            m_categoryTable.insert(category, parent);
    }
    auto *node = new ObjectLibraryNode(file);
    parent->appendRow(node);
    return node;
}

void ObjectLibraryPicker::removeLibraryNode(QStandardItem *node)
{
    // Climbs from the removed node and takes along each category that this leaves empty. If the
    // only file below A, B and C goes, C, B and A go as well; a sibling at any level stops the
    // climb.
    while (node) {
        QStandardItem *parent = node->parent();
        // parent() is null for a top-level item, so the root itself is never removed.
        if (!parent)
            return;
        // Every key of the node goes, so that none is left naming it.
        for (auto entry = m_categoryTable.begin(); entry != m_categoryTable.end();) {
            if (entry.value() == node)
                entry = m_categoryTable.erase(entry);
            else
                ++entry;
        }
        // removeRow() deletes the node, so its table entries and its parent had to be dealt with
        // before this line.
        parent->removeRow(node->row());
        if (parent == m_root || parent->rowCount() > 0)
            return;
        node = parent;
    }
}

void ObjectLibraryPicker::selectNode(QStandardItem *node)
{
    // Making the index current also selects it, so a file just created or imported can be deleted
    // straight away with the delete button.
    const QModelIndex index = node->index();
    m_tree->expand(index.parent());
    m_tree->setCurrentIndex(index);
    m_tree->scrollTo(index);
}

// --- Elements and descriptions ------------------------------------------------------

void ObjectLibraryPicker::displayLibElements(const QString &file)
{
    // The tree and the search results may name a file that has been deleted since. Then only the
    // message changes, and the elements already shown stay.
    if (!QFileInfo::exists(file)) {
        m_briefMessageLabel->setText(FILE_GONE);
        return;
    }
    m_briefMessageLabel->setText(LOADING);
    // The file is read on this thread: the text shows meanwhile.
    m_briefMessageLabel->repaint();
    // Read before the panel is cleared, so a file that cannot be loaded does not cost the user the
    // elements on display.
    const std::optional<XComponentList> elements = ObjectLibraryFile::loadLibraryObjects(file);
    if (!elements)
        return;
    const qsizetype n = elements->size();
    m_briefMessageLabel->setText(QStringLiteral("Successfully load ") + QString::number(n)
                                 + QStringLiteral(" objects."));
    clearPanel(m_libElementPanel);
    for (const XComponentPtr &element : *elements)
        m_libElementPanel->layout()->addWidget(new XObjDisplay(element, m_libElementPanel));
    // Four buttons of 28 and a gap of 2 to a row of 30.
    const QSize preferred(124, int(n * 30 / 4 + 20));
    // The height follows from whole-number division: 10 elements give 10 * 30 / 4 + 20 = 95. The
    // preferred size alone would not change the panel inside the scroll area, hence the resize()
    // as well.
    m_libElementPanel->setPreferredSize(preferred);
    m_libElementPanel->resize(preferred);
    // Places the new buttons now instead of at the next layout event.
    m_libElementPanel->layout()->activate();
}

void ObjectLibraryPicker::handleLibraryRequest(const LibraryRequest &object, const QString &mode)
{
    // The mode and the type held by the variant have to agree: loading takes a path, displaying
    // takes a descriptor. Any other pairing is ignored, while a null descriptor of the right type
    // clears the text.
    if (mode == REQUEST_LOADING) {
        if (const auto *file = std::get_if<QString>(&object))
            displayLibElements(*file);
    } else if (mode == DISPLAY_DESCRIPTOR) {
        if (const auto *descriptor = std::get_if<LibraryDescriptorPtr>(&object))
            m_descText->setPlainText(*descriptor ? (*descriptor)->getSummary() : QString());
    }
}

QString ObjectLibraryPicker::libraryFileAt(const QModelIndex &index) const
{
    // An index from a replaced model must not reach itemFromIndex() of the current one. An invalid
    // index has no model and also ends here. The null string means "no file", which the mouse
    // listener tests for.
    if (!m_libTreeModel || index.model() != m_libTreeModel)
        return QString();
    const ObjectLibraryNode *node = ObjectLibraryNode::from(m_libTreeModel->itemFromIndex(index));
    return node ? node->getLibraryFile() : QString();
}

void ObjectLibraryPicker::loadLibraryFile(const QString &file)
{
    handleLibraryRequest(file, REQUEST_LOADING);
}

void ObjectLibraryPicker::displayDescriptor(const LibraryDescriptorPtr &descriptor, const QString &action)
{
    // The action is passed on as the mode, so the call has an effect only when it equals
    // DISPLAY_DESCRIPTOR.
    handleLibraryRequest(descriptor, action);
}

void ObjectLibraryPicker::setInformationText(const QString &text)
{
    m_descText->setPlainText(text);
}

// --- Search ---------------------------------------------------------------------------

void ObjectLibraryPicker::searchLibrary()
{
    clearPanel(m_searchResultPanel);
    // Blanks around the query are dropped and the rest is put in lower case by the default
    // locale's rules; an empty field still runs the search, with an empty query.
    const QString query = QLocale().toLower(m_searchField->text().trimmed());
    const QList<LibraryDescriptorPtr> found = ObjectLibraryFile::findDescriptors(query);
    if (!found.isEmpty()) {
        showSearchResults(RESULT_HEADING, found);
        return;
    }
    auto *none = new QLabel(NO_MATCH, m_searchResultPanel);
    none->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    m_searchResultPanel->layout()->addWidget(none);
    m_searchResultPanel->layout()->activate();
}

void ObjectLibraryPicker::showSearchResults(const QString &heading, const QList<LibraryDescriptorPtr> &descriptors)
{
    clearPanel(m_searchResultPanel);
    m_searchResultPanel->layout()->addWidget(new QLabel(heading, m_searchResultPanel));
    int number = 1;
    for (const LibraryDescriptorPtr &descriptor : descriptors) {
        auto *button = new QPushButton(QString::number(number++), m_searchResultPanel);
        button->setToolTip(resultToolTip(descriptor->getSummary()));
        // The button itself carries its descriptor, so showSearchResult() needs neither an index
        // nor a list that would have to outlive this call.
        button->setProperty(kDescriptorProperty.toUtf8().constData(), QVariant::fromValue(descriptor));
        button->setFixedSize(18, 18);
        button->setFlat(true);
        button->setStyleSheet(QStringLiteral("QPushButton { border: none; }"));
        // The connection ends with the button, so the captured pointer is valid whenever the
        // lambda runs.
        connect(button, &QPushButton::clicked, this, [this, button] { showSearchResult(button); });
        m_searchResultPanel->layout()->addWidget(button);
    }
    m_searchResultPanel->layout()->activate();
}

void ObjectLibraryPicker::showSearchResult(QWidget *button)
{
    const auto descriptor =
        button->property(kDescriptorProperty.toUtf8().constData()).value<LibraryDescriptorPtr>();
    // A widget without the property yields a null descriptor and is ignored.
    if (!descriptor)
        return;
    m_descText->setPlainText(descriptor->getSummary());
    // This clears the element panel, not the result row, so the button whose click is being
    // handled survives.
    displayLibElements(descriptor->getFile());
}

QString ObjectLibraryPicker::resultToolTip(const QString &text)
{
    QStringList lines;
    qsizetype at = 0;
    qsizetype length = kFirstTipLine;
    while (at < text.size()) {
        // Cut first, escaped after: a cut through escaped text could split an entity such as
        // "&lt;". The lengths therefore count characters of the plain text.
        lines.append(text.mid(at, length).toHtmlEscaped());
        at += length;
        length = kTipLine;
    }
    // A text of 130 characters gives lines of 54, 60 and 16; an empty text gives just "<html>".
    // The leading tag makes Qt treat the tooltip as rich text, so that the breaks work.
    return QStringLiteral("<html>") + lines.join(QStringLiteral("<br>"));
}

// --- Commands ---------------------------------------------------------------------------

void ObjectLibraryPicker::createLibraryFile()
{
    // The tip comes up once per picker, and before the check for a presentation, so it is shown
    // even when the command then ends for want of one.
    if (!m_tipShown) {
        Prompter::get().inform(this, kTitle, TIP_TEXT);
        m_tipShown = true;
    }
    if (!ThumbnailDisplayer::getInstance()->getPresentation())
        return;
    const LibraryDescriptorPtr descriptor = Prompter::get().runCreateLibraryDialog(window());
    if (!descriptor)
        return;
    // The file is added by path, so its descriptor is looked up again; when that fails, or before
    // the tree is built, the selection stays as it is.
    if (ObjectLibraryNode *node = addLibraryFile(descriptor->getFile()))
        selectNode(node);
}

void ObjectLibraryPicker::importLibraryFile()
{
    const QString file = FileOperations::importFile(DocumentFileFilters::archiveFilter());
    if (file.isNull()) {
        Prompter::get().inform(this, kTitle, IMPORT_FAILED);
        return;
    }
    // Added before the question about copying, so No or Cancel still leaves the file in the tree.
    ObjectLibraryNode *node = addLibraryFile(file);
    if (!node)
        return;
    selectNode(node);
    const LibraryDescriptorPtr descriptor = ObjectLibraryFile::getDescriptor(file);
    m_descText->setPlainText(descriptor ? descriptor->getSummary() : QString());
    const Prompter::Answer answer =
        Prompter::get().ask(window(), kTitle, COPY_QUESTION,
                            Prompter::Button::Yes | Prompter::Button::No | Prompter::Button::Cancel);
    if (answer != Prompter::Answer::Yes)
        return;
    // The empty path is ruled out first. mkpath() creates missing parent folders too and succeeds
    // when the folder already exists, so only a real failure is reported.
    if (m_userFolder.isEmpty() || !QDir().mkpath(m_userFolder)) {
        Prompter::get().inform(this, kTitle, COPY_FAILED);
        return;
    }
    const QString target = CreateObjLibraryDialog::getUserLibraryFile(file, m_userFolder);
    // Without a target name the command ends quietly, with the node still in place.
    if (target.isNull())
        return;
    if (!QFile::copy(file, target)) {
        // Nothing half-written stays behind.
        QFile::remove(target);
        Prompter::get().inform(this, kTitle, COPY_FAILED);
    }
}

void ObjectLibraryPicker::deleteLibraryFile()
{
    if (!m_libTreeModel)
        return;
    // Asks the selection rather than the current index, so nothing is deleted while no row is
    // selected.
    const QModelIndexList selected = m_tree->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    // The root and the category rows are no library nodes and give null here, so only single files
    // can be deleted.
    ObjectLibraryNode *node = ObjectLibraryNode::from(m_libTreeModel->itemFromIndex(selected.last()));
    if (!node)
        return;
    const QString label = node->text();
    const Prompter::Answer answer = Prompter::get().ask(
        window(), kTitle, QStringLiteral("Are you sure you want to delete the library file \"") + label
                              + QStringLiteral("\"?"),
        Prompter::Button::Yes | Prompter::Button::No | Prompter::Button::Cancel);
    if (answer != Prompter::Answer::Yes)
        return;
    const QString file = node->getLibraryFile();
    // A failed removal counts as an error only if the file is still there; one that has already
    // vanished from the disk goes on to lose its node.
    if (!QFile::remove(file) && QFileInfo::exists(file)) {
        Prompter::get().inform(this, kTitle, QStringLiteral("Failed to delete the library file ") + label + u'.');
        return;
    }
    // Reached only once the file is gone. After a failure both the descriptor and the node remain,
    // so the tree goes on showing what is on the disk.
    ObjectLibraryFile::forgetDescriptor(file);
    removeLibraryNode(node);
}
