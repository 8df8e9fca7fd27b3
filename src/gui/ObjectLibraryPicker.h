#pragma once

#include "fileIO/LibraryDescriptor.h"
#include "fileIO/LibraryFolderReader.h"
#include "gui/ObjectLibraryView.h"
#include "gui/ShellPanel.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <variant>

class ObjLibTreeMouseListener;
class ObjectLibraryNode;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QStandardItem;
class QStandardItemModel;
class QToolButton;
class QTreeView;

// The program's one library of graphic elements, shown in the main window's
// "Library" tab: the library files of the built-in and the user folder in a
// tree by category, the description of the file clicked, the elements of the
// file chosen as buttons to drag onto the canvas (XObjDisplay), a search over
// the descriptions, and the tool bar's create, import and delete commands.
// The tree is read on a worker thread when the panel is made and built on
// the GUI thread; until then the tree area is empty. Made on first use; it
// belongs to the panel it is put into, and a new one is made when that panel
// has destroyed it. GUI thread only.
class ObjectLibraryPicker : public QWidget, public ObjectLibraryView
{
    Q_OBJECT

public:
    static inline const QString ROOT_LABEL = QStringLiteral("Graphic Elements");
    static inline const QString REQUEST_LOADING = QStringLiteral("RequestLoading");
    static inline const QString DISPLAY_DESCRIPTOR = QStringLiteral("DisplayDescriptor");
    static inline const QString TIP_TEXT = QStringLiteral(
        "Do you know that you can group multiple objects together to make a single library element?");
    static inline const QString FILE_GONE = QStringLiteral("File no longer exists.");
    static inline const QString LOADING = QStringLiteral("Loading library...");
    static inline const QString NO_MATCH = QStringLiteral("No match was found.");
    static inline const QString RESULT_HEADING = QStringLiteral("Result: ");
    static inline const QString IMPORT_FAILED = QStringLiteral("Failed to import the library file.");
    static inline const QString COPY_QUESTION =
        QStringLiteral("Would you like to make a copy in the user library directory?");
    static inline const QString COPY_FAILED = QStringLiteral("Failed to copy the library file.");
    static inline const QString LIBRARY_EXTENSION = QStringLiteral(".zdqa");

    static ObjectLibraryPicker *getInstance();

    // A panel on the given folders (either may be missing); the program's
    // panel uses builtInFolder() and userFolder().
    ObjectLibraryPicker(const QString &builtInFolder, const QString &userFolder, QWidget *parent = nullptr);
    ~ObjectLibraryPicker() override;

    // "library/graphic elements" in the program's installation folder, and
    // in the per-user folder (where copies and new library files go).
    static QString builtInFolder();
    static QString userFolder();
    const QString &getBuiltInFolder() const { return m_builtInFolder; }
    const QString &getUserFolder() const { return m_userFolder; }

    // --- The tree ---------------------------------------------------------------

    // Reads the descriptors of both folders on a worker thread; the tree is
    // built from them on the GUI thread (treeLoaded then).
    void rebuildTree();
    bool isTreeLoaded() const { return m_treeLoaded; }
    // A new model holding the root and a node for each entry with a
    // descriptor, in order.
    void createObjTree(const QList<LibraryFolderReader::Entry> &entries);
    // Lists the file under its category; null (not listed) when its
    // descriptor cannot be read.
    ObjectLibraryNode *addLibraryFile(const QString &file);
    ObjectLibraryNode *addLibraryFile(const QString &file, const LibraryDescriptorPtr &descriptor);
    // Takes the node out of the tree, and its category nodes left empty.
    void removeLibraryNode(QStandardItem *node);

    // --- Elements, descriptions and the search -----------------------------------

    void displayLibElements(const QString &file);
    // A file for REQUEST_LOADING, a descriptor (null: none) for
    // DISPLAY_DESCRIPTOR; any other mode does nothing.
    using LibraryRequest = std::variant<QString, LibraryDescriptorPtr>;
    void handleLibraryRequest(const LibraryRequest &object, const QString &mode);
    // The search field's Enter.
    void searchLibrary();
    void showSearchResults(const QString &heading, const QList<LibraryDescriptorPtr> &descriptors);
    // The tooltip of a result button: "<html>" and the text in lines of 54,
    // then 60 characters, each escaped, joined by "<br>".
    static QString resultToolTip(const QString &text);

    // --- The tool bar's commands --------------------------------------------------

    void createLibraryFile();
    void importLibraryFile();
    void deleteLibraryFile();

    // --- ObjectLibraryView ---------------------------------------------------------

    QString libraryFileAt(const QModelIndex &index) const override;
    void loadLibraryFile(const QString &file) override;
    void displayDescriptor(const LibraryDescriptorPtr &descriptor, const QString &action) override;
    void setInformationText(const QString &text) override;

    // --- Parts, for the listeners and tests ---------------------------------------

    QPlainTextEdit *getDescriptionArea() const { return m_descText; }
    QTreeView *getTreeView() const { return m_tree; }
    QStandardItemModel *getTreeModel() const { return m_libTreeModel; }
    QStandardItem *getRoot() const { return m_root; }
    QLabel *getBriefMessageLabel() const { return m_briefMessageLabel; }
    QLineEdit *getSearchField() const { return m_searchField; }
    QWidget *getSearchResultPanel() const { return m_searchResultPanel; }
    QWidget *getLibElementPanel() const { return m_libElementPanel; }
    QToolButton *getCreateButton() const { return m_createButton; }
    QToolButton *getImportButton() const { return m_importButton; }
    QToolButton *getDeleteButton() const { return m_deleteButton; }
    ObjLibTreeMouseListener *getTreeListener() const { return m_treeListener; }
    // The category table's nodes by key.
    const QHash<QString, QStandardItem *> &getCategoryTable() const { return m_categoryTable; }

    QSize sizeHint() const override { return QSize(160, 484); }

signals:
    void treeLoaded();

private:
    ObjectLibraryPicker();

    void buildLayout();
    QToolButton *addToolButton(const QString &icon, const QString &toolTip, const QSize &minimum);
    static void clearPanel(QWidget *panel);
    void showSearchResult(QWidget *button);
    void selectNode(QStandardItem *node);

    QString m_builtInFolder;
    QString m_userFolder;
    QStandardItemModel *m_libTreeModel = nullptr;
    QStandardItem *m_root = nullptr;
    QHash<QString, QStandardItem *> m_categoryTable;
    bool m_treeLoaded = false;
    bool m_tipShown = false;

    QTreeView *m_tree = nullptr;
    ObjLibTreeMouseListener *m_treeListener = nullptr;
    QPlainTextEdit *m_descText = nullptr;
    QLabel *m_briefMessageLabel = nullptr;
    QLineEdit *m_searchField = nullptr;
    ShellPanel *m_searchResultPanel = nullptr;
    ShellPanel *m_libElementPanel = nullptr;
    QToolButton *m_createButton = nullptr;
    QToolButton *m_importButton = nullptr;
    QToolButton *m_deleteButton = nullptr;
};
