// The PostScript export behind its progress dialog and printing on a thread,
// with the file and print dialogs scripted and PDF files for printers.
#include "PsTestSupport.h"

#include "export/PrintJob.h"
#include "gui/ApplicationOwner.h"
#include "gui/BasicProgressDialog.h"
#include "gui/PrintBackend.h"
#include "gui/PrintThread.h"
#include "gui/PrinterPrintService.h"
#include "page/PrintService.h"
#include "page/SlideModel.h"
#include "paint/ColorPaintAgent.h"
#include "support/FileBytes.h"
#include "support/ScriptedPrompter.h"
#include "util/ShapeBuilder.h"
#include "util/StellarcException.h"
#include "xcomponent/XShape.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>

namespace {

// Fails before there is any printer, so the error arises while the job is being set up and not on
// the print thread.
class UnavailableBackend : public PrintBackend
{
public:
    std::unique_ptr<QPrinter> createPrinter() const override
    {
        throw StellarcException(QStringLiteral("No printer is installed."));
    }
};

// Records on which threads it was printed.
class ThreadRecordingPrintable : public Printable
{
public:
    void print(QPainter &graphics, const PageFormat &format, int) override
    {
        // Once true it stays true, so a later call on the GUI thread cannot hide an earlier one
        // elsewhere. The fields are atomic because the calls may come from a worker while the test
        // reads them.
        offGuiThread = offGuiThread || QThread::currentThread() != QCoreApplication::instance()->thread();
        ++prints;
        graphics.fillRect(QRectF(50, 50, format.getWidth() - 100, 80), QColor(0, 90, 160));
    }
    std::atomic_bool offGuiThread{false};
    std::atomic_int prints{0};
};

// A page of the document as the page printable will print it: its live
// elements, read as they are when printed.
class LivePagePrintable : public Printable
{
public:
    explicit LivePagePrintable(SlideModelPtr page) : m_page(std::move(page)) {}
    // Reads the model through the shared pointer at the moment of printing. Whatever was removed
    // from the page before that moment is missing from the output, which is what makes this
    // printable sensitive to when it is called.
    void print(QPainter &graphics, const PageFormat &, int) override { m_page->paintPage(graphics); }

private:
    SlideModelPtr m_page;
};

// Each band lies 150 points lower than the one before, with tops at 60, 210 and 360. Together with
// the colours this makes pages printed in the wrong order fail the ink comparison.
void paintBand(QPainter &graphics, const PageFormat &format, const QColor &color, int band)
{
    graphics.setRenderHint(QPainter::Antialiasing);
    graphics.setPen(QPen(Qt::black, 6));
    graphics.setBrush(color);
    graphics.drawEllipse(QRectF(60, 60 + 150 * band, format.getWidth() - 120, 200));
}

PrintBook threeTestPages()
{
    return bookOf({[](QPainter &g, const PageFormat &f) { paintBand(g, f, QColor(220, 40, 40), 0); },
                   [](QPainter &g, const PageFormat &f) { paintBand(g, f, QColor(40, 160, 40), 1); },
                   [](QPainter &g, const PageFormat &f) { paintBand(g, f, QColor(40, 40, 220), 2); }});
}

// Looks through the visible top-level widgets, since the dialog is created inside the export and
// no test holds a pointer to it. A dialog that exists but is hidden does not count.
bool progressDialogShown()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<BasicProgressDialog *>(widget) && widget->isVisible())
            return true;
    }
    return false;
}

class PrintCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_work.isValid());
        // Starts with no scripted answers; each test puts its own into the log before it triggers
        // a dialog.
        m_log = ScriptedPrompter::installWith({});
    }
    void TearDown() override
    {
        // Backend and service are installed globally, so they are taken out here to keep one
        // test's PDF printer from reaching the next.
        PrintBackend::install(nullptr);
        PrintService::install(nullptr);
    }

    QString path(const QString &name) const { return QDir::cleanPath(m_work.filePath(name)); }

    // Waits for the thread, running the event loop (which paints the pages
    // of a printer that needs the GUI thread), then delivers its reports.
    static void finish(QPointer<PrintThread> &thread)
    {
        // The pointer is tested first because the thread object may be deleted while events are
        // processed, which sets the QPointer to null.
        while (thread && !thread->isFinished())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Reports posted from the thread can still be queued when it has finished, so one more
        // pass is needed before a test reads the log.
        QCoreApplication::processEvents();
        // Processing events from plain test code does not carry out deleteLater, so those
        // deletions are sent explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Collects only the messages and leaves out the questions. An empty list therefore means that
    // no error was shown to the user.
    QStringList informed() const
    {
        QStringList texts;
        for (const ScriptedPrompter::Record &record : m_log->records) {
            if (!record.question)
                texts << record.text;
        }
        return texts;
    }

    // Members are destroyed in reverse order, so the application owner goes while the scripted
    // prompter is still installed, and the prompter is restored last.
    PrompterRestorer m_restorer;
    ApplicationOwner m_owner;
    QTemporaryDir m_work;
    std::shared_ptr<ScriptedPrompter::Log> m_log;
};

} // namespace

TEST_F(PrintCommandsTest, ExportWritesTheRecordedPagesBehindTheDialog)
{
    // One printable serves both pages, so its counter adds up the calls for the whole book: two
    // pages painted once each give 2.
    auto printable = std::make_shared<ThreadRecordingPrintable>();
    PrintBook book;
    book.append(printable, pageFormat(612, 792));
    book.append(printable, pageFormat(792, 612));
    m_log->fileAnswers = {{true, path(QStringLiteral("out.ps")), -1}};
    EXPECT_TRUE(PrintJob::exportPostScript(book));
    EXPECT_FALSE(progressDialogShown());
    ASSERT_EQ(m_log->fileRecords.size(), 1);
    EXPECT_EQ(m_log->fileRecords.first().title, QStringLiteral("Export to PS..."));
    // Painted once a page, on the GUI thread; the worker played the records.
    EXPECT_EQ(printable->prints.load(), 2);
    EXPECT_FALSE(printable->offGuiThread.load());
    EXPECT_TRUE(readFile(path(QStringLiteral("out.ps"))).startsWith("%!PS-Adobe-3.0\n"));
    // Comes after the counter checks, because comparing with the book may paint the printable
    // again.
    expectRendersAsOurs(path(QStringLiteral("out.ps")), book, QStringLiteral("exported"));
}

TEST_F(PrintCommandsTest, TheModalProgressDialogShowsWhileTheFileIsWritten)
{
    // Noise does not compress: writing the page takes long enough to see
    // the dialog.
    QImage noise(2400, 2400, QImage::Format_RGB32);
    // A fixed seed gives the same picture, and so about the same amount of work, on every run.
    QRandomGenerator generator(91);
    for (int y = 0; y < noise.height(); ++y) {
        // RGB32 stores one 32-bit value a pixel, so a scan line can be filled as an array. The
        // mask keeps 24 random colour bits and the top byte is set to 0xff.
        auto *row = reinterpret_cast<quint32 *>(noise.scanLine(y));
        for (int x = 0; x < noise.width(); ++x)
            row[x] = 0xff000000u | (generator.generate() & 0xffffffu);
    }
    // The image is captured by reference, so it has to outlive every painting of this book; both
    // are locals of this test.
    const PrintBook book = bookOf({[&noise](QPainter &g, const PageFormat &f) {
        g.drawImage(QRectF(0, 0, f.getWidth(), f.getHeight()), noise);
    }});
    m_log->fileAnswers = {{true, path(QStringLiteral("noise.ps")), -1}};
    QString title;
    bool modal = false;
    QTimer watch;
    watch.setInterval(5);
    // The export does not return until the file is written, so this timer can only fire in an
    // event loop that runs inside it. The title is taken from the first sighting alone, and the
    // dialog is gone by the time the checks below are made.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<BasicProgressDialog *>(widget) && widget->isVisible() && title.isEmpty()) {
                title = widget->windowTitle();
                modal = widget->isModal();
            }
        }
    });
    watch.start();
    EXPECT_TRUE(PrintJob::exportPostScript(book));
    watch.stop();
    EXPECT_EQ(title, QStringLiteral("Writing in progress..."));
    EXPECT_TRUE(modal);
    EXPECT_FALSE(progressDialogShown());
    EXPECT_EQ(pageSections(readFile(path(QStringLiteral("noise.ps")))).size(), 1);
}

