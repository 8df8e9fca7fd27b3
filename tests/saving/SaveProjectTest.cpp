/*
 * Saves projects through CanvasEditor into real files and then checks the result, the files on
 * disk, the titles, the modified flag, the history and the progress dialog. Most tests open a file
 * with openModified, which marks it modified and puts a fresh recording sink in place, so the
 * messages and threads of the following save can be read back. The last test starts from a blank
 * project instead and scripts the file chooser through the prompter's log. The main window lives
 * in the fixture and is reused when one test opens a second file.
 */
#include "SavingTestSupport.h"

#include "fileIO/StatusMessageSink.h"
#include "format/DocumentReader.h"
#include "gui/BasicProgressDialog.h"
#include "gui/CanvasEditor.h"
#include "gui/CanvasInternalFrame.h"
#include "gui/CanvasPanel.h"
#include "gui/LayerBrowser.h"
#include "gui/RecentFileHistory.h"
#include "gui/ShellLabel.h"
#include "page/SlideModel.h"

#include <QApplication>
#include <QDir>
#include <QThread>

#include <mutex>

namespace {

const QByteArray kSvg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\">"
                        "<rect x=\"1\" y=\"2\" width=\"30\" height=\"40\" fill=\"red\"/></svg>";

// Records the status messages of file work and the threads they came from.
class RecordingSink : public StatusMessageSink
{
public:
    // A save calls this from its worker thread, so the lock covers both lists. They grow together:
    // the same index in each belongs to the same message.
    void showStatusMessage(const QString &message) override
    {
        const std::lock_guard lock(mutex);
        messages << message;
        threads << QThread::currentThread();
    }
    std::mutex mutex;
    QStringList messages;
    QList<QThread *> threads;
};

// A dialog that exists but is hidden does not count; only one still on screen after a save does.
bool progressDialogShown()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<BasicProgressDialog *>(widget) && widget->isVisible())
            return true;
    }
    return false;
}

class SaveProjectTest : public SavingTest
{
protected:
    // This body runs before the base destructor deletes the main window, so the test's sink is
    // uninstalled while the window still exists.
    ~SaveProjectTest() override { StatusMessageSink::install(nullptr); }

    // Opens the file in a window of a fresh main window and marks it modified.
    CanvasInternalFrame *openModified(const QString &path)
    {
        // A second call in one test opens into the same main window. Another makeFrame would
        // overwrite the pointer through which the fixture deletes the first one.
        if (!frame)
            makeFrame();
        frame->openFile(path, false);
        CanvasInternalFrame *window = frame->getWorkingCanvasFrame();
        // The ASSERT macros work only in functions returning void, so a null window is reported
        // here and still returned to the caller.
        EXPECT_NE(window, nullptr);
        CanvasEditor::getInstance()->setDocumentModified(true);
        // Installed after the file is open, so messages from the opening are not recorded. Each
        // call starts with an empty sink.
        sink = std::make_shared<RecordingSink>();
        StatusMessageSink::install(sink);
        return window;
    }

    QString messageLine() const { return frame->getBriefMessageLabel()->text(); }

    std::shared_ptr<RecordingSink> sink;
};

} // namespace

// The first save turns picture.svg into picture.svg.zdqa; once that name is taken, the second save
// goes to picture.svg.1.zdqa. The picture itself must keep its bytes through both.
TEST_F(SaveProjectTest, AProjectReadFromSvgIsSavedBesideItAsANewArchive)
{
    const QString svg = env.work(QStringLiteral("picture.svg"));
    ASSERT_TRUE(writeBytes(svg, kSvg));
    CanvasInternalFrame *window = openModified(svg);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Stellarc - picture.svg"));

    // The call returns only after the worker has finished, so everything below can be checked
    // without waiting.
    EXPECT_TRUE(CanvasEditor::getInstance()->saveProject());
    const QString archive = svg + QStringLiteral(".zdqa");
    EXPECT_TRUE(QFileInfo(archive).isFile());
    EXPECT_EQ(readBytes(svg), kSvg);
    EXPECT_EQ(window->getPresentationFile(), archive);
    EXPECT_EQ(window->getTitle(), QStringLiteral("picture.svg.zdqa"));
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Stellarc - picture.svg.zdqa"));
    EXPECT_TRUE(CanvasEditor::getInstance()->isDocumentSaved());
    EXPECT_FALSE(window->getCanvas()->getNotifier().hasChanged());
    EXPECT_TRUE(RecentFileHistory::getInstance()->getFiles().contains(archive));
    EXPECT_FALSE(progressDialogShown());
    // The writing ran on a worker, and told of its success from there.
    {
        // The block frees the mutex before the window is closed: a message reaching this sink
        // while this thread held the lock could never be recorded.
        const std::lock_guard lock(sink->mutex);
        // Calling last() on an empty list is not allowed, so the test must stop here if nothing
        // was recorded.
        ASSERT_FALSE(sink->messages.isEmpty());
        EXPECT_EQ(sink->messages.last(), QStringLiteral("File successfully saved to...") + archive);
        EXPECT_NE(sink->threads.last(), QApplication::instance()->thread());
    }
    EXPECT_EQ(messageLine(), QStringLiteral("Saving file in progress...") + archive);

    // Opened from the picture again, the next save takes the next free name.
    window->requestClose(true);
    // Carries out deletions the close may have deferred, before the picture is opened again in the
    // same main window.
    flushDeletes();
    openModified(svg);
    EXPECT_TRUE(CanvasEditor::getInstance()->saveProject());
    EXPECT_TRUE(QFileInfo(svg + QStringLiteral(".1.zdqa")).isFile());
    EXPECT_EQ(readBytes(svg), kSvg);
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Stellarc - picture.svg.1.zdqa"));
}

