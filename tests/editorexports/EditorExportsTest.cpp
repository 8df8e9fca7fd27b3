// The editor's export commands with their options dialogs, choosers and
// browser scripted: the files they write, their progress and their messages.
#include "fileIO/DocumentArchiveIO.h"
#include "fileIO/MyProgressListener.h"
#include "fileIO/OutputImageFileFilter.h"
#include "gui/ApplicationOwner.h"
#include "gui/BrowserLauncher.h"
#include "gui/CanvasEditor.h"
#include "gui/CanvasInternalFrame.h"
#include "gui/DhtmlSlideShowExport.h"
#include "gui/ExternalOpener.h"
#include "gui/PageExportHelper.h"
#include "gui/PageExportThread.h"
#include "gui/BitmapWriter.h"
#include "gui/dialog/BitmapExportOptionDialog.h"
#include "page/PresentationModel.h"
#include "page/SlideModel.h"
#include "paint/ColorPaintAgent.h"
#include "support/ArchiveStateScope.h"
#include "support/RecordingStatusSink.h"
#include "support/ScriptedPrompter.h"
#include "support/ShownDocumentWindow.h"
#include "util/PrivateTempDir.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XShape.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>

namespace {

// The lock lets reports come in from another thread. The tests read the list without it, so they
// do so only after run() has returned.
class RecordingListener : public MyProgressListener
{
public:
    void progressChanged(const ProgressMessage &, int percent) override
    {
        const std::lock_guard lock(mutex);
        reports << percent;
    }
    std::mutex mutex;
    QList<int> reports;
};

// Takes the place of the real browser: it notes each address and answers with the given result.
// The list belongs to the test, because the opener itself is handed over to ExternalOpener.
class RecordingOpener : public ExternalOpener
{
public:
    explicit RecordingOpener(QList<QUrl> &opened, bool succeeds) : m_opened(opened), m_succeeds(succeeds) {}
    bool openUrl(const QUrl &url) override
    {
        m_opened << url;
        return m_succeeds;
    }

private:
    QList<QUrl> &m_opened;
    bool m_succeeds;
};

// A writer that throws from its run, as a broken writer would.
class ThrowingTask : public MyProgressable
{
public:
    void run() override { throw std::runtime_error("broken"); }
};

// Turns suffixes into the descriptions a chooser lists, in the same order, so that the recorded
// filters can be compared as a whole.
QStringList filterDescriptions(const QStringList &suffixes)
{
    QStringList descriptions;
    for (const QString &suffix : suffixes)
        descriptions << OutputImageFileFilter::getFilterFor(suffix)->getDescription();
    return descriptions;
}

// Runs the export commands of the real editor without any user: the log holds the scripted answers
// and also records the dialogs, choosers and messages. Files go into a temporary folder of each
// test's own.
class EditorExportsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_work.isValid());
        // The log is shared with the installed prompter, so answers set later in a test still
        // reach it.
        m_log = ScriptedPrompter::installWith({});
        // The quality is a setting of the whole process that several tests change; TearDown puts
        // it back.
        m_quality = DocumentArchiveIO::getJpegQuality();
    }
    // Runs before the members are destroyed, so the editor lets go of the frame while m_window
    // still keeps it alive. The installed opener and slide show writer are taken out as well, so
    // that they do not reach the next test.
    void TearDown() override
    {
        if (CanvasEditor *editor = CanvasEditor::getInstance())
            editor->setWorkingCanvasFrame(nullptr);
        ExternalOpener::install(nullptr);
        DhtmlSlideShowExport::install(nullptr);
        DocumentArchiveIO::setJpegQuality(m_quality);
    }

    // The path is cleaned because the tests compare it as text with paths and messages made by the
    // editor.
    QString path(const QString &name) const { return QDir::cleanPath(m_work.filePath(name)); }
    CanvasEditor &editor() { return *CanvasEditor::getInstance(); }

    // A bound document window of as many 200 x 150 pages as colours, each
    // page holding a disc of its colour.
    PresentationModelPtr openDocument(const QList<QColor> &colours)
    {
        m_window = std::make_unique<ShownDocumentWindow>(QSize(200, 150));
        CanvasInternalFrame *frame = m_window->frame();
        const PresentationModelPtr presentation = frame->getPresentation();
        for (qsizetype i = 0; i < colours.size(); ++i) {
            // The window already comes with its first page, so only the further ones are added.
            if (i > 0)
                presentation->addPage(std::make_shared<SlideModel>(QSize(200, 150)));
            auto disc = std::make_shared<XShape>();
            disc->setShape(ShapeBuilder::ellipse(20, 20, 100, 100));
            disc->setFillPaint(std::make_shared<ColorPaintAgent>(colours.at(i)));
            presentation->getPages().at(i)->addElements({disc});
        }
        editor().setWorkingCanvasFrame(frame);
        return presentation;
    }

    // Confirms every bitmap options dialog with its button after typing
    // the quality, when it has the field.
    void confirmBitmapDialogs(const QString &quality = QStringLiteral("80"))
    {
        // The quality is captured by value, since the handler is called long after this method has
        // returned.
        m_log->onModalDialog = [quality](QDialog &dialog) {
            auto *options = qobject_cast<BitmapExportOptionDialog *>(&dialog);
            // Any other dialog counts as cancelled. The cast to int gives both returns of the
            // lambda the same type.
            if (!options)
                return int(QDialog::Rejected);
            if (options->getQualityField())
                options->getQualityField()->setText(quality);
            // Clicking the button lets the dialog take over its fields as it would for a user; its
            // result is read only afterwards.
            options->getOkButton()->click();
            return dialog.result();
        };
    }

    // The log keeps pairs of a prompter method and a text. Only modal dialogs have their title
    // there, so entries such as runSvgExportOptions are left out.
    QStringList modalTitles() const
    {
        QStringList titles;
        for (const auto &[name, text] : m_log->dialogs) {
            if (name == u"runModalDialog")
                titles << text;
        }
        return titles;
    }
    // The texts the user was only told, without the questions. Status line messages are kept
    // apart, in messages().
    QStringList informed() const
    {
        QStringList texts;
        for (const ScriptedPrompter::Record &record : m_log->records) {
            if (!record.question)
                texts << record.text;
        }
        return texts;
    }
    QStringList messages() const { return m_status.messages(); }

    PrompterRestorer m_restorer;
    ApplicationOwner m_owner;
    testsupport::ArchiveStateScope m_archive;
    testsupport::StatusSinkScope m_status;
    QTemporaryDir m_work;
    std::shared_ptr<ScriptedPrompter::Log> m_log;
    std::unique_ptr<ShownDocumentWindow> m_window;
    int m_quality = 0;
};

} // namespace

