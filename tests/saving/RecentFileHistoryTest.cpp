/*
 * Checks the list of recent files: its exact text on disk, its limit and order, which paths may
 * enter and which drop out. The first tests work on RecentFileHistory objects alone, reading the
 * list in the constructor and writing it only on save. The menu tests go through the main window
 * and must write the history file before making it, because its items come from that file.
 */
#include "SavingTestSupport.h"

#include "gui/RecentFileHistory.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

namespace {

class RecentFileHistoryTest : public ::testing::Test
{
protected:
    // A file of that name in the work folder, made on disk.
    QString made(const QString &name)
    {
        const QString path = env.work(name);
        // Only the file's existence matters; the history does not look inside.
        writeBytes(path, "x");
        return path;
    }

    // Fresh for each test, so no history carries over from one to the next.
    SavingEnvironment env;
};

} // namespace

TEST_F(RecentFileHistoryTest, StoresThePathsLiterallyInTheExactFormatAndReadsThemBack)
{
    const QString folder = QDir(env.home).filePath(QStringLiteral(".stellarc"));
    // Must be absent first, or the next check would not show that the constructor makes it.
    ASSERT_FALSE(QFileInfo::exists(folder));
    RecentFileHistory history;
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(history.getHistoryFile(), env.historyFile());

    // The slash in the third name makes it a file "File>name.zdq" in a folder "odd<", so the path
    // itself holds the closing tag. As nothing is escaped, a reader that stopped at the first
    // closing tag would cut this path short.
    const QStringList paths = {made(QStringLiteral("a<b&c.zdq")), made(QStringLiteral("plain.zdqa")),
                               made(QStringLiteral("odd</File>name.zdq"))};
    for (const QString &path : paths)
        history.addFile(path);
    history.save();
    QString expected = QStringLiteral("<FileHistory>\n");
    for (const QString &path : paths)
        expected += QStringLiteral("<File>") + path + QStringLiteral("</File>\n");
    // No line break follows the last tag.
    expected += QStringLiteral("</FileHistory>");
    EXPECT_EQ(QString::fromUtf8(readBytes(env.historyFile())), expected);

    // A second object has only the file to go by, so equal lists prove the way there and back.
    const RecentFileHistory again;
    EXPECT_EQ(again.getFiles(), paths);
}

TEST_F(RecentFileHistoryTest, KeepsTheLastEightInTheirFirstOrder)
{
    RecentFileHistory history;
    QStringList paths;
    for (int i = 1; i <= 9; ++i)
        paths << made(QStringLiteral("doc%1.zdq").arg(i));
    for (const QString &path : paths)
        history.addFile(path);
    // Nine files go in and eight stay: doc1 is pushed out, doc2 to doc9 remain, oldest first.
    EXPECT_EQ(history.getFiles(), paths.mid(1));

    // A listed file opened again keeps its place.
    history.addFile(paths.at(3));
    // This was doc4, third in the list. It is neither moved to the end nor listed twice.
    EXPECT_EQ(history.getFiles(), paths.mid(1));
}

TEST_F(RecentFileHistoryTest, NeverAddsAFileOfTheTemporaryFolder)
{
    RecentFileHistory history;
    const QString inside = QDir(env.temp).filePath(QStringLiteral("scratch.zdq"));
    writeBytes(inside, "x");
    // Never made on disk, so it has to be refused by its path alone.
    const QString nested = QDir(env.temp).filePath(QStringLiteral("sub/deeper.zdqa"));
    // Leads from the work folder back into the temporary one; it is the same file as inside.
    const QString spelt = env.work(QStringLiteral("../tmp/scratch.zdq"));
    // A link has to be followed to see that its files lie in the temporary folder.
    const QString linked = env.work(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(env.temp, linked));
    for (const QString &path :
         {inside, nested, spelt, QDir(linked).filePath(QStringLiteral("scratch.zdq")), env.temp})
        history.addFile(path);
    EXPECT_TRUE(history.getFiles().isEmpty()) << history.getFiles().join(u' ').toStdString();

    // A sibling whose name merely begins like the temporary folder's is not in it.
    const QString sibling = env.temp + QStringLiteral("2/x.zdq");
    history.addFile(sibling);
    // Comparing only the beginning of the text would refuse this path. It does not exist on disk
    // either: adding a file does not check that.
    EXPECT_EQ(history.getFiles(), QStringList{sibling});
}

