/*
 * Opens files through the main window and checks the resulting window, title, history and
 * messages, for good files as well as for missing, broken, older and already open ones. An opening
 * with no window present goes straight ahead; with one present it first asks whether to append,
 * and the answer decides between more pages in the working project and a second window. The
 * editor, history, thumbnail strip and error reporter are reached as shared objects, so a test
 * clears the prompter's records or deletes the frame where an earlier step would show through.
 */
#include "SavingTestSupport.h"

#include "fileIO/DocumentFileReader.h"
#include "util/ErrorReporter.h"
#include "gui/CanvasEditor.h"
#include "gui/CanvasInternalFrame.h"
#include "gui/CanvasPanel.h"
#include "gui/RecentFileHistory.h"
#include "gui/ThumbnailDisplayer.h"
#include "page/SlideModel.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QSet>

namespace {

const QString kFailurePrefix = QStringLiteral("Failed to create canvas from file. ");
const QString kAppendQuestion = QStringLiteral("Do you want to append the file to current project?");

class OpenFileTest : public SavingTest
{
protected:
    // A plain document in the work folder with `perPage` rectangles on each
    // of `pages` pages.
    QString document(const QString &name, int pages = 1, int perPage = 1)
    {
        const QString path = env.work(name);
        // The name may carry a folder, as in docs/a.zdq, which has to exist before the file is
        // written.
        QDir().mkpath(QFileInfo(path).path());
        EXPECT_TRUE(writeDocumentFile(*rectanglePresentation(pages, perPage), path));
        return path;
    }
};

} // namespace

TEST_F(OpenFileTest, MissingFolderAndAlreadyOpenAreToldAndOpenNothing)
{
    makeFrame();
    const QString open = document(QStringLiteral("docs/a.zdq"));
    frame->openFile(open, false);
    ASSERT_EQ(frame->getCanvasList().size(), 1);
    // Leaves only the messages of the cases below.
    prompts->records.clear();

    struct Case
    {
        QString path;
        QString message;
    };
    // An empty path counts as missing. The last path is spelt differently but leads to the same
    // a.zdq, so open files have to be compared by where they lead and not letter by letter.
    const QList<Case> cases = {
        {env.work(QStringLiteral("nothing.zdq")), QStringLiteral("The file you specified does not exist.")},
        {QString(), QStringLiteral("The file you specified does not exist.")},
        {env.work(QStringLiteral("docs")), QStringLiteral("The file you select is a directory.")},
        {open, QStringLiteral("Sorry, the file you selected is already opened.")},
        {env.work(QStringLiteral("docs/../docs/a.zdq")), QStringLiteral("Sorry, the file you selected is already opened.")},
    };
    for (const Case &c : cases) {
        prompts->records.clear();
        frame->openFile(c.path, false);
        EXPECT_EQ(prompts->messages(), QStringList{c.message}) << c.path.toStdString();
        // A window is open, yet the append question does not come: the path is refused before it.
        EXPECT_TRUE(prompts->questions().isEmpty());
        EXPECT_EQ(frame->getCanvasList().size(), 1);
    }
}

TEST_F(OpenFileTest, ADocumentOpensInAnUnmodifiedWindowAndEntersTheHistory)
{
    makeFrame();
    const QString path = document(QStringLiteral("one.zdq"), 2, 3);
    frame->openFile(path, false);
    EXPECT_TRUE(prompts->records.isEmpty());
    ASSERT_EQ(frame->getCanvasList().size(), 1);
    CanvasInternalFrame *window = frame->getWorkingCanvasFrame();
    EXPECT_EQ(window->getPresentationFile(), path);
    EXPECT_EQ(window->getPresentation()->getPageCount(), 2);
    // The canvas shows the first page alone, so this is 3 and not the 6 of both pages.
    EXPECT_EQ(window->getCanvas()->getPage()->getElements().size(), 3);
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Stellarc - one.zdq"));
    EXPECT_TRUE(CanvasEditor::getInstance()->isDocumentSaved());
    EXPECT_EQ(RecentFileHistory::getInstance()->getFiles(), QStringList{path});
}