TEST_F(EditorExportsTest, AllPagesAsPngGoIntoTheProjectFolderOneFilePerPage)
{
    openDocument({Qt::red, Qt::green, Qt::blue});
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("out"))));
    confirmBitmapDialogs();
    // The chosen name is not the file written: out/slides.png becomes the folder out/slides_png,
    // with slides_1.png to slides_3.png inside.
    m_log->fileAnswers = {{true, path(QStringLiteral("out/slides.png")), -1}};
    editor().exportAllPages(QStringLiteral("png"));

    EXPECT_EQ(modalTitles(), QStringList{QStringLiteral("Bitmap Output - Confirm Page Properties")});
    const QString folder = path(QStringLiteral("out/slides_png"));
    const QList<QColor> colours{Qt::red, Qt::green, Qt::blue};
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const QImage image(folder + QStringLiteral("/slides_%1.png").arg(i));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(200, 150));
        // The pixel lies inside the disc, so its colour tells which page went into the file; mixed
        // up pages would fail here although the sizes match.
        EXPECT_EQ(image.pixelColor(70, 70).rgb(), colours.at(i - 1).rgb());
    }
    // The export also leaves its project folder behind as the current document folder.
    EXPECT_EQ(DocumentArchiveIO::getDocumentFolder(), folder);
    ASSERT_FALSE(messages().isEmpty());
    // The message carries only the last 25 characters of the folder.
    EXPECT_EQ(messages().last(), QStringLiteral("Successfully exported to directory ") + folder.right(25));
    EXPECT_TRUE(informed().isEmpty());
}

