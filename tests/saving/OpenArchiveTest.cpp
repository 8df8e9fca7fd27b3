/*
 * Gives the program damaged archives and documents, and one archive whose entries point outside
 * its folder, and checks that it tells the user and goes on. Broken files come in as start
 * arguments, each in a fresh program; the archive with climbing entries is opened in a window
 * already running. The files are put together in memory and written with writeZip or writeBytes,
 * and the outcome is read from the prompter's records, the window list and the folders on disk.
 */
#include "SavingTestSupport.h"

#include "fileIO/DocumentArchiveIO.h"
#include "format/ZdqDocumentWriter.h"
#include "gui/CanvasInternalFrame.h"
#include "gui/RecentFileHistory.h"
#include "gui/TarnDrawLauncher.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFileInfo>

namespace {

const QString kFailurePrefix = QStringLiteral("Failed to create canvas from file. ");

QByteArray documentBytes(const PresentationModel &presentation)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The writer is a temporary and is gone at the end of this statement, before the buffer is
    // read.
    ZdqDocumentWriter(&buffer).writePresentation(presentation);
    return buffer.data();
}

// The blanks around the name are deliberate input: the reader has to trim them to find the entry.
// The name goes in unescaped, so it must not hold markup characters.
QByteArray manifestFor(const QString &main)
{
    return "<?xml version=\"1.0\"?>\n<doc-archive>\n<main-file> " + main.toUtf8()
           + " </main-file>\n</doc-archive>";
}

class OpenArchiveTest : public SavingTest
{
protected:
    OpenArchiveTest() { TarnDrawLauncher::resetForTesting(); }

    // Starts the program with the path as its arguments.
    void startWith(const QString &path)
    {
        // Removes the window of the previous start. On the first call the pointer may be null,
        // which delete accepts.
        delete frame.data();
        flushDeletes();
        TarnDrawLauncher::Hooks hooks;
        hooks.quit = [this](int status) { exitLog << QStringLiteral("quit %1").arg(status); };
        // Split at blanks as a command line would be; a path without one stays a single argument.
        // The launcher ends with this function while the window lives on, which is why the next
        // call deletes the window itself.
        TarnDrawLauncher launcher(path.split(u' '), hooks);
        frame = launcher.getMainFrame();
    }
};

} // namespace

TEST_F(OpenArchiveTest, BrokenFilesOnTheCommandLineAreToldAndTheProgramGoesOn)
{
    const QString broken = env.work(QStringLiteral("broken.zdq"));
    writeBytes(broken, "<zdq xmlns=\"x\"><unclosed>");
    const QString noDocument = env.work(QStringLiteral("nodoc.zdqa"));
    writeZip(noDocument, {{QStringLiteral("notes.txt"), "hello"}});
    const QString absentMain = env.work(QStringLiteral("absent.zdqa"));
    // The manifest is well formed but names an entry the archive does not hold.
    writeZip(absentMain, {{QStringLiteral("manifest.xml"), manifestFor(QStringLiteral("gone.zdq"))}});
    QList<QPair<QString, QByteArray>> many;
    // Counts from 0 up to and including the limit, which gives exactly one entry too many. The
    // entries are empty, so only their number can be the reason for the refusal.
    for (int i = 0; i <= DocumentArchiveIO::MAX_ARCHIVE_ENTRIES; ++i)
        many.append({QStringLiteral("e%1.txt").arg(i), QByteArray()});
    const QString tooMany = env.work(QStringLiteral("many.zdqa"));
    writeZip(tooMany, many);

    for (const QString &path : {broken, noDocument, absentMain, tooMany}) {
        prompts->records.clear();
        startWith(path);
        ASSERT_NE(frame, nullptr);
        const QStringList messages = prompts->messages();
        ASSERT_EQ(messages.size(), 1) << path.toStdString();
        EXPECT_TRUE(messages.first().startsWith(kFailurePrefix)) << messages.first().toStdString();
        // A reason has to follow the prefix. Both sides are trimmed because the prefix ends in a
        // blank: the prefix alone would give equal sizes and fail.
        EXPECT_GT(messages.first().trimmed().size(), kFailurePrefix.trimmed().size()) << path.toStdString();
        EXPECT_TRUE(frame->getCanvasList().isEmpty());
        EXPECT_TRUE(frame->isVisible());
        // No quit was logged, so the failure did not end the program.
        EXPECT_TRUE(exitLog.isEmpty());
    }
    // Checked after all four files: one that failed to open must not be offered as recent.
    EXPECT_TRUE(RecentFileHistory::getInstance()->getFiles().isEmpty());
}

TEST_F(OpenArchiveTest, UnsafeEntriesAreSkippedAndListedAfterTheWindowAppears)
{
    const PresentationModelPtr deck = rectanglePresentation(1, 2);
    const QString archive = env.work(QStringLiteral("hostile.zdqa"));
    // The first entry climbs out at once. The second goes down into a and then up twice, ending
    // one level above the start, so looking only at how a name begins would miss it.
    writeZip(archive, {{QStringLiteral("../escape.txt"), "out"},
                       {QStringLiteral("a/../../climb.txt"), "out"},
                       {QStringLiteral("deck.zdq"), documentBytes(*deck)},
                       {QStringLiteral("manifest.xml"), manifestFor(QStringLiteral("deck.zdq"))}});
    makeFrame();
    // Stays at -1 if no message comes, which keeps that case apart from a message shown while
    // there were still 0 windows.
    int windowsAtMessage = -1;
    prompts->onRecord = [this, &windowsAtMessage](const SavingPrompter::Record &record) {
        if (record.title == QStringLiteral("Message"))
            windowsAtMessage = int(frame->getCanvasList().size());
    };
    frame->openFile(archive, false);

    ASSERT_EQ(frame->getCanvasList().size(), 1);
    CanvasInternalFrame *window = frame->getWorkingCanvasFrame();
    EXPECT_EQ(window->getPresentationFile(), archive);
    EXPECT_EQ(elementIds(*window->getPresentation()), elementIds(*deck));
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Stellarc - hostile.zdqa"));
    const QStringList messages = prompts->messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(prompts->records.first().title, QStringLiteral("Message"));
    EXPECT_TRUE(messages.first().contains(QStringLiteral("../escape.txt"))) << messages.first().toStdString();
    EXPECT_TRUE(messages.first().contains(QStringLiteral("a/../../climb.txt")));
    EXPECT_EQ(windowsAtMessage, 1);
    // Nothing landed outside the archive's own folder.
    QDirIterator files(QFileInfo(env.home).path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        // Only the bare name is compared, so the file is found wherever under that folder it
        // landed.
        const QString name = QFileInfo(files.next()).fileName();
        EXPECT_NE(name, QStringLiteral("escape.txt")) << files.filePath().toStdString();
        EXPECT_NE(name, QStringLiteral("climb.txt")) << files.filePath().toStdString();
    }
}
