/*
 * Drives the closing of single windows and of the whole program with scripted answers, then checks
 * what was asked, what is on disk and how far the exit got. A test opens files in the fixture's
 * main window, sets the modified flag through the CanvasEditor singleton, loads the answers and
 * calls requestClose or exitApplication. The exit steps write to exitLog, so the log shows their
 * order and where an exit stopped. Answers have to be loaded before the call that asks, and the
 * flag set after the opening, which leaves a document unmodified.
 */
#include "SavingTestSupport.h"

#include "fileIO/DocumentArchiveIO.h"
#include "gui/CanvasEditor.h"
#include "gui/CanvasInternalFrame.h"
#include "gui/CanvasPanel.h"
#include "gui/RecentFileHistory.h"
#include "page/SlideModel.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QByteArray kSvg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\">"
                        "<rect x=\"1\" y=\"2\" width=\"30\" height=\"40\"/></svg>";

class ClosingTest : public SavingTest
{
protected:
    // A main window holding the document, modified or not.
    CanvasInternalFrame *openDocument(const QString &name, bool modified)
    {
        const QString path = env.work(name);
        // Written only when absent, so a later round with the same name reopens the bytes already
        // on disk.
        if (!QFileInfo::exists(path)) {
            EXPECT_TRUE(writeDocumentFile(*rectanglePresentation(), path));
        }
        // One main window serves the whole test; a second call adds to it instead of replacing it.
        if (!frame)
            makeFrame();
        frame->openFile(path, false);
        // Has to follow openFile: opening with false ends in the unmodified state and would wipe
        // out a flag set earlier.
        CanvasEditor::getInstance()->setDocumentModified(modified);
        // Drops whatever the opening told or asked, so that questions() later holds those of the
        // closing alone.
        prompts->records.clear();
        return frame->getWorkingCanvasFrame();
    }

    // The exit with the real history, temporary folders recorded.
    void useRealHistory()
    {
        ::Test::setExitSteps({[this] {
                                  // The steps are given by position: history, temporary folders,
                                  // quit. A cancelled exit runs just the first, so a log of
                                  // "history" alone means the exit stopped.
                                  exitLog << QStringLiteral("history");
                                  RecentFileHistory::getInstance()->save();
                              },
                              [this] {
                                  exitLog << QStringLiteral("temp");
                                  DocumentArchiveIO::deleteTempFolders();
                              },
                              [this](int status) { exitLog << QStringLiteral("quit %1").arg(status); }});
    }
};

} // namespace

TEST_F(ClosingTest, CancelAClosedQuestionOrAFailingSaveKeepTheWindowAndTheProgram)
{
    // Cancel and Closed refuse at the question itself; Yes agrees, and then the save fails. All
    // three have to end the same way, with the window still open and modified.
    for (Prompter::Answer answer : {Prompter::Answer::Cancel, Prompter::Answer::Closed, Prompter::Answer::Yes}) {
        CanvasInternalFrame *window = openDocument(QStringLiteral("kept.zdq"), true);
        const QByteArray before = readBytes(env.work(QStringLiteral("kept.zdq")));
        if (answer == Prompter::Answer::Yes) {
            // Saving into a folder fails.
            const QString blocked = env.work(QStringLiteral("blocked.zdq"));
            // Makes a folder under the very name the save will write to.
            QDir().mkpath(blocked);
            window->getPresentation()->setFile(blocked);
        }
        prompts->answers = {answer};
        EXPECT_EQ(window->requestClose(false), CanvasInternalFrame::CloseResult::CancelExiting);
        // The question names the presentation's present file, which the Yes round has redirected:
        // kept.zdq for Cancel and Closed, blocked.zdq for Yes.
        EXPECT_EQ(prompts->questions(), QStringList{window->getPresentation()->getFile() == env.work(QStringLiteral("kept.zdq"))
                                                        ? QStringLiteral("Save changes of kept.zdq?")
                                                        : QStringLiteral("Save changes of blocked.zdq?")});
        EXPECT_FALSE(window->isClosed());
        // Loaded a second time because exitApplication asks a question of its own.
        prompts->answers = {answer};
        EXPECT_FALSE(frame->exitApplication());
        EXPECT_EQ(frame->getCanvasList().size(), 1);
        EXPECT_EQ(::Test::mainFrame(), frame.data());
        // A stopped exit still keeps the history.
        EXPECT_EQ(exitLog, QStringList{QStringLiteral("history")});
        // Emptied so that the next round again expects a single entry.
        exitLog.clear();
        EXPECT_FALSE(CanvasEditor::getInstance()->isDocumentSaved());
        EXPECT_EQ(readBytes(env.work(QStringLiteral("kept.zdq"))), before);
        // The window is still modified, so it is closed with true this time. If it stayed, the
        // next round's openFile would find a window open, ask whether to append, and the count of
        // one window would no longer hold.
        window->requestClose(true);
        flushDeletes();
    }
}