TEST_F(EditorExportsTest, PageExportHelperReportsInSinglePrecisionSteps)
{
    const PresentationModelPtr presentation = openDocument({Qt::red, Qt::green, Qt::blue});
    struct Case
    {
        int pages;
        QList<int> reports;
    };
    // Two reports per page share 99 percent and a final 100 follows. Three pages give steps of 99
    // / 6 = 16.5, cut to 16, 33, 49, 66, 82 and 99; the sum in single precision falls just short
    // of 33, so 32 is reported. Without pages only the 100 is left.
    const QList<Case> cases{{3, {16, 32, 49, 66, 82, 99, 100}}, {1, {49, 99, 100}}, {0, {100}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.pages);
        // Pages are only taken away, never put back, so the cases have to run from the largest
        // count to the smallest.
        while (presentation->getPages().size() > c.pages)
            presentation->getPages().removeLast();
        PageExportHelper helper(1.0f, 1.0f, path(QStringLiteral("p%1/deck.png").arg(c.pages)), presentation);
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("p%1").arg(c.pages))));
        RecordingListener listener;
        helper.setProgressListener(&listener);
        helper.run();
        EXPECT_EQ(listener.reports, c.reports);
        // Zero means that no page failed, as pages are counted from 1.
        EXPECT_EQ(helper.failedPage(), 0);
        EXPECT_EQ(QDir(path(QStringLiteral("p%1").arg(c.pages))).entryList(QDir::Files).size(), c.pages);
    }
}

TEST_F(EditorExportsTest, APageThatCannotBeWrittenAbortsTheExport)
{
    openDocument({Qt::red, Qt::green});
    // A folder that already has the name of the first image makes that file impossible to write,
    // whatever rights the user running the test has.
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("out/slides_png/slides_1.png"))));
    confirmBitmapDialogs();
    m_log->fileAnswers = {{true, path(QStringLiteral("out/slides.png")), -1}};
    editor().exportAllPages(QStringLiteral("png"));

    EXPECT_EQ(informed(), QStringList{QStringLiteral("Failed to export page 1. Aborted.")});
    // The second page could have been written, so its absence shows that the export stopped at the
    // first failure.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("out/slides_png/slides_2.png"))));
    for (const QString &message : messages())
        EXPECT_FALSE(message.startsWith(QStringLiteral("Successfully"))) << message.toStdString();
}

// Without a writer of the test's own the command writes the browser slide
// show: an image per page beside the show in the project folder, and the
// copy of the show page above it.
TEST_F(EditorExportsTest, TheHtmlSlideShowWritesItsImagesAndPages)
{
    openDocument({Qt::red, Qt::blue});
    Prompter::DhtmlExportChoice choice;
    // A result of 1 stands for the confirmed dialog; each choice in the list answers one call.
    choice.result = 1;
    choice.format = QStringLiteral("png");
    m_log->dhtmlExportChoices = {choice};
    m_log->fileAnswers = {{true, path(QStringLiteral("show.html")), -1}};
    editor().exportDhtmlSlideShow();
    for (const QString &image : {QStringLiteral("show_html/show_1.png"), QStringLiteral("show_html/show_2.png")}) {
        SCOPED_TRACE(image.toStdString());
        const QImage read(path(image));
        ASSERT_FALSE(read.isNull());
        EXPECT_EQ(read.size(), QSize(200, 150));
    }
    QFile inner(path(QStringLiteral("show_html/show.html")));
    ASSERT_TRUE(inner.open(QIODevice::ReadOnly));
    // The inner page sits beside the images and names them alone, while the copy above has to put
    // the folder in front.
    EXPECT_TRUE(inner.readAll().contains("show_2.png"));
    QFile outer(path(QStringLiteral("show.html")));
    ASSERT_TRUE(outer.open(QIODevice::ReadOnly));
    EXPECT_TRUE(outer.readAll().contains("show_html/show_1.png"));
}

