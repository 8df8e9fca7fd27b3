// The library tree: categories, the two folders, unreadable entries, and
// the clicks on its rows.
#include "LibraryFixture.h"

#include "fileIO/ObjectLibraryFile.h"
#include "gui/ObjectLibraryNode.h"
#include "gui/ObjectLibraryPicker.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTreeView>

using namespace graphlibtest;

namespace {

// The helpers all go through picker(), so the first one used builds the tree. Write the library
// files before that.
class LibraryTreeTest : public LibraryTest
{
protected:
    // Counts the descendants of the panel at every depth, which equals the number of elements only
    // as long as an element button has no child widgets of its own.
    int displayCount() { return picker().getLibElementPanel()->findChildren<QWidget *>().size(); }
    QString message() { return picker().getBriefMessageLabel()->text(); }
    QString description() { return picker().getDescriptionArea()->toPlainText(); }
};

} // namespace

TEST_F(LibraryTreeTest, BothFoldersMissingLeaveTheRootAlone)
{
    // No call of inBuiltIn or inUser comes before this, and those are what create the folders, so
    // the picker starts with neither of them present.
    QStandardItemModel *model = picker().getTreeModel();
    ASSERT_NE(model, nullptr);
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->item(0)->text(), QStringLiteral("Graphic Elements"));
    EXPECT_FALSE(model->item(0)->hasChildren());
}

TEST_F(LibraryTreeTest, EverySeparatorOfACategoryNamesTheSameNodes)
{
    // Listed in name order, built-in folder first.
    writeLibrary(inBuiltIn(QStringLiteral("a1.zdqa")), QStringLiteral("science:physics"), QStringLiteral("one"));
    // The colon, dot, dollar sign and full-width colon (U+FF1A) all separate tokens, so a1, a2, b1
    // and b2 must end up under one physics node.
    writeLibrary(inBuiltIn(QStringLiteral("a2.zdqa")), QStringLiteral("science.physics"), QStringLiteral("two"));
    writeLibrary(inBuiltIn(QStringLiteral("a3.zdqa")), QStringLiteral("tools"), QStringLiteral("three"));
    writeLibrary(inUser(QStringLiteral("b1.zdqa")), QStringLiteral("science$physics"), QStringLiteral("four"));
    // This category adds two more cases: the capital S is folded to lower case, and the trailing
    // dot must not create an empty node.
    writeLibrary(inUser(QStringLiteral("b2.zdqa")), QStringLiteral("Science\uFF1A:physics."), QStringLiteral("five"));
    // Separators alone give no token, so b3 hangs directly below the root.
    writeLibrary(inUser(QStringLiteral("b3.zdqa")), QStringLiteral("::"), QStringLiteral("six"));
    // Only the last suffix is cut from the label, which leaves "b4.library".
    writeLibrary(inUser(QStringLiteral("b4.library.jqva")), QStringLiteral("science"), QStringLiteral("seven"));

    // Nodes stand in the order in which they were first needed: physics was created by a1, so it
    // comes before b4.library, which arrives with a later file.
    EXPECT_EQ(outline(picker().getRoot()),
              QStringLiteral("science[physics[a1,a2,b1,b2],b4.library],tools[a3],b3"));
    const ObjectLibraryNode *node = ObjectLibraryNode::from(item({QStringLiteral("science"),
                                                                  QStringLiteral("physics"), QStringLiteral("b2")}));
    ASSERT_NE(node, nullptr);
    // The label has lost folder and suffix, so the node must keep the full path in order to load
    // the file later.
    EXPECT_EQ(node->getLibraryFile(), inUser(QStringLiteral("b2.zdqa")));
    EXPECT_FALSE(node->hasChildren());
    // Every token path and each category text as written name a node.
    const QStringList keys = picker().getCategoryTable().keys();
    // Compared as sets because the order of the keys doesn't matter here. "science" and
    // "science.physics" are token paths, the other spellings of a category are kept in lower case,
    // and "::" adds no key.
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()),
              (QSet<QString>{QStringLiteral("science"), QStringLiteral("science.physics"),
                             QStringLiteral("science:physics"), QStringLiteral("science$physics"),
                             QStringLiteral("science\uFF1A:physics."), QStringLiteral("tools")}));
}