TEST_F(ClosingTest, NoClosesUnsavedAndAnUnmodifiedWindowClosesWithoutAQuestion)
{
    CanvasInternalFrame *window = openDocument(QStringLiteral("dropped.zdq"), true);
    // Makes the document in memory differ from its file. Without this a wrongly made save could
    // write the same bytes, and the comparison below would prove nothing.
    window->getCanvas()->getPage()->getElements().clear();
    const QByteArray before = readBytes(env.work(QStringLiteral("dropped.zdq")));
    prompts->answers = {Prompter::Answer::No};
    EXPECT_EQ(window->requestClose(false), CanvasInternalFrame::CloseResult::Closed);
    EXPECT_EQ(prompts->questions().size(), 1);
    EXPECT_EQ(readBytes(env.work(QStringLiteral("dropped.zdq"))), before);
    EXPECT_TRUE(frame->getCanvasList().isEmpty());

    // The list is empty again, so this opening raises no append question.
    window = openDocument(QStringLiteral("clean.zdq"), false);
    EXPECT_EQ(window->requestClose(false), CanvasInternalFrame::CloseResult::Closed);
    EXPECT_TRUE(prompts->records.isEmpty());
}

TEST_F(ClosingTest, TheExitSavesThroughItsQuestionAndThenKeepsThatFileInTheHistory)
{
    useRealHistory();
    const QString svg = env.work(QStringLiteral("picture.svg"));
    writeBytes(svg, kSvg);
    makeFrame();
    frame->openFile(svg, false);
    CanvasEditor::getInstance()->setDocumentModified(true);
    // An archive opened beside it leaves its temporary folder.
    const QString archive = env.work(QStringLiteral("deck.zdqa"));
    ASSERT_TRUE(DocumentArchiveIO::saveArchive(*rectanglePresentation(), QString(), archive, QString()));
    // A window is already open, so opening the archive asks whether to append; No gives it a
    // window of its own.
    prompts->answers = {Prompter::Answer::No};
    frame->openFile(archive, false);
    ASSERT_EQ(frame->getCanvasList().size(), 2);
    // Copied before the exit, while the folders still exist. The assertion below matters too: an
    // empty list would let the closing loop pass without checking anything.
    const QStringList temporary = DocumentArchiveIO::getTempFolders();
    ASSERT_FALSE(temporary.isEmpty());

    // The unmodified archive closes first, then the picture asks.
    prompts->records.clear();
    // One answer is enough, since the unmodified archive closes without a question.
    prompts->answers = {Prompter::Answer::Yes};
    // The flag goes to the window the editor is bound to, and opening the archive has bound it to
    // the second one. The picture, first in the list, has to become the working window before it
    // is marked.
    frame->setWorkingCanvasFrame(frame->getCanvasList().first());
    CanvasEditor::getInstance()->setDocumentModified(true);
    EXPECT_TRUE(frame->exitApplication());
    EXPECT_EQ(prompts->questions(), QStringList{QStringLiteral("Save changes of picture.svg?")});
    // The history is written after the windows have closed; that is how a file saved during this
    // same exit can still be in it.
    EXPECT_EQ(exitLog, (QStringList{QStringLiteral("history"), QStringLiteral("temp"), QStringLiteral("quit 0")}));
    // Saving an opened SVG adds a suffix instead of replacing the picture: picture.svg becomes
    // picture.svg.zdqa.
    const QString saved = svg + QStringLiteral(".zdqa");
    EXPECT_TRUE(QFileInfo(saved).isFile());
    const QString history = QString::fromUtf8(readBytes(env.historyFile()));
    EXPECT_TRUE(history.contains(QStringLiteral("<File>") + saved + QStringLiteral("</File>"))) << history.toStdString();
    for (const QString &folder : temporary)
        EXPECT_FALSE(QFileInfo::exists(folder)) << folder.toStdString();
    // Deleting the temporary folders must not touch the archive they were unpacked from.
    EXPECT_TRUE(QFileInfo(archive).isFile());
}

TEST_F(ClosingTest, AnExitStoppedByALaterWindowKeepsTheEarlierSaveInTheHistory)
{
    useRealHistory();
    // Opened first but asked last: the exit starts with the window opened after it, so the picture
    // takes the Yes and this document the Cancel.
    openDocument(QStringLiteral("later.zdq"), true);
    const QString svg = env.work(QStringLiteral("first.svg"));
    writeBytes(svg, kSvg);
    // Answers the append question, so that the picture gets a second window.
    prompts->answers = {Prompter::Answer::No};
    frame->openFile(svg, false);
    CanvasEditor::getInstance()->setDocumentModified(true);
    prompts->records.clear();
    // The picture is saved through its question, the document refuses.
    prompts->answers = {Prompter::Answer::Yes, Prompter::Answer::Cancel};
    EXPECT_FALSE(frame->exitApplication());
    EXPECT_EQ(prompts->questions().size(), 2);
    // The picture's window has closed and stays closed; the refusal does not bring it back.
    EXPECT_EQ(frame->getCanvasList().size(), 1);
    // Neither the temporary folders nor the quit step is reached, since the program goes on with
    // an open window.
    EXPECT_EQ(exitLog, QStringList{QStringLiteral("history")});
    const QString history = QString::fromUtf8(readBytes(env.historyFile()));
    EXPECT_TRUE(history.contains(QStringLiteral("<File>") + svg + QStringLiteral(".zdqa</File>")))
        << history.toStdString();
}