TEST_F(EditorExportsTest, JpegQualityIsTruncatedAndClampedForAllPagesAndTheSlideShow)
{
    openDocument({Qt::red});
    QList<QString> files;
    // Replaces the real writer, so that only the handling of the quality and of the file name is
    // left to test. The writer notes the file it is given and returns a task that throws.
    DhtmlSlideShowExport::install([&files](const PresentationModelPtr &, const QString &file,
                                           const Prompter::DhtmlExportChoice &) {
        files << file;
        return std::make_shared<ThrowingTask>();
    });
    struct Case
    {
        QString format;
        int quality;
        int expected;
    };
    // For JPEG a quality of 0 is raised to 1 and 150 is lowered to 100, while 60 is kept. For PNG
    // the chosen quality is not taken over, so the 42 set before each case remains.
    const QList<Case> dhtml{{QStringLiteral("jpg"), 0, 1}, {QStringLiteral("jpg"), 150, 100},
                            {QStringLiteral("jpg"), 60, 60}, {QStringLiteral("png"), 0, 42}};
    for (const Case &c : dhtml) {
        SCOPED_TRACE((c.format + QString::number(c.quality)).toStdString());
        // Set anew for each case, so that no result can be left over from the case before.
        DocumentArchiveIO::setJpegQuality(42);
        Prompter::DhtmlExportChoice choice;
        choice.result = 1;
        choice.format = c.format;
        choice.quality = c.quality;
        m_log->dhtmlExportChoices = {choice};
        m_log->fileAnswers = {{true, path(QStringLiteral("show.html")), -1}};
        editor().exportDhtmlSlideShow();
        EXPECT_EQ(DocumentArchiveIO::getJpegQuality(), c.expected);
    }
    // The writer ran each time on the project folder's file, and its throw
    // was caught.
    EXPECT_EQ(files.size(), dhtml.size());
    // The chosen show.html was moved into the project folder before the writer saw it.
    EXPECT_EQ(files.first(), path(QStringLiteral("show_html/show.html")));

    // The typed text may have decimals: 0.5 is cut to 0 and then raised to 1, 72.9 is cut to 72,
    // and 400 is lowered to 100.
    const QList<QPair<QString, int>> allPages{{QStringLiteral("0.5"), 1}, {QStringLiteral("72.9"), 72},
                                              {QStringLiteral("400"), 100}};
    for (const auto &[typed, expected] : allPages) {
        SCOPED_TRACE(typed.toStdString());
        confirmBitmapDialogs(typed);
        // The chooser is cancelled and nothing is exported, yet the quality is expected to change:
        // the options are taken over before a file is asked for.
        m_log->fileAnswers = {{false, QString(), -1}};
        editor().exportAllPages(QStringLiteral("jpg"));
        EXPECT_EQ(DocumentArchiveIO::getJpegQuality(), expected);
    }
}

