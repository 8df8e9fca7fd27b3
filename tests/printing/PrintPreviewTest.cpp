// The print preview panel and the editor's print commands, with the print,
// page setup and file dialogs scripted and PDF files for printers.
#include "PsTestSupport.h"

#include "export/PrintJob.h"
#include "gui/ApplicationOwner.h"
#include "gui/CanvasEditor.h"
#include "gui/CanvasInternalFrame.h"
#include "gui/PrintPreviewPanel.h"
#include "gui/PrintRenderingPanel.h"
#include "gui/PrintThread.h"
#include "page/PresentationModel.h"
#include "page/PrintService.h"
#include "page/SlideModel.h"
#include "paint/ColorPaintAgent.h"
#include "support/ScriptedPrompter.h"
#include "support/ShownDocumentWindow.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XShape.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Records its fast-print mode and whether it was still on when printed.
class ModeRecordingPrintable : public Printable
{
public:
    void print(QPainter &graphics, const PageFormat &format, int) override
    {
        graphics.fillRect(QRectF(40, 40, format.getWidth() - 80, 100), Qt::darkBlue);
    }
    // Keeps only the last mode. The field starts as true, so a false seen later proves that the
    // mode was switched off for this very page.
    void setFastPrint(bool fastPrint) override { fast = fastPrint; }
    bool fast = true;
};

PrintBook pagesOfColours(const QList<QColor> &colours, const PageFormat &format = pageFormat(612, 792))
{
    QList<PaintingPrintable::Painting> pages;
    // The colour is captured by value, because the paintings run long after the loop variable and
    // the list are gone.
    for (const QColor &colour : colours)
        pages << [colour](QPainter &g, const PageFormat &) { g.fillRect(QRectF(100, 100, 200, 200), colour); };
    return bookOf(pages, format);
}

// Leaves orientation and printable area unset, so a panel built from this knows at most a medium.
PrintAttributes attributesOf(std::optional<QPageSize> media)
{
    PrintAttributes attributes;
    attributes.media = std::move(media);
    return attributes;
}

void clickButton(PrintPreviewPanel &panel, const QString &text)
{
    // A failed assertion leaves only this helper and not the calling test. The click is delivered
    // directly, so whatever it opens has been answered and closed when the call returns.
    QToolButton *button = panel.findButton(text);
    ASSERT_NE(button, nullptr) << text.toStdString();
    QTest::mouseClick(button, Qt::LeftButton);
}

// Runs `act` on the modal widget once it is shown by `open`; whether one
// was shown before open returned.
bool onModal(const std::function<void()> &open, const std::function<void(QWidget &)> &act)
{
    bool found = false;
    // The timer must be set before open is called, since a modal dialog blocks there and runs its
    // own event loop, in which the timer fires. It follows that act has to close the widget, or
    // open never returns.
    QTimer::singleShot(0, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            found = true;
            act(*modal);
        }
    });
    open();
    // The timer has run when open did not block.
    QCoreApplication::processEvents();
    return found;
}

class PrintPreviewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_work.isValid());
        m_log = ScriptedPrompter::installWith({});
    }
    void TearDown() override
    {
        // The editor must let go of the frame before the window that owns it is destroyed with the
        // fixture's members. The instance may be missing if the set-up stopped early.
        if (CanvasEditor *editor = CanvasEditor::getInstance())
            editor->setWorkingCanvasFrame(nullptr);
        PrintBackend::install(nullptr);
        PrintService::install(nullptr);
    }

    QString path(const QString &name) const { return QDir::cleanPath(m_work.filePath(name)); }
    // Lists files only, so a test can tell exactly what was written to its folder.
    QStringList workFiles() const { return QDir(m_work.path()).entryList(QDir::Files); }
    CanvasEditor &editor() { return *CanvasEditor::getInstance(); }

    // A bound document window of `pages` letter-sized pages (816 x 1056
    // units), each with a bar of its own colour.
    CanvasInternalFrame *openDocument(const QList<QColor> &bars)
    {
        // The window is kept in the fixture, so the returned frame stays valid until the test ends
        // or opens another document.
        m_window = std::make_unique<ShownDocumentWindow>(QSize(816, 1056));
        CanvasInternalFrame *frame = m_window->frame();
        const PresentationModelPtr presentation = frame->getPresentation();
        for (qsizetype i = 0; i < bars.size(); ++i) {
            // A new document already has its first page, so pages are added only from the second
            // bar on: three bars add two pages.
            if (i > 0)
                presentation->addPage(std::make_shared<SlideModel>(QSize(816, 1056)));
            auto bar = std::make_shared<XShape>();
            // Each bar is 600 x 260 and starts 200 units lower than the one before, which puts its
            // centre at (80 + 300, 120 + 130 + 200 i).
            bar->setShape(ShapeBuilder::ellipse(80, 120 + 200 * double(i), 600, 260));
            bar->setFillPaint(std::make_shared<ColorPaintAgent>(bars.at(i)));
            presentation->getPages().at(i)->addElements({bar});
        }
        // The print commands work on the editor's current window, so without this call they would
        // have no document.
        editor().setWorkingCanvasFrame(frame);
        return frame;
    }

    // Waits until every print thread has finished and deleted itself.
    static void finishPrinting()
    {
        QElapsedTimer waited;
        waited.start();
        // Running threads are found as children of the application. The limit of 60 seconds turns
        // a stuck job into a failing test instead of an endless one.
        while (!QCoreApplication::instance()->findChildren<PrintThread *>().isEmpty() && waited.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // The wait above handles no deferred deletions of its own accord, so a thread that asked
        // to be deleted is removed here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    QStringList informed() const
    {
        QStringList texts;
        for (const ScriptedPrompter::Record &record : m_log->records) {
            if (!record.question)
                texts << record.text;
        }
        return texts;
    }

    // The window is declared last and so is destroyed first, while the folder, the application
    // owner and the scripted prompter still exist.
    PrompterRestorer m_restorer;
    ApplicationOwner m_owner;
    QTemporaryDir m_work;
    std::shared_ptr<ScriptedPrompter::Log> m_log;
    std::unique_ptr<ShownDocumentWindow> m_window;
};

} // namespace