TEST_F(PrintCommandsTest, ExportWithoutPagesOrFileOrWritableFolderIsFalseAndWritesNothing)
{
    // An empty book is refused before the user is asked for a file, which the missing file record
    // proves.
    EXPECT_FALSE(PrintJob::exportPostScript(PrintBook()));
    EXPECT_TRUE(m_log->fileRecords.isEmpty());

    // The cancelled answer still carries a path, so the export must go by the refusal and not by
    // whether a path came back.
    m_log->fileAnswers = {{false, path(QStringLiteral("cancelled.ps")), -1}};
    EXPECT_FALSE(PrintJob::exportPostScript(threeTestPages()));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("cancelled.ps"))));

    // The folder does not exist, so the file cannot be created. The dialog must be closed on this
    // failure too, not only after a successful write.
    const QString missing = path(QStringLiteral("missing/out.ps"));
    m_log->fileAnswers = {{true, missing, -1}};
    EXPECT_FALSE(PrintJob::exportPostScript(threeTestPages()));
    EXPECT_FALSE(progressDialogShown());
    EXPECT_FALSE(QFile::exists(missing));
    // Covers folders as well as files: the export neither creates the missing folder nor leaves a
    // partial or temporary file behind.
    EXPECT_EQ(QDir(m_work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(PrintCommandsTest, PrintedPdfPagesMatchThePostScriptOfTheSameBook)
{
    // Runs the same job for both kinds of printer: one whose pages may be painted on the print
    // thread and one that needs the GUI thread. The result has to be the same.
    for (const bool onGuiThread : {false, true}) {
        SCOPED_TRACE(onGuiThread);
        const QString pdf = path(QStringLiteral("printed.pdf"));
        // The second round uses the same file name, and must not succeed with the PDF left by the
        // first.
        QFile::remove(pdf);
        PrintBackend::install(std::make_unique<PdfBackend>(pdf, onGuiThread));
        const PrintBook book = threeTestPages();
        m_log->printAnswers = {true};
        QPointer<PrintThread> thread = PrintJob::printInThread(PrintJob::attributesForBook(book), book);
        ASSERT_TRUE(thread);
        finish(thread);
        EXPECT_TRUE(informed().isEmpty()) << informed().join(u'\n').toStdString();
        // The log gathers records over both rounds, so the second round finds two, and the last
        // one belongs to the current job.
        ASSERT_EQ(m_log->printRecords.size(), onGuiThread ? 2 : 1);
        const ScriptedPrompter::PrintRecord &dialog = m_log->printRecords.last();
        EXPECT_EQ(dialog.docName, QStringLiteral("Stellarc Printing"));
        EXPECT_EQ(dialog.layout.pageSize().id(), QPageSize::Letter);
        // The attributes of the book cover the medium from its corner, so the dialog starts
        // without margins.
        EXPECT_EQ(dialog.layout.margins(), QMarginsF(0, 0, 0, 0));

        const testsupport::GhostscriptRun printed = testsupport::renderWithGhostscript(pdf, path(QStringLiteral("pdf")));
        EXPECT_TRUE(printed.accepted()) << printed.output.toStdString();
        const QString ps = path(QStringLiteral("same.ps"));
        ASSERT_TRUE(PrintJob::writePostScript(ps, book));
        const testsupport::GhostscriptRun written = expectRendersAsOurs(ps, book, QStringLiteral("same"));
        ASSERT_EQ(printed.pages.size(), 3);
        ASSERT_EQ(written.pages.size(), 3);
        // The PDF and the PostScript pages come from the same book by separate routes, so
        // comparing them page by page also catches pages in the wrong order.
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const testsupport::InkComparison ink = testsupport::compareInk(printed.pages.at(i), written.pages.at(i));
            EXPECT_GE(ink.overlap, MIN_INK_OVERLAP);
            EXPECT_LE(ink.meanColorDifference, MAX_MEAN_DIFFERENCE);
        }
    }
}

TEST_F(PrintCommandsTest, TheChosenMediumAndOrientationGoOnEveryPage)
{
    const QString pdf = path(QStringLiteral("legal.pdf"));
    PrintBackend::install(std::make_unique<PdfBackend>(pdf, false));
    m_log->printAnswers = {true};
    // The user picks Legal landscape in the dialog.
    m_log->onPrintDialog = [](QPrinter &printer) {
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Legal), QPageLayout::Landscape, QMarginsF()));
    };
    // The book and its attributes still ask for something other than Legal landscape, so the size
    // checked below can only come from the user's choice.
    const PrintBook book = threeTestPages();
    QPointer<PrintThread> thread = PrintJob::printInThread(PrintJob::attributesForBook(book), book);
    ASSERT_TRUE(thread);
    finish(thread);
    const testsupport::GhostscriptRun printed = testsupport::renderWithGhostscript(pdf, path(QStringLiteral("legal")));
    // Pages are rendered at one pixel a point: Legal is 8.5 x 14 inches, or 612 x 1008 points, and
    // turned it is 1008 wide.
    ASSERT_EQ(printed.pages.size(), 3);
    for (const QImage &page : printed.pages)
        EXPECT_EQ(page.size(), QSize(1008, 612));
}