TEST_F(EditorExportsTest, CurrentPageTakesTheOptionsDialogOfTheChosenKind)
{
    openDocument({Qt::red, Qt::blue});
    confirmBitmapDialogs(QStringLiteral("33"));
    // One result is enough, as only the last case asks for the SVG options.
    m_log->svgExportResults = {1};
    struct Case
    {
        bool svg;
        QString file;
        QString dialog;
        int quality;
        // The position in the chooser's filter list: for bitmaps 0 is jpg, 1 tiff and 4 png; for
        // SVG 0 is svgz and 1 svg.
        int filter;
        // Where the chooser puts it: a project folder for SVG, the filter's
        // own suffix after a name without it.
        QString written;
    };
    // Only the JPEG case opens a dialog with a quality field, so only there does the quality
    // become 33. Its name ends in jpeg, which is not the filter's suffix jpg, so the result is
    // picture.jpeg.jpg, while picture.tif passes the tiff filter unchanged.
    const QList<Case> cases{
        {false, QStringLiteral("picture.tif"), QStringLiteral("Bitmap Output - Confirm Page Properties"), 42, 1,
         QStringLiteral("picture.tif")},
        {false, QStringLiteral("picture.jpeg"), QStringLiteral("Configure JPEG Output"), 33, 0,
         QStringLiteral("picture.jpeg.jpg")},
        {false, QStringLiteral("picture.png"), QStringLiteral("Bitmap Output - Confirm Page Properties"), 42, 4,
         QStringLiteral("picture.png")},
        {true, QStringLiteral("page.svg"), QStringLiteral("runSvgExportOptions"), 42, 1,
         QStringLiteral("page_svg/page.svg")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        DocumentArchiveIO::setJpegQuality(42);
        // Cleared for each case, because the checks below expect exactly one dialog and one
        // chooser.
        m_log->dialogs.clear();
        m_log->fileRecords.clear();
        m_log->fileAnswers = {{true, path(c.file), c.filter}};
        if (c.svg)
            editor().exportCurrentPageAsSvg();
        else
            editor().exportCurrentPageAsBitmap();
        ASSERT_EQ(m_log->fileRecords.size(), 1);
        EXPECT_EQ(m_log->fileRecords.first().filters,
                  c.svg ? filterDescriptions({QStringLiteral("svgz"), QStringLiteral("svg")})
                        : filterDescriptions({QStringLiteral("jpg"), QStringLiteral("tiff"), QStringLiteral("bmp"),
                                              QStringLiteral("gif"), QStringLiteral("png")}));
        ASSERT_EQ(m_log->dialogs.size(), 1);
        // A bitmap dialog is recognised by its title, the second part of the pair, and the SVG
        // options by the name of the prompter method, the first part.
        EXPECT_TRUE(m_log->dialogs.first().first == c.dialog || m_log->dialogs.first().second == c.dialog);
        EXPECT_EQ(DocumentArchiveIO::getJpegQuality(), c.quality);
        const QString written = path(c.written);
        // Whether TIFF can be written depends on the installation. Without it the command has to
        // report the failure, and there is no file to look at.
        if (c.file.endsWith(QStringLiteral(".tif")) && !BitmapWriter::hasTiffSupport()) {
            EXPECT_EQ(messages().last(), QStringLiteral("Export failed."));
            continue;
        }
        ASSERT_TRUE(QFileInfo(written).size() > 0) << messages().join(u'\n').toStdString();
        ASSERT_FALSE(messages().isEmpty());
        EXPECT_EQ(messages().last(), QStringLiteral("Successfully created file ") + written);
    }
    EXPECT_FALSE(QImage(path(QStringLiteral("picture.png"))).isNull());
}

TEST_F(EditorExportsTest, APageThatWasNotWrittenIsReportedAsAFailure)
{
    const PresentationModelPtr presentation = openDocument({Qt::red});
    // No suffix, an unknown one, an empty one, a suffix without a name before it, and a folder
    // that does not exist.
    for (const QString &name : {QStringLiteral("noextension"), QStringLiteral("page.xyz"), QStringLiteral("page."),
                                QStringLiteral(".png"), QStringLiteral("missing/page.png")}) {
        SCOPED_TRACE(name.toStdString());
        PageExportThread task(1.0f, 1.0f, path(name), presentation->getPages().first());
        RecordingListener listener;
        task.setProgressListener(&listener);
        task.run();
        // A failed task still reports 100, so a listener waiting for the end gets it. The failure
        // itself shows in isWritten() and in the status message.
        EXPECT_EQ(listener.reports, QList<int>{100});
        EXPECT_FALSE(task.isWritten());
        ASSERT_FALSE(messages().isEmpty());
        EXPECT_EQ(messages().last(), QStringLiteral("Export failed."));
        EXPECT_FALSE(QFileInfo::exists(path(name)));
    }
}

TEST_F(EditorExportsTest, CancelledChoosersSayWhyAndCancelledDialogsSayNothing)
{
    openDocument({Qt::red});
    confirmBitmapDialogs();
    Prompter::DhtmlExportChoice confirmed;
    confirmed.result = 1;
    struct Case
    {
        // Names the case in the trace when a check fails.
        const char *name;
        std::function<void()> command;
        QString message;
    };
    // Each command gets its options confirmed, either by an answer put in just before the call or
    // by the dialog handler set above, so that it gets as far as the chooser.
    const QList<Case> cases{
        {"svg", [&] { m_log->svgExportResults = {1}; editor().exportSvgSlideShow(); },
         QStringLiteral("No file was specified. Slide show was not created.")},
        {"dhtml", [&] { m_log->dhtmlExportChoices = {confirmed}; editor().exportDhtmlSlideShow(); },
         QStringLiteral("No file was specified. Project not exported.")},
        {"png", [&] { editor().exportAllPages(QStringLiteral("png")); },
         QStringLiteral("No file was specified. Project not exported.")},
        {"gif", [&] { editor().exportAnimatedGif(); },
         QStringLiteral("No file was specified. No animated gif file was created.")},
        {"page", [&] { editor().exportCurrentPageAsBitmap(); }, QStringLiteral("Page was not exported.")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // One refused answer per case, so each command finds its own cancelled chooser.
        m_log->fileAnswers = {{false, QString(), -1}};
        c.command();
        ASSERT_FALSE(messages().isEmpty());
        EXPECT_EQ(messages().last(), c.message);
    }

    // Cancelled options: no chooser, no message.
    const qsizetype shown = messages().size();
    m_log->fileRecords.clear();
    // Without a handler and without stored results every options dialog counts as cancelled.
    m_log->onModalDialog = nullptr;
    m_log->svgExportResults.clear();
    m_log->dhtmlExportChoices.clear();
    editor().exportSvgSlideShow();
    editor().exportDhtmlSlideShow();
    editor().exportAllPages(QStringLiteral("gif"));
    editor().exportAllPages(QStringLiteral("jpg"));
    editor().exportAnimatedGif();
    editor().previewSvgSlideShow();
    EXPECT_TRUE(m_log->fileRecords.isEmpty());
    // The count is compared with the one taken before, since the messages of the cases above are
    // still in the list.
    EXPECT_EQ(messages().size(), shown);
}

TEST_F(EditorExportsTest, AnimatedGifHasAFramePerPageOrNamesTheFileThatFailed)
{
    openDocument({Qt::red, Qt::green, Qt::blue});
    confirmBitmapDialogs();
    const QString gif = path(QStringLiteral("show.gif"));
    m_log->fileAnswers = {{true, gif, -1}};
    editor().exportAnimatedGif();
    EXPECT_EQ(modalTitles(), QStringList{QStringLiteral("Configure Animated GIF Frames")});
    // Read back from the file, so the count is that of the frames really written.
    QImageReader reader(gif);
    EXPECT_EQ(reader.imageCount(), 3);
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_EQ(messages().last(), QStringLiteral("show.gif was successfully created."));

    // The folder is missing and is not created: unlike the page exports, this command writes to
    // the chosen path itself. The failure names the whole path, the success only the file.
    const QString unwritable = path(QStringLiteral("missing/show.gif"));
    m_log->fileAnswers = {{true, unwritable, -1}};
    editor().exportAnimatedGif();
    EXPECT_EQ(messages().last(), QStringLiteral("Error creating file : ") + unwritable + u'.');
}

TEST_F(EditorExportsTest, SvgSlideShowWritesTheShowAndItsStartPage)
{
    openDocument({Qt::red, Qt::green});
    m_log->svgExportResults = {1};
    // talk.svgz leads to the folder talk_svgz, and the start page takes the bare name with
    // _splash.htm added.
    m_log->fileAnswers = {{true, path(QStringLiteral("talk.svgz")), -1}};
    editor().exportSvgSlideShow();
    EXPECT_GT(QFileInfo(path(QStringLiteral("talk_svgz/talk.svgz"))).size(), 0);
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("talk_svgz/talk_splash.htm"))));
    EXPECT_EQ(DocumentArchiveIO::getDocumentFolder(), path(QStringLiteral("talk_svgz")));
}