TEST_F(OpenFileTest, FailuresAreToldWithAReasonAndTheProgramGoesOn)
{
    makeFrame();
    const QString broken = env.work(QStringLiteral("broken.zdq"));
    writeBytes(broken, "<zdq><page");
    const QString empty = env.work(QStringLiteral("empty.zdq"));
    writeBytes(empty, "");
    const QString older = env.work(QStringLiteral("old.jqv"));
    // A value that is not a number stands where one is expected; the reason checked below has to
    // quote it.
    writeBytes(older, "<MasterDimension x 5");
    const QString badSvg = env.work(QStringLiteral("bad.svgz"));
    // The length is given because the text holds a zero byte, at which a plain conversion would
    // stop: 4 bytes, the 7 letters and the closing zero make 12.
    writeBytes(badSvg, QByteArray("\x1f\x8b\x08\x00garbage", 12));
    QStringList told;
    // The order counts, since told is read by position afterwards and index 2 is the older
    // dialect's file.
    for (const QString &path : {broken, empty, older, badSvg}) {
        prompts->records.clear();
        frame->openFile(path, false);
        const QStringList messages = prompts->messages();
        ASSERT_EQ(messages.size(), 1) << path.toStdString();
        EXPECT_TRUE(messages.first().startsWith(kFailurePrefix)) << messages.first().toStdString();
        // A message of exactly the prefix's length would give no reason.
        EXPECT_GT(messages.first().size(), kFailurePrefix.size()) << path.toStdString();
        EXPECT_TRUE(frame->getCanvasList().isEmpty());
        told << messages.first();
    }
    // The older dialect's reason names the value it could not read.
    EXPECT_TRUE(told.at(2).contains(QStringLiteral("\"x\""))) << told.at(2).toStdString();
    // Files that failed leave no entry in the history.
    EXPECT_TRUE(RecentFileHistory::getInstance()->getFiles().isEmpty());
    // The program goes on: a good file opens afterwards.
    prompts->records.clear();
    frame->openFile(document(QStringLiteral("good.zdq")), false);
    EXPECT_EQ(frame->getCanvasList().size(), 1);
}

TEST_F(OpenFileTest, OlderDialectFilesOpenInAWindowWithTheirPages)
{
    // Two pages, the first of 320 x 240.
    const QByteArray older = "<JQVDocument <Slide <Object <type GeomShape <id box <path m 0 0 l 10 0 l 10 10 z </path "
                             "</Object <Canvas <dimension 320 240 </Canvas </Slide <Slide <Canvas </Canvas </Slide "
                             "</JQVDocument";
    const QString plain = env.work(QStringLiteral("plain.jqv"));
    writeBytes(plain, older);
    const QString packed = env.work(QStringLiteral("packed.jqva"));
    // There is no manifest in either archive, so the document has to be found among the entries
    // themselves.
    writeZip(packed, {{QStringLiteral("packed.jqv"), older}});
    // An archive under the plain suffix opens as well.
    const QString zipped = env.work(QStringLiteral("zipped.jqv"));
    writeZip(zipped, {{QStringLiteral("zipped.jqv"), older}});

    // Each round has a main window of its own. With the previous one still open, the second file
    // would raise the append question.
    for (const QString &path : {plain, packed, zipped}) {
        makeFrame();
        frame->openFile(path, false);
        EXPECT_TRUE(prompts->messages().isEmpty()) << prompts->messages().join(u'|').toStdString();
        ASSERT_EQ(frame->getCanvasList().size(), 1) << path.toStdString();
        CanvasInternalFrame *window = frame->getWorkingCanvasFrame();
        EXPECT_EQ(frame->windowTitle(), QStringLiteral("Stellarc - ") + QFileInfo(path).fileName());
        EXPECT_EQ(window->getPresentation()->getPageCount(), 2);
        // The size comes from the first page; the second gives none.
        EXPECT_EQ(window->getCanvas()->getPage()->getDimension(), QSize(320, 240));
        // The ids are gathered over the whole presentation, and only the first page holds an
        // object.
        EXPECT_EQ(elementIds(*window->getPresentation()), QStringList{QStringLiteral("box")});
        EXPECT_TRUE(CanvasEditor::getInstance()->isDocumentSaved());
        // The history outlives the windows and grows with each round, so only its last entry
        // belongs to this path.
        EXPECT_EQ(RecentFileHistory::getInstance()->getFiles().constLast(), path);
        delete frame.data();
        flushDeletes();
    }
}

