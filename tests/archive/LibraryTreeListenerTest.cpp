/*
 * Drives ObjLibTreeMouseListener with simulated mouse events on a real QTreeView and checks what
 * it asks of an ObjectLibraryView. Three files go into a temporary folder, two saved libraries and
 * one holding plain text, and are listed under one category row. RecordingView gives the listener
 * the path stored in a row and records its requests to load, display or set text. The steps share
 * that one recorder, so later checks build on what earlier clicks left in it.
 */
#include "ArchiveTestSupport.h"

#include "fileIO/ObjectLibraryFile.h"
#include "gui/ObjLibTreeMouseListener.h"
#include "gui/ObjectLibraryView.h"

#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace archivetest;

namespace {

constexpr int FILE_ROLE = Qt::UserRole + 1;

// A tree of a category holding two library files; records what the
// listener asks of the panel.
class RecordingView : public ObjectLibraryView
{
public:
    // A row without this role, such as the category, yields an empty string, which is how the
    // listener can tell it from a file row.
    QString libraryFileAt(const QModelIndex &index) const override { return index.data(FILE_ROLE).toString(); }
    void loadLibraryFile(const QString &file) override { loaded.append(file); }
    void displayDescriptor(const LibraryDescriptorPtr &descriptor, const QString &action) override
    {
        displayed.append({descriptor, action});
    }
    void setInformationText(const QString &text) override { information = text; }

    QStringList loaded;
    QList<QPair<LibraryDescriptorPtr, QString>> displayed;
    // Starts as a non-empty marker so that a cleared text can be told from one that was never set.
    QString information = QStringLiteral("unset");
};

} // namespace

TEST(LibraryTreeListenerTest, DoubleClickLoadsOnceAndSingleClickShowsTheSummary)
{
    SinkScope sink;
    // The caches belong to the class and outlive a test, so they are emptied here and again at the
    // end.
    ObjectLibraryFile::clearCachesForTesting();
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.zdqa"));
    const QString b = dir.filePath(QStringLiteral("b.zdqa"));
    ASSERT_TRUE(ObjectLibraryFile::saveLibraryFile(QString(), a, QString(), *presentationWithRectangle()));
    ASSERT_TRUE(ObjectLibraryFile::saveLibraryFile(
        QString(), b, QStringLiteral("<description>Blue</description><author>Bo</author>"),
        *presentationWithRectangle()));
    const QString c = dir.filePath(QStringLiteral("c.zdqa"));
    writeFile(c, "no archive");

    QStandardItemModel model;
    auto *category = new QStandardItem(QStringLiteral("shapes"));
    for (const QString &file : {a, b, c}) {
        auto *item = new QStandardItem(QFileInfo(file).fileName());
        item->setData(file, FILE_ROLE);
        category->appendRow(item);
    }
    model.appendRow(category);
    QTreeView tree;
    tree.setModel(&model);
    // Standard items are editable by default, and a double click would otherwise open an editor
    // over the row.
    tree.setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The file rows need an expanded parent: visualRect() of a hidden row is empty and would give
    // no usable click position.
    tree.expandAll();
    tree.resize(300, 200);
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    RecordingView view;
    new ObjLibTreeMouseListener(&tree, &view);
    const auto rowCentre = [&](const QModelIndex &index) { return tree.visualRect(index).center(); };
    const QModelIndex rowA = model.index(0, 0, model.index(0, 0));
    const QModelIndex rowB = model.index(1, 0, model.index(0, 0));
    const QModelIndex rowC = model.index(2, 0, model.index(0, 0));
    // A double click as the system delivers it: a click, then the second
    // press as a double click.
    const auto doubleClick = [&](const QPoint &at) {
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, at);
    };

    doubleClick(rowCentre(rowA));
    EXPECT_EQ(view.loaded, QStringList{a});
    // A reload would append a second entry, so an unchanged list shows that the file was loaded
    // only once.
    doubleClick(rowCentre(rowA));
    EXPECT_EQ(view.loaded, QStringList{a});

    // The clicks on row a may have left entries here; from now on the size counts the click on row
    // b alone.
    view.displayed.clear();
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, rowCentre(rowB));
    ASSERT_EQ(view.displayed.size(), 1);
    EXPECT_EQ(view.displayed.at(0).second, QStringLiteral("DisplayDescriptor"));
    // The name is the file name without its suffix, "Blue" is shown in lower case, "Bo" keeps its
    // capital, and the category is "misc" although the saved descriptor gives none.
    EXPECT_EQ(view.information,
              QStringLiteral("Name: b;\nCategory: misc;\nDescription: blue;\nAuthor: Bo"));

    // A file without a descriptor clears the text; the category row and the
    // space below the rows do nothing.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, rowCentre(rowC));
    EXPECT_EQ(view.displayed.constLast().first, nullptr);
    EXPECT_EQ(view.information, QString());
    view.information = QStringLiteral("unset");
    const qsizetype shown = view.displayed.size();
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, rowCentre(model.index(0, 0)));
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, QPoint(150, 190));
    doubleClick(QPoint(150, 190));
    EXPECT_EQ(view.displayed.size(), shown);
    EXPECT_EQ(view.information, QStringLiteral("unset"));
    EXPECT_EQ(view.loaded, QStringList{a});
    ObjectLibraryFile::clearCachesForTesting();
}