TEST_F(EditorExportsTest, PreviewOpensTheStartPageAndKeepsOnlyTheLastPair)
{
    openDocument({Qt::red});
    QList<QUrl> opened;
    ExternalOpener::install(std::make_unique<RecordingOpener>(opened, true));
    // Set to a known value first, because the end of the test checks that previewing has not left
    // it switched on.
    DocumentArchiveIO::setReferenceMediaByUrl(false);
    // One confirmed options dialog for each of the two previews.
    m_log->svgExportResults = {1, 1};
    editor().previewSvgSlideShow();
    // The launcher only knows its latest pair, so the first names have to be kept before the
    // second preview replaces them.
    const QString firstSvg = BrowserLauncher::previewSvgFile();
    const QString firstStart = BrowserLauncher::previewStartPage();
    editor().previewSvgSlideShow();
    const QString svg = BrowserLauncher::previewSvgFile();
    const QString start = BrowserLauncher::previewStartPage();

    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened.last(), QUrl::fromLocalFile(start));
    EXPECT_FALSE(QFileInfo::exists(firstSvg));
    EXPECT_FALSE(QFileInfo::exists(firstStart));
    EXPECT_GT(QFileInfo(svg).size(), 0);
    EXPECT_TRUE(QFileInfo::exists(start));
    for (const QString &file : {svg, start})
        EXPECT_TRUE(PrivateTempDir::contains(file)) << file.toStdString();
    const QString name = QFileInfo(svg).fileName();
    EXPECT_TRUE(name.startsWith(QStringLiteral("StellarcTmp")) && name.endsWith(QStringLiteral(".svg")));
    // The prefix, six characters that vary, and the four of the .svg suffix.
    EXPECT_EQ(name.size(), QStringLiteral("StellarcTmp").size() + 6 + 4);
    // Dropping the four characters of .svg gives the name both files share.
    EXPECT_EQ(start, svg.chopped(4) + QStringLiteral("_splash.htm"));
    // The mask covers owner, group and others but leaves out the digit for the current user, which
    // Qt reports separately. The owner must have full access and nobody else any.
    EXPECT_EQ(QFileInfo(PrivateTempDir::path()).permissions() & QFileDevice::Permissions(0x7077),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(DocumentArchiveIO::isReferenceMediaByUrl());
    EXPECT_TRUE(informed().isEmpty());
}