TEST(PrintRenderingPanel, TheSheetIsFittedToThePanelWidthOrHeight)
{
    // The sheet is the paper with 36 points added to each side's length: 792 + 36 = 828 and 612 +
    // 36 = 648. Each constant is the scale that fits one side: tall fits the upright sheet to a
    // height of 600, narrow fits it to a width of 400, and flat fits the turned sheet to a height
    // of 600.
    const double tall = 600.0 / 828;
    const double narrow = 400.0 / 648;
    const double flat = 600.0 / 648;
    struct Case {
        const char *name;
        PageFormat format;
        QSizeF panel;
        // Where the paper's corners (0, 0) and (pw, ph) land.
        QPointF origin;
        QPointF corner;
    };
    // Along the fitted direction the paper starts 18 points into the sheet, while across it the
    // whole sheet is centred and the paper starts at its edge. The turned sheet also goes by
    // height, as 800 / 600 is more than 828 / 648.
    const Case cases[] = {
        // 800 / 600 > 648 / 828: fitted to the height, centred across.
        {"letter in a wide panel", pageFormat(612, 792), {800, 600}, {(800 - 648 * tall) / 2, 18 * tall},
         {(800 - 648 * tall) / 2 + 612 * tall, 18 * tall + 792 * tall}},
        {"letter in a narrow panel", pageFormat(612, 792), {400, 600}, {18 * narrow, (600 - 828 * narrow) / 2},
         {18 * narrow + 612 * narrow, (600 - 828 * narrow) / 2 + 792 * narrow}},
        // Turned by 180 degrees about the sheet's far corner.
        {"reverse landscape", pageFormat(612, 792, PageFormat::REVERSE_LANDSCAPE), {800, 600},
         {(800 - 828 * flat) / 2 + 828 * flat, 18 * flat + 648 * flat},
         {(800 - 828 * flat) / 2 + 36 * flat, 18 * flat + 36 * flat}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QTransform transform = PrintRenderingPanel::sheetTransform(c.format, c.panel);
        const QPointF origin = transform.map(QPointF(0, 0));
        // The format's width and height follow its orientation, so for the reverse landscape the
        // far corner is (792, 612) and not (612, 792).
        const QPointF corner = transform.map(QPointF(c.format.getWidth(), c.format.getHeight()));
        EXPECT_NEAR(origin.x(), c.origin.x(), 1e-9);
        EXPECT_NEAR(origin.y(), c.origin.y(), 1e-9);
        EXPECT_NEAR(corner.x(), c.corner.x(), 1e-9);
        EXPECT_NEAR(corner.y(), c.corner.y(), 1e-9);
    }
    // The expected values above repeat the arithmetic of the fit, so these two plain numbers make
    // sure that the constants themselves are right.
    EXPECT_NEAR(tall, 0.7246, 1e-4);
    EXPECT_NEAR((800 - 648 * tall) / 2, 165.2, 0.05);
}

TEST_F(PrintPreviewTest, ThePanelShowsTheEntryOnWhitePaper)
{
    PrintPreviewPanel panel(attributesOf(QPageSize(QPageSize::Letter)), pagesOfColours({Qt::red}));
    PrintRenderingPanel *sheet = panel.getRenderingPanel();
    panel.resize(800, 700);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    // The size is set after the panel is shown, since showing it lays out its children and would
    // replace an earlier size.
    sheet->resize(800, 600);
    const QImage shown = sheet->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(800, 600));
    const double s = 600.0 / 828;
    // Turns a point of the page into a pixel of the sheet, fitted to the height as in the letter
    // case of the transform test. The page point (200, 200) lands near pixel (310, 158), inside
    // the red square that covers 100 to 300 both ways.
    const auto at = [&](double x, double y) { return shown.pixelColor(QPointF((800 - 648 * s) / 2 + x * s, 18 * s + y * s).toPoint()); };
    EXPECT_EQ(at(50, 50), QColor(Qt::white));
    EXPECT_EQ(at(200, 200), QColor(Qt::red));
    EXPECT_EQ(at(600, 780), QColor(Qt::white));
    // Around the paper the panel's own colour.
    EXPECT_NE(shown.pixelColor(100, 300), QColor(Qt::white));
    EXPECT_EQ(sheet->getDashedStroke().widthF(), 1.0);
    EXPECT_EQ(sheet->getDashedStroke().dashPattern(), (QList<qreal>{6.0, 6.0}));
}

TEST_F(PrintPreviewTest, PreviousAndNextWrapAroundTheBook)
{
    struct Case {
        int pages;
        int start;
        const char *button;
        int expected;
    };
    // Going back from the first of three pages leads to the last, and forward from the last to the
    // first. A book of one page stays where it is both ways.
    for (const Case &c : {Case{3, 0, "<<Prev", 2}, Case{3, 2, "Next>>", 0}, Case{3, 0, "Next>>", 1},
                          Case{3, 2, "<<Prev", 1}, Case{1, 0, "<<Prev", 0}, Case{1, 0, "Next>>", 0}}) {
        SCOPED_TRACE(testing::Message() << c.pages << " pages, " << c.button << " from " << c.start);
        PrintPreviewPanel panel(attributesOf(std::nullopt),
                                pagesOfColours(QList<QColor>(c.pages, Qt::green)));
        // Steps to the starting page with the panel's own method. The start has to be smaller than
        // the number of pages, or the loop would never end.
        while (panel.getPageIndex() != c.start)
            panel.nextPage();
        clickButton(panel, QString::fromLatin1(c.button));
        EXPECT_EQ(panel.getPageIndex(), c.expected);
    }
}