TEST_F(PrintCommandsTest, ACancelledDialogPrintsNothing)
{
    const QString pdf = path(QStringLiteral("never.pdf"));
    PrintBackend::install(std::make_unique<PdfBackend>(pdf, false));
    auto printable = std::make_shared<ThreadRecordingPrintable>();
    PrintBook book;
    book.append(printable, pageFormat(612, 792));
    m_log->printAnswers = {false};
    // No thread is returned after a cancel, and the zero count shows that the pages were not even
    // recorded.
    EXPECT_EQ(PrintJob::printInThread(PrintJob::attributesForBook(book), book), nullptr);
    EXPECT_EQ(printable->prints.load(), 0);
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(PrintCommandsTest, FailuresOfTheBackendAreShownAsPrintingErrors)
{
    const PrintBook book = threeTestPages();
    PrintBackend::install(std::make_unique<UnavailableBackend>());
    // No print answer is scripted, because creating the printer fails before a dialog could be
    // shown. The failure becomes a message and a null thread rather than an exception in the
    // caller.
    EXPECT_EQ(PrintJob::printInThread(PrintJob::attributesForBook(book), book), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(informed(), QStringList{QStringLiteral("Printing Error. No printer is installed.")});

    // Clears the first message, so that the count below is that of the second failure alone.
    m_log->records.clear();
    const QString unwritable = path(QStringLiteral("missing/printed.pdf"));
    PrintBackend::install(std::make_unique<PdfBackend>(unwritable, false));
    m_log->printAnswers = {true};
    // This time the printer can be created and the dialog is accepted, so a thread does start. The
    // file cannot be opened in the missing folder, and the error reaches the user only once the
    // thread's report has been delivered.
    QPointer<PrintThread> thread = PrintJob::printInThread(PrintJob::attributesForBook(book), book);
    ASSERT_TRUE(thread);
    finish(thread);
    ASSERT_EQ(informed().size(), 1);
    EXPECT_TRUE(informed().first().startsWith(QStringLiteral("Printing Error. ")));
    EXPECT_TRUE(informed().first().contains(unwritable)) << informed().first().toStdString();
    EXPECT_FALSE(QFile::exists(unwritable));
}

// Pins down that a print job works from the pages as they were when it was started. The printables
// here read live elements, so pages painted late would come out with boxes missing, and reading
// elements while they are being removed would be a race.
TEST_F(PrintCommandsTest, PagesPrintAsTheyWereWhileTheirElementsAreDeleted)
{
    const QString pdf = path(QStringLiteral("live.pdf"));
    PrintBackend::install(std::make_unique<PdfBackend>(pdf, false));
    QList<SlideModelPtr> pages;
    PrintBook book;
    for (int p = 0; p < 3; ++p) {
        auto page = std::make_shared<SlideModel>(QSize(600, 780));
        XComponentList elements;
        // Builds a grid of 20 by 20 boxes that stays inside the page: the last column ends at 20 +
        // 19 * 28 + 24 = 576 of 600 and the last row at 20 + 19 * 36 + 30 = 734 of 780. Blue runs
        // from 200 down to 1, and red tells the pages apart.
        for (int i = 0; i < 400; ++i) {
            auto box = std::make_shared<XShape>();
            box->setShape(ShapeBuilder::rectangle(20 + (i % 20) * 28, 20 + (i / 20) * 36, 24, 30));
            box->setFillPaint(std::make_shared<ColorPaintAgent>(QColor(40 * p, 100, 200 - i / 2)));
            box->setStrokePaint(nullptr);
            elements.append(box);
        }
        page->setElements(elements);
        pages.append(page);
        book.append(std::make_shared<LivePagePrintable>(page), pageFormat(612, 792));
    }
    // What the pages look like when printing starts.
    const QString before = path(QStringLiteral("before.ps"));
    // The reference has to be written now, since the printables would paint empty pages once the
    // elements are gone.
    ASSERT_TRUE(PrintJob::writePostScript(before, book));
    const testsupport::GhostscriptRun expected = expectRendersAsOurs(before, book, QStringLiteral("before"));

    m_log->printAnswers = {true};
    QPointer<PrintThread> thread = PrintJob::printInThread(PrintJob::attributesForBook(book), book);
    ASSERT_TRUE(thread);
    // The user deletes everything while the pages print.
    for (const SlideModelPtr &page : pages) {
        // Handling events after each removal lets the print job go on between the deletions, so
        // the two really overlap instead of the pages being emptied in one step.
        while (!page->getElements().isEmpty()) {
            page->removeElement(page->getElements().last());
            QCoreApplication::processEvents();
        }
    }
    finish(thread);
    EXPECT_TRUE(informed().isEmpty()) << informed().join(u'\n').toStdString();

    const testsupport::GhostscriptRun printed = testsupport::renderWithGhostscript(pdf, path(QStringLiteral("live")));
    ASSERT_EQ(printed.pages.size(), 3);
    ASSERT_EQ(expected.pages.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const testsupport::InkComparison ink = testsupport::compareInk(printed.pages.at(i), expected.pages.at(i));
        // Keeps nearly empty pages from passing. The 400 boxes of 24 x 30 cover 288000 square
        // units, so a page that lost most of them falls below this bound.
        EXPECT_GT(ink.inkA, 100000);
        EXPECT_GE(ink.overlap, MIN_INK_OVERLAP);
    }
}

TEST(PrinterPrintService, WithoutAPrinterTheDefaultPageIsTheBuiltInLetterPage)
{
    // The built-in page can only be expected where the system has no default printer to ask, so
    // the test is skipped elsewhere.
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a default printer";
    EXPECT_EQ(PrinterPrintService().defaultPage(), PageFormat());
    // With the backend reset, the current service has to give the same page as one constructed
    // directly. This is a plain test without a fixture, so it also resets the service itself at
    // the end.
    PrintBackend::install(nullptr);
    EXPECT_EQ(PrintService::current()->defaultPage(), PageFormat());
    PrintService::install(nullptr);
}