TEST_F(SaveProjectTest, ADocumentIsSavedInPlaceAndReadsBackTheSame)
{
    const QString path = env.work(QStringLiteral("plain.zdq"));
    // Two pages with two rectangles each give four ids, so an element lost or moved on either page
    // changes the list.
    ASSERT_TRUE(writeDocumentFile(*rectanglePresentation(2, 2), path));
    CanvasInternalFrame *window = openModified(path);
    // Taken from the window's model before the save and compared below with a model read freshly
    // from disk.
    const QStringList ids = elementIds(*window->getPresentation());
    EXPECT_TRUE(CanvasEditor::getInstance()->saveProject());
    EXPECT_EQ(window->getPresentationFile(), path);
    // The exact list shows that the save left no archive or other visible file beside the
    // document.
    EXPECT_EQ(QDir(env.workFolder).entryList(QDir::Files), QStringList{QStringLiteral("plain.zdq")});
    const PresentationModelPtr again = DocumentReader::readPresentation(path);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(elementIds(*again), ids);
}

TEST_F(SaveProjectTest, AFailingWriterLeavesFileTitlesAndFlagAndNoDialog)
{
    const QString path = env.work(QStringLiteral("plain.zdq"));
    ASSERT_TRUE(writeDocumentFile(*rectanglePresentation(), path));
    CanvasInternalFrame *window = openModified(path);
    // A folder now stands where the document should go.
    const QString blocked = env.work(QStringLiteral("blocked.zdq"));
    QDir().mkpath(blocked);
    // The name ends in .zdq, so the save keeps it as its target instead of choosing a free archive
    // name, and the writer runs into the folder.
    window->getPresentation()->setFile(blocked);
    // Both titles are read after the file was changed, so the comparison below covers the effect
    // of the failed save alone.
    const QString mainTitle = frame->windowTitle();
    const QString windowTitle = window->getTitle();

    EXPECT_FALSE(CanvasEditor::getInstance()->saveProject());
    EXPECT_EQ(messageLine(), QStringLiteral("Project was not saved."));
    EXPECT_EQ(window->getPresentationFile(), blocked);
    EXPECT_EQ(frame->windowTitle(), mainTitle);
    EXPECT_EQ(window->getTitle(), windowTitle);
    // The document must still count as modified, in the editor as well as in the canvas notifier.
    EXPECT_FALSE(CanvasEditor::getInstance()->isDocumentSaved());
    EXPECT_TRUE(window->getCanvas()->getNotifier().hasChanged());
    EXPECT_FALSE(RecentFileHistory::getInstance()->getFiles().contains(blocked));
    EXPECT_FALSE(progressDialogShown());
}