TEST_F(PrintPreviewTest, TheMediaLabelNamesTheMediumOnlyWhenThereIsOne)
{
    struct Case {
        std::optional<QPageSize> media;
        const char *label;
    };
    // The names carry the prefix of the standard that the medium belongs to. With no medium the
    // text ends after the colon and its space, and no default name is put in.
    for (const Case &c : {Case{QPageSize(QPageSize::Letter), " Media Size: na-letter"},
                          Case{QPageSize(QPageSize::A4), " Media Size: iso-a4"},
                          Case{QPageSize(QPageSize::Legal), " Media Size: na-legal"},
                          Case{std::nullopt, " Media Size: "}}) {
        PrintPreviewPanel panel(attributesOf(c.media), pagesOfColours({Qt::blue}));
        EXPECT_EQ(panel.getMediaLabel()->text(), QString::fromLatin1(c.label));
    }
}

TEST_F(PrintPreviewTest, AnAcceptedPageSetupGivesTheBookThePaperAndKeepsThePage)
{
    const PrintBook book = pagesOfColours({Qt::red, Qt::green});
    PrintPreviewPanel panel(PrintJob::attributesForBook(book), book);
    // Moves off the first page, so that a setup which jumped back to the beginning would be
    // noticed.
    panel.nextPage();
    PrintBackend::install(std::make_unique<PdfBackend>(path(QStringLiteral("unused.pdf")), false));
    const auto chooseA4Landscape = [](QPrinter &printer) {
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
    };
    // The scripted user changes the printer's layout in both rounds and only the answer differs.
    // The refused round therefore shows that a changed layout alone must not reach the book or the
    // label.
    m_log->onPageSetupDialog = chooseA4Landscape;
    m_log->pageSetupAnswers = {false};
    clickButton(panel, QStringLiteral("print setup"));
    ASSERT_EQ(m_log->pageSetupRecords.size(), 1);
    // The dialog opens with the medium that the panel has at that time, here the Letter of the
    // book.
    EXPECT_EQ(m_log->pageSetupRecords.first().layout.pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(panel.getMediaLabel()->text(), QStringLiteral(" Media Size: na-letter"));
    EXPECT_EQ(panel.getBook().at(1).format, book.at(1).format);

    m_log->pageSetupAnswers = {true};
    clickButton(panel, QStringLiteral("print setup"));
    EXPECT_EQ(panel.getMediaLabel()->text(), QStringLiteral(" Media Size: iso-a4"));
    for (const PrintBook::Entry &entry : panel.getBook().getEntries()) {
        EXPECT_EQ(entry.format.getOrientation(), PageFormat::LANDSCAPE);
        // The paper keeps its upright width although the page is landscape. The tolerance accepts
        // both the exact width of A4 in points, about 595.28, and the rounded 595.
        EXPECT_NEAR(entry.format.getPaperWidth(), 595.3, 0.5);
    }
    EXPECT_EQ(panel.getPageIndex(), 1);
    EXPECT_TRUE(informed().isEmpty()) << informed().join(u'\n').toStdString();
}

TEST_F(PrintPreviewTest, QualityPrintLeavesFastPrintOnEveryPageBeforeTheJobStarts)
{
    const QString pdf = path(QStringLiteral("quality.pdf"));
    PrintBackend::install(std::make_unique<PdfBackend>(pdf, false));
    // Two separate printables show whether the mode was switched on each page or only on the
    // first.
    const auto first = std::make_shared<ModeRecordingPrintable>();
    const auto second = std::make_shared<ModeRecordingPrintable>();
    PrintBook book;
    book.append(first, pageFormat(612, 792));
    book.append(second, pageFormat(612, 792));
    PrintPreviewPanel panel(PrintJob::attributesForBook(book), book);
    QList<bool> fastWhenAsked;
    // The modes are noted while the print dialog is open, which is before the job begins; read
    // afterwards they would not prove the order. If the dialog never opened, the list would stay
    // empty and fail the comparison.
    m_log->onPrintDialog = [&](QPrinter &) { fastWhenAsked = {first->fast, second->fast}; };
    m_log->printAnswers = {true};
    clickButton(panel, QStringLiteral("print"));
    EXPECT_EQ(fastWhenAsked, (QList<bool>{false, false}));
    ASSERT_EQ(m_log->printRecords.size(), 1);
    EXPECT_EQ(m_log->printRecords.first().docName, QStringLiteral("Stellarc Printing"));
    // The PDF is complete only when the thread is done, so it must not be rendered earlier.
    finishPrinting();
    const testsupport::GhostscriptRun printed = testsupport::renderWithGhostscript(pdf, path(QStringLiteral("q")));
    EXPECT_TRUE(printed.accepted()) << printed.output.toStdString();
    EXPECT_EQ(printed.pages.size(), 2);
}

TEST_F(PrintPreviewTest, ACancelledPostScriptChoiceWritesAndShowsNothing)
{
    PrintPreviewPanel panel(attributesOf(std::nullopt), pagesOfColours({Qt::red}));
    m_log->fileAnswers = {{false, path(QStringLiteral("never.ps")), -1}};
    clickButton(panel, QStringLiteral("to PS"));
    ASSERT_EQ(m_log->fileRecords.size(), 1);
    EXPECT_EQ(m_log->fileRecords.first().title, QStringLiteral("Export to PS..."));
    EXPECT_TRUE(workFiles().isEmpty());
    // A cancel is the user's own choice, so neither a message nor a question may follow it.
    EXPECT_TRUE(m_log->records.isEmpty());

    // The accepted round on the same panel shows that the first wrote nothing because of the
    // cancel, and that the button still works after one.
    m_log->fileAnswers = {{true, path(QStringLiteral("chosen.ps")), -1}};
    clickButton(panel, QStringLiteral("to PS"));
    EXPECT_EQ(workFiles(), QStringList{QStringLiteral("chosen.ps")});
}

TEST_F(PrintPreviewTest, ThePreviewDialogIsCentredAndDeletedOnEitherClose)
{
    openDocument({Qt::red, Qt::green});
    ASSERT_TRUE(editor().hasWorkingCanvas());
    // The dialog can be left through the window's own close or through the panel's button, and
    // both have to delete it; merely hiding it would keep a panel alive for each preview.
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "close button");
        // QPointers turn null when their object is deleted, which is how the end of dialog and
        // panel is seen. The plain values are copied while the dialog is open, as it can no longer
        // be asked afterwards.
        QPointer<QDialog> dialog;
        QPointer<PrintPreviewPanel> panel;
        QPoint at;
        QSize size;
        QString title;
        const bool shown = onModal([this] { editor().printPreview(); }, [&](QWidget &modal) {
            dialog = qobject_cast<QDialog *>(&modal);
            title = modal.windowTitle();
            panel = modal.findChild<PrintPreviewPanel *>();
            at = modal.pos();
            size = modal.size();
            // An unexpected widget is closed at once, since the preview command would otherwise
            // wait for it forever.
            if (!panel || !dialog) {
                modal.close();
                return;
            }
            EXPECT_EQ(panel->getBook().size(), 2);
            EXPECT_EQ(panel->getMediaLabel()->text(), QStringLiteral(" Media Size: na-letter"));
            if (closeBox)
                dialog->close();
            else
                clickButton(*panel, QStringLiteral("close"));
        });
        ASSERT_TRUE(shown);
        EXPECT_EQ(title, QStringLiteral("Print Preview"));
        EXPECT_EQ(size, QSize(400, 600));
        const QSize screen = QGuiApplication::primaryScreen()->size();
        // Half of the 400 x 600 dialog is taken from the middle of the screen, which gives the top
        // left corner.
        EXPECT_EQ(at, QPoint(screen.width() / 2 - 200, screen.height() / 2 - 300));
        // Closing only schedules the deletion, so it has to be carried out before the pointers are
        // checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(dialog);
        EXPECT_FALSE(panel);
    }
}