TEST_F(OpenFileTest, WithAWindowOpenYesAppendsWithFreshIdsAndNoOpensASecondWindow)
{
    makeFrame();
    const QString first = document(QStringLiteral("first.zdq"));
    // The same identifiers, written twice.
    const QString twin = env.work(QStringLiteral("twin.zdq"));
    // A byte copy brings the same ids under another path. Opening first.zdq again would only tell
    // that it is already open.
    QFile::copy(first, twin);
    frame->openFile(first, false);
    EXPECT_TRUE(prompts->questions().isEmpty());
    CanvasInternalFrame *working = frame->getWorkingCanvasFrame();
    // Taken before the append, to show afterwards that the project's own elements kept their ids.
    const QStringList ids = elementIds(*working->getPresentation());

    prompts->answers = {Prompter::Answer::Yes};
    frame->openFile(twin, false);
    EXPECT_EQ(prompts->questions(), QStringList{kAppendQuestion});
    EXPECT_EQ(prompts->records.last().title, QStringLiteral("Open file"));
    ASSERT_EQ(frame->getCanvasList().size(), 1);
    const PresentationModelPtr &project = working->getPresentation();
    ASSERT_EQ(project->getPageCount(), 2);
    const QStringList all = elementIds(*project);
    // With one rectangle in each file, ids has one entry and all has two; the first must be the
    // old one.
    EXPECT_EQ(all.mid(0, ids.size()), ids);
    // A set drops duplicates, so equal sizes mean that no id occurs twice.
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size());
    // The first appended page is shown; the project now has changes.
    EXPECT_EQ(project->getCurrentIndex(), 1);
    EXPECT_EQ(working->getCanvas()->getPage(), project->getPages().at(1));
    EXPECT_FALSE(CanvasEditor::getInstance()->isDocumentSaved());
    // Appending leaves the project bound to its own file; a later save goes to first.zdq and not
    // to the twin.
    EXPECT_EQ(working->getPresentationFile(), first);
    // Each appended page has its thumbnail, and the shown one is selected.
    const ThumbnailDisplayer *strip = ThumbnailDisplayer::getInstance();
    ASSERT_EQ(strip->getThumbs().size(), 2);
    EXPECT_EQ(strip->getThumbs().at(1)->getPage(), project->getPages().at(1));
    EXPECT_EQ(strip->getSelectedPage(), project->getPages().at(1));

    // Closing the question counts as No here, not as a cancel: both open the file in a window of
    // its own.
    for (Prompter::Answer answer : {Prompter::Answer::No, Prompter::Answer::Closed}) {
        prompts->answers = {answer};
        // Each round needs another name, or the second would be refused as already open before any
        // question.
        frame->openFile(document(answer == Prompter::Answer::No ? QStringLiteral("n.zdq") : QStringLiteral("c.zdq")),
                        false);
    }
    // The project's window and one each for No and Closed.
    EXPECT_EQ(frame->getCanvasList().size(), 3);
    // The records are not cleared in this test, so the question answered with Yes counts too.
    EXPECT_EQ(prompts->questions().size(), 3);
}

TEST_F(OpenFileTest, KeepModifiedStateLeavesTheBoundStateAlone)
{
    makeFrame();
    CanvasEditor::getInstance()->setDocumentModified(true);
    // With true, openFile does not reset the modified state at its end, unlike the openings with
    // false elsewhere.
    frame->openFile(document(QStringLiteral("kept.zdq")), true);
    ASSERT_EQ(frame->getCanvasList().size(), 1);
    // Binding shows the window's own state; nothing clears it afterwards.
    EXPECT_EQ(CanvasEditor::getInstance()->isDocumentSaved(),
              !frame->getWorkingCanvasFrame()->getCanvas()->getNotifier().hasChanged());
}

TEST_F(OpenFileTest, LongWarningsAreShownOnceAfterTheWindowAndShortOnesNot)
{
    makeFrame();
    const QString path = document(QStringLiteral("warned.zdq"));
    // finishReading shows what the reading left.
    ErrorReporter::warn(QStringLiteral("abcde"));
    // Five characters are too short to be shown. The text is emptied all the same, so short
    // warnings do not add up to a long one over several readings.
    frame->finishReading();
    EXPECT_TRUE(prompts->records.isEmpty());
    EXPECT_TRUE(ErrorReporter::getText().isEmpty());

    ErrorReporter::warn(QStringLiteral("an unknown element was skipped"));
    frame->finishReading();
    ASSERT_EQ(prompts->messages().size(), 1);
    EXPECT_TRUE(prompts->messages().first().contains(QStringLiteral("an unknown element was skipped")));
    EXPECT_TRUE(ErrorReporter::getText().isEmpty());
    // The text was emptied when it was shown, so a second call has nothing left and the count
    // stays at one.
    frame->finishReading();
    EXPECT_EQ(prompts->messages().size(), 1);
    Q_UNUSED(path)
}

TEST_F(OpenFileTest, CtrlOChoosesAFileAndOpensIt)
{
    makeFrame();
    // Ctrl+O is a shortcut, and Qt delivers those to the active window.
    QApplication::setActiveWindow(frame);
    const QString path = document(QStringLiteral("chosen.zdq"));
    prompts->files->fileAnswers = {{true, path, -1}};
    QTest::keyClick(frame, Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(prompts->files->fileRecords.size(), 1);
    EXPECT_EQ(prompts->files->fileRecords.first().title, QStringLiteral("Open File..."));
    ASSERT_EQ(frame->getCanvasList().size(), 1);
    EXPECT_EQ(frame->getWorkingCanvasFrame()->getPresentationFile(), path);

    // Cancelled, nothing happens.
    prompts->files->fileAnswers = {{false, QString(), -1}};
    // A window is open by now, but a cancelled choice ends before the append question.
    QTest::keyClick(frame, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(frame->getCanvasList().size(), 1);
    // Never cleared in this test, so it also shows that the first opening told and asked nothing.
    EXPECT_TRUE(prompts->records.isEmpty());
}