TEST_F(LibraryTreeTest, UnreadableEntriesAreLeftOutAndAFileWithoutDescriptorIsMisc)
{
    writeLibrary(inUser(QStringLiteral("good.zdqa")), QStringLiteral("shapes"), QStringLiteral("good"));
    writeLibrary(inUser(QStringLiteral("plain.zdqa")), QString(), QString());
    // A directory whose name has the library suffix must not be listed as a library.
    QDir().mkpath(inUser(QStringLiteral("folder.zdqa")));
    // The copy is a valid library under another suffix, so it can only be left out because of its
    // name.
    QFile::copy(inUser(QStringLiteral("good.zdqa")), inUser(QStringLiteral("other.txt")));
    // Broken archives of every sort.
    const QList<QByteArray> broken{QByteArray(), QByteArray("PK\x03\x04 broken"), QByteArray("not an archive"),
                                   QByteArray(3000, '\xff')};
    // The contents are an empty file, a zip signature followed by rubbish, plain text, and 3000
    // bytes of 0xFF. Each QFile closes at the end of its round, so the bytes are on disk before
    // the picker reads them.
    for (qsizetype i = 0; i < broken.size(); ++i) {
        QFile file(inBuiltIn(QStringLiteral("broken%1.zdqa").arg(i)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(broken.at(i));
    }
    QFile good(inUser(QStringLiteral("good.zdqa")));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    QFile truncated(inBuiltIn(QStringLiteral("truncated.zdqa")));
    ASSERT_TRUE(truncated.open(QIODevice::WriteOnly));
    // Half of a good library has a valid beginning but no end, so looking at the first bytes alone
    // would not reject it.
    truncated.write(good.readAll().left(int(good.size() / 2)));
    truncated.close();

    // The damaged files are in the built-in folder, which is read first. Seeing both user
    // libraries shows that a bad entry doesn't stop the reading.
    EXPECT_EQ(outline(picker().getRoot()), QStringLiteral("shapes[good],misc[plain]"));
}

TEST_F(LibraryTreeTest, ClicksShowTheDescriptionAndThenTheElements)
{
    const QString bolts = inBuiltIn(QStringLiteral("bolts.zdqa"));
    writeLibrary(bolts, QStringLiteral("science:physics"), QStringLiteral("Bolts and nuts"), 5, QStringLiteral("Bo"));
    const QString empty = inBuiltIn(QStringLiteral("empty.zdqa"));
    // A library without elements is still valid and must load, with a count of 0.
    writeLibrary(empty, QStringLiteral("science:physics"), QStringLiteral("nothing"), 0);
    QStandardItem *boltsNode = item({QStringLiteral("science"), QStringLiteral("physics"), QStringLiteral("bolts")});
    QStandardItem *emptyNode = item({QStringLiteral("science"), QStringLiteral("physics"), QStringLiteral("empty")});
    ASSERT_NE(boltsNode, nullptr);
    ASSERT_NE(emptyNode, nullptr);

    click(boltsNode);
    // Only the description is in lower case here; the author keeps the capital of "Bo". A single
    // click fills this text but loads no elements, so the display count stays 0 and the message a
    // single space.
    EXPECT_EQ(description(),
              QStringLiteral("Name: bolts;\nCategory: science:physics;\nDescription: bolts and nuts;\nAuthor: Bo"));
    EXPECT_EQ(displayCount(), 0);
    EXPECT_EQ(message(), QStringLiteral(" "));

    doubleClick(boltsNode);
    EXPECT_EQ(displayCount(), 5);
    EXPECT_EQ(message(), QStringLiteral("Successfully load 5 objects."));
    EXPECT_EQ(picker().getLibElementPanel()->sizeHint(), QSize(124, 57));

    // The node loaded last does nothing more, neither clicked nor double-clicked.
    picker().getDescriptionArea()->setPlainText(QStringLiteral("kept"));
    // "kept" is a marker: if either click were handled again, the description of bolts would
    // replace it.
    click(boltsNode);
    doubleClick(boltsNode);
    EXPECT_EQ(description(), QStringLiteral("kept"));
    EXPECT_EQ(displayCount(), 5);

    // Loading nothing counts as success: the five displays go, and the panel's height hint falls
    // from 57 to 20.
    doubleClick(emptyNode);
    EXPECT_EQ(displayCount(), 0);
    EXPECT_EQ(message(), QStringLiteral("Successfully load 0 objects."));
    EXPECT_EQ(picker().getLibElementPanel()->sizeHint(), QSize(124, 20));

    // A file gone since: the message, the grid kept.
    doubleClick(boltsNode);
    // bolts loads again because empty was loaded in between. This also makes empty no longer the
    // node loaded last; otherwise the double click below would be ignored before the missing file
    // was noticed.
    ASSERT_EQ(displayCount(), 5);
    ASSERT_TRUE(QFile::remove(empty));
    doubleClick(emptyNode);
    EXPECT_EQ(message(), QStringLiteral("File no longer exists."));
    EXPECT_EQ(displayCount(), 5);

    // Category rows do nothing.
    picker().getDescriptionArea()->setPlainText(QStringLiteral("kept"));
    doubleClick(item({QStringLiteral("science")}));
    EXPECT_EQ(description(), QStringLiteral("kept"));
}

TEST_F(LibraryTreeTest, ABrokenFileKeepsTheGridAndTheLoadingMessage)
{
    const QString good = inUser(QStringLiteral("good.zdqa"));
    writeLibrary(good, QStringLiteral("shapes"), QStringLiteral("good"), 2);
    const QString bad = inUser(QStringLiteral("later.zdqa"));
    writeLibrary(bad, QStringLiteral("shapes"), QStringLiteral("later"), 2);
    QStandardItem *goodNode = item({QStringLiteral("shapes"), QStringLiteral("good")});
    QStandardItem *badNode = item({QStringLiteral("shapes"), QStringLiteral("later")});
    // The good library is loaded first so that there is a grid of two displays to keep.
    doubleClick(goodNode);
    ASSERT_EQ(displayCount(), 2);
    // Damaged after it was listed.
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("PK\x03\x04 damaged");
    // Closing writes out the buffered bytes, so the double click reads the damaged content.
    file.close();
    doubleClick(badNode);
    // The loading message is what remains after a failed read. A missing file differs: it gets a
    // message of its own.
    EXPECT_EQ(message(), QStringLiteral("Loading library..."));
    EXPECT_EQ(displayCount(), 2);
}