TEST_F(PrintPreviewTest, WithoutAWorkingWindowPrintAndPreviewDoNothing)
{
    const QString pdf = path(QStringLiteral("none.pdf"));
    PrintBackend::install(std::make_unique<PdfBackend>(pdf, false));
    // A waiting acceptance means that a job started by mistake would really go through and leave a
    // record and a file to be found below.
    m_log->printAnswers = {true};
    editor().setWorkingCanvasFrame(nullptr);
    // A preview that does open is closed again, so a wrong result fails the check instead of
    // blocking the test. Both forms are tried, with a given book and with the document's own.
    EXPECT_FALSE(onModal([this] { editor().printPreview(pagesOfColours({Qt::red})); },
                         [](QWidget &modal) { modal.close(); }));
    EXPECT_FALSE(onModal([this] { editor().printPreview(); }, [](QWidget &modal) { modal.close(); }));
    editor().printPages();
    editor().printToPostScript();
    finishPrinting();
    EXPECT_TRUE(m_log->printRecords.isEmpty());
    EXPECT_TRUE(m_log->fileRecords.isEmpty());
    EXPECT_TRUE(workFiles().isEmpty());
}

TEST_F(PrintPreviewTest, PrintedPagesMatchThePostScriptExportOfTheSameDocument)
{
    openDocument({QColor(220, 40, 40), QColor(40, 160, 40), QColor(40, 40, 220)});
    const QString pdf = path(QStringLiteral("document.pdf"));
    PrintBackend::install(std::make_unique<PdfBackend>(pdf, false));
    m_log->printAnswers = {true};
    editor().printPages();
    ASSERT_EQ(m_log->printRecords.size(), 1);
    EXPECT_EQ(m_log->printRecords.first().docName, QStringLiteral("Stellarc Printing"));
    // Printing goes on after the command returns, so the thread has to end before messages and PDF
    // are looked at. The PostScript export below needs no such wait.
    finishPrinting();
    EXPECT_TRUE(informed().isEmpty()) << informed().join(u'\n').toStdString();

    const QString ps = path(QStringLiteral("document.ps"));
    m_log->fileAnswers = {{true, ps, -1}};
    editor().printToPostScript();
    const testsupport::GhostscriptRun printed = testsupport::renderWithGhostscript(pdf, path(QStringLiteral("pdf")));
    const testsupport::GhostscriptRun written = testsupport::renderWithGhostscript(ps, path(QStringLiteral("ps")));
    ASSERT_TRUE(printed.accepted()) << printed.output.toStdString();
    ASSERT_TRUE(written.accepted()) << written.output.toStdString();
    ASSERT_EQ(printed.pages.size(), 3);
    ASSERT_EQ(written.pages.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(printed.pages.at(i).size(), QSize(612, 792));
        // Compares where the ink lies rather than its colour, so the colours are checked
        // separately at one point of each page.
        EXPECT_GE(testsupport::inkIoU(printed.pages.at(i), written.pages.at(i)), 0.97);
        // A page of 816 x 1056 units fills the letter paper: its bar's
        // centre (380, 250 + 200 i) lands at 0.75 points a unit.
        const QColor centre = printed.pages.at(i).pixelColor(285, int(187.5 + 150 * i));
        // The colours repeat those given to openDocument, in page order. The third bar, for
        // example, is sampled at (285, 487), and each channel may differ by up to 8.
        const QColor expected = QList<QColor>{QColor(220, 40, 40), QColor(40, 160, 40), QColor(40, 40, 220)}.at(i);
        EXPECT_NEAR(centre.red(), expected.red(), 8);
        EXPECT_NEAR(centre.green(), expected.green(), 8);
        EXPECT_NEAR(centre.blue(), expected.blue(), 8);
    }
}