TEST_F(EditorExportsTest, AFailingBrowserIsReported)
{
    openDocument({Qt::red});
    QList<QUrl> opened;
    ExternalOpener::install(std::make_unique<RecordingOpener>(opened, false));
    m_log->svgExportResults = {1};
    editor().previewSvgSlideShow();
    // The start page was handed to the opener exactly once, and its refusal is told to the user in
    // a dialog, not in the status line.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(informed(), QStringList{CanvasEditor::runsOnLinux()
                                          ? QStringLiteral("Error bringing up browser by executing command mozilla.")
                                          : QStringLiteral("Error bringing up browser.")});

}

TEST_F(EditorExportsTest, WithoutAWorkingWindowNoCommandDoesAnything)
{
    QList<QUrl> opened;
    ExternalOpener::install(std::make_unique<RecordingOpener>(opened, true));
    confirmBitmapDialogs();
    // Answers lie ready and dialogs would be confirmed, so a command that went ahead without a
    // window would leave a trace in one of the lists below.
    m_log->svgExportResults = {1, 1, 1, 1};
    editor().setWorkingCanvasFrame(nullptr);
    editor().previewSvgSlideShow();
    editor().exportSvgSlideShow();
    editor().exportDhtmlSlideShow();
    editor().exportAnimatedGif();
    for (const QString &suffix : {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("gif")})
        editor().exportAllPages(suffix);
    editor().exportCurrentPageAsBitmap();
    editor().exportCurrentPageAsSvg();
    EXPECT_TRUE(m_log->dialogs.isEmpty());
    EXPECT_TRUE(m_log->fileRecords.isEmpty());
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_TRUE(opened.isEmpty());
}