TEST_F(RecentFileHistoryTest, FilesDeletedOutsideLeaveTheListAndTheNextSave)
{
    const QString kept = made(QStringLiteral("kept.zdq"));
    const QString gone = made(QStringLiteral("gone.zdq"));
    // No history object has run yet, so the folder has to be made here.
    QDir().mkpath(QFileInfo(env.historyFile()).path());
    // An empty entry stays in the list but is never offered.
    writeBytes(env.historyFile(), ("<FileHistory>\n<File>" + gone.toUtf8() + "</File>\n<File></File>\n<File>"
                                   + kept.toUtf8() + "</File>\n</FileHistory>"));
    RecentFileHistory history;
    EXPECT_EQ(history.getFiles(), (QStringList{gone, QString(), kept}));
    QFile::remove(gone);
    // The call also changes the list: the deleted file leaves it for good, while the empty entry
    // is only held back from the result.
    EXPECT_EQ(history.getExistingFiles(), QStringList{kept});
    EXPECT_EQ(history.getFiles(), (QStringList{QString(), kept}));
    history.save();
    // The empty entry is written out again as it was read.
    EXPECT_EQ(readBytes(env.historyFile()),
              "<FileHistory>\n<File></File>\n<File>" + kept.toUtf8() + "</File>\n</FileHistory>");
}

TEST_F(RecentFileHistoryTest, AnEmptyListLeavesTheFileAloneAndAMissingFileGivesAnEmptyList)
{
    RecentFileHistory empty;
    EXPECT_TRUE(empty.getFiles().isEmpty());
    empty.save();
    // Saving an empty list makes no file at all.
    EXPECT_FALSE(QFileInfo::exists(env.historyFile()));

    const QByteArray old = "<FileHistory>\n<File>/elsewhere/a.zdq</File>\n</FileHistory>";
    writeBytes(env.historyFile(), old);
    RecentFileHistory history;
    // Gone from the disk, so gone from the list: nothing is left to write.
    EXPECT_TRUE(history.getExistingFiles().isEmpty());
    history.save();
    // The list went empty in the call above, and an empty list is not written, so the old entry
    // survives on disk.
    EXPECT_EQ(readBytes(env.historyFile()), old);
}

TEST_F(RecentFileHistoryTest, AFailedSaveKeepsTheListInMemory)
{
    RecentFileHistory history;
    const QString path = made(QStringLiteral("new.zdq"));
    history.addFile(path);
    // A folder where the file should be cannot be replaced.
    QDir().mkpath(env.historyFile());
    history.save();
    EXPECT_TRUE(QFileInfo(env.historyFile()).isDir());
    // The path can still be written by a later save.
    EXPECT_EQ(history.getFiles(), QStringList{path});
}

class RecentFilesMenuTest : public SavingTest
{
};

TEST_F(RecentFilesMenuTest, TheMenuListsTheExistingFilesWithTheirAmpersandsShown)
{
    const QString amp = env.work(QStringLiteral("R&D.zdq"));
    const QString plain = env.work(QStringLiteral("plain.zdq"));
    writeBytes(amp, "x");
    writeBytes(plain, "x");
    QDir().mkpath(QFileInfo(env.historyFile()).path());
    // The missing file stands between the two existing ones, so the menu has to leave it out
    // without losing what follows.
    writeBytes(env.historyFile(), "<FileHistory>\n<File>" + amp.toUtf8() + "</File>\n<File>/gone/away.zdq</File>\n<File>"
                                      + plain.toUtf8() + "</File>\n</FileHistory>");
    // Only now, since the menu takes its items from the file written above.
    makeFrame();
    const QList<QAction *> items = frame->getRecentFilesMenu()->actions();
    ASSERT_EQ(items.size(), 2);
    // Qt reads a single ampersand in an action's text as a shortcut mark and shows a doubled one
    // as one, so R&D has to become R&&D.
    EXPECT_EQ(items[0]->text(), env.work(QStringLiteral("R&&D.zdq")));
    EXPECT_EQ(items[1]->text(), plain);
}

TEST_F(RecentFilesMenuTest, AnItemOpensItsFile)
{
    const QString path = env.work(QStringLiteral("listed.zdq"));
    ASSERT_TRUE(writeDocumentFile(*rectanglePresentation(), path));
    QDir().mkpath(QFileInfo(env.historyFile()).path());
    writeBytes(env.historyFile(), "<FileHistory>\n<File>" + path.toUtf8() + "</File>\n</FileHistory>");
    makeFrame();
    const QList<QAction *> items = frame->getRecentFilesMenu()->actions();
    ASSERT_EQ(items.size(), 1);
    // Triggering the item opens the file without an append question, as no window is open yet.
    items.first()->trigger();
    ASSERT_EQ(frame->getCanvasList().size(), 1);
    EXPECT_EQ(frame->getWorkingCanvasFrame()->getPresentationFile(), path);
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Stellarc - listed.zdq"));
    // Listed already: its place stays.
    EXPECT_EQ(RecentFileHistory::getInstance()->getFiles(), QStringList{path});
}