// The target is worked out by a static function, so a folder environment is enough and no main
// window is made.
TEST(ProjectTargetTest, OnlyDocumentsAndArchivesAreWrittenUnderTheirOwnName)
{
    SavingEnvironment env;
    const QString map = env.work(QStringLiteral("map.svg"));
    EXPECT_EQ(CanvasEditor::projectTargetFor(map), map + QStringLiteral(".zdqa"));
    // The content is no archive, but the existence of a file is enough to make its name taken.
    // With map.svg.zdqa and map.svg.1.zdqa present, the next name is map.svg.2.zdqa.
    writeBytes(map + QStringLiteral(".zdqa"), "x");
    writeBytes(map + QStringLiteral(".1.zdqa"), "x");
    EXPECT_EQ(CanvasEditor::projectTargetFor(map), map + QStringLiteral(".2.zdqa"));
    // The suffix is compared without regard to case, and b.ZDQA keeps its spelling.
    for (const char *name : {"a.zdq", "b.ZDQA", "c.zdqa"})
        EXPECT_EQ(CanvasEditor::projectTargetFor(env.work(QLatin1String(name))), env.work(QLatin1String(name)));
    EXPECT_EQ(CanvasEditor::projectTargetFor(env.work(QStringLiteral("noext"))),
              env.work(QStringLiteral("noext.zdqa")));
}

TEST_F(SaveProjectTest, ANewProjectAsksForItsFileAndACopyAsksEveryTime)
{
    makeFrame(true);
    CanvasInternalFrame *window = frame->getWorkingCanvasFrame();
    CanvasEditor *editor = CanvasEditor::getInstance();
    editor->setDocumentModified(true);
    const QString projectTitle = window->getTitle();

    // A cancelled chooser saves nothing and changes nothing.
    prompts->files->fileAnswers = {{false, QString(), -1}};
    EXPECT_FALSE(editor->saveProject());
    EXPECT_EQ(prompts->files->fileRecords.size(), 1);
    EXPECT_EQ(prompts->files->fileRecords.last().title, QStringLiteral("Save File..."));
    EXPECT_EQ(messageLine(), QStringLiteral("Project was not saved."));
    EXPECT_TRUE(window->getPresentationFile().isEmpty());
    EXPECT_EQ(window->getTitle(), projectTitle);
    EXPECT_FALSE(editor->isDocumentSaved());
    EXPECT_FALSE(progressDialogShown());

    // The chosen document goes into a folder of its own.
    prompts->files->fileAnswers = {{true, env.work(QStringLiteral("deck.zdq")), 0}};
    EXPECT_TRUE(editor->saveProject());
    // The folder takes the file's name with the dot turned into an underscore: deck.zdq lands in
    // deck_zdq/deck.zdq.
    const QString document = env.work(QStringLiteral("deck_zdq/deck.zdq"));
    EXPECT_EQ(window->getPresentationFile(), document);
    // Saved again: no question, the same file.
    editor->setDocumentModified(true);
    EXPECT_TRUE(editor->saveProject());
    // One record comes from the cancelled chooser and one from the accepted one; the repeated save
    // added none.
    EXPECT_EQ(prompts->files->fileRecords.size(), 2);

    // The first two fields are the chooser's scripted answer, the last two the expected file below
    // the work folder and whether it is a zip archive.
    struct Copy
    {
        QString typed;
        int filter;
        QString written;
        bool zip;
    };
    const QList<Copy> copies = {
        {QStringLiteral("copy.zdqa"), 1, QStringLiteral("copy.zdqa"), true},
        {QStringLiteral("copy.zdq"), 0, QStringLiteral("copy_zdq/copy.zdq"), false},
        // The chooser gives the archive suffix to any other name.
        {QStringLiteral("copy.svg"), 1, QStringLiteral("copy.svg.zdqa"), true},
    };
    for (const Copy &copy : copies) {
        SCOPED_TRACE(copy.typed.toStdString());
        const qsizetype asked = prompts->files->fileRecords.size();
        prompts->files->fileAnswers = {{true, env.work(copy.typed), copy.filter}};
        // Nothing in this loop marks the document modified, so a copy is asked for and written
        // even when there are no changes to save.
        EXPECT_TRUE(editor->saveProjectCopyAs());
        EXPECT_EQ(prompts->files->fileRecords.size(), asked + 1);
        const QString written = env.work(copy.written);
        ASSERT_TRUE(QFileInfo(written).isFile());
        const QByteArray bytes = readBytes(written);
        // Zip archives begin with the letters PK, while a plain document begins with its XML
        // declaration.
        EXPECT_EQ(bytes.startsWith("PK"), copy.zip);
        if (copy.zip)
            EXPECT_EQ(unzipTest(written), 0);
        else
            EXPECT_TRUE(bytes.startsWith("<?xml"));
        // The window moves on to the copy: its file and the title now name what was just written.
        EXPECT_EQ(window->getPresentationFile(), written);
        EXPECT_EQ(frame->windowTitle(), QStringLiteral("Stellarc - ") + QFileInfo(written).fileName());
        EXPECT_TRUE(editor->isDocumentSaved());
    }
}
