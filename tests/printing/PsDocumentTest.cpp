/*
 * Writes small print books with PrintJob::writePostScript and checks the files twice: as bytes,
 * through their header comments and page sections, and as pictures, by handing the path and the
 * same book to expectRendersAsOurs, which returns the Ghostscript pages. The painters at the top
 * supply the page contents, and some expected numbers depend on their geometry. LogCapture
 * collects Qt's messages for the test of failed writes.
 */
#include "PsTestSupport.h"

#include "export/PrintJob.h"
#include "support/FileBytes.h"

#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The 4 wide pen is centred on a rectangle inset by 20, so the ink starts 20 - 2 = 18 units from
// each page edge. The bounding box checks rely on that 18.
void paintFrame(QPainter &graphics, const PageFormat &format)
{
    graphics.setPen(QPen(Qt::black, 4));
    graphics.setBrush(QColor(200, 220, 255));
    graphics.drawRect(QRectF(20, 20, format.getWidth() - 40, format.getHeight() - 40));
}

void paintGradient(QPainter &graphics, const PageFormat &)
{
    QLinearGradient gradient(QPointF(0, 0), QPointF(100, 0));
    gradient.setColorAt(0, Qt::red);
    gradient.setColorAt(1, Qt::blue);
    graphics.fillRect(QRectF(10, 10, 100, 100), gradient);
}

void paintTranslucent(QPainter &graphics, const PageFormat &)
{
    graphics.fillRect(QRectF(10, 10, 100, 100), QColor(0, 0, 255, 128));
}

// Returns an empty array if no line starts with the key. The newline in front keeps matches to
// line starts, so a key on the very first line is not found; the colon keeps "%%Page" from
// matching "%%Pages".
QByteArray headerValue(const QByteArray &file, const QByteArray &key)
{
    const qsizetype at = file.indexOf("\n" + key + ": ");
    if (at < 0)
        return {};
    // The 3 skips the newline, colon and space: for "%%Pages", seven characters long, the value
    // starts 10 bytes after the match.
    const qsizetype start = at + key.size() + 3;
    return file.mid(start, file.indexOf('\n', start) - start);
}

// Messages of the diagnostic output while it lives.
class LogCapture
{
public:
    // Qt takes a plain function as handler, so the lines and the previous handler are static and
    // shared; one capture may live at a time, and each starts with an empty list.
    LogCapture() { s_lines.clear(); s_previous = qInstallMessageHandler(&LogCapture::handle); }
    ~LogCapture() { qInstallMessageHandler(s_previous); }
    const QStringList &lines() const { return s_lines; }

private:
    static void handle(QtMsgType, const QMessageLogContext &, const QString &message) { s_lines.append(message); }
    static inline QStringList s_lines;
    static inline QtMessageHandler s_previous = nullptr;
};

} // namespace

// All cases start from a 612 by 792 sheet. Turning it swaps the page box to 792 by 612, while the
// medium stays Letter 612 792; both landscape directions share one orientation name.
TEST(PsDocument, ASingleLetterPageFramesTheFileAsTheConventionsAsk)
{
    struct Case {
        PageFormat::Orientation orientation;
        const char *box;
        const char *orientationName;
    };
    const Case cases[] = {{PageFormat::PORTRAIT, "0 0 612 792", "Portrait"},
                          {PageFormat::LANDSCAPE, "0 0 792 612", "Landscape"},
                          {PageFormat::REVERSE_LANDSCAPE, "0 0 792 612", "Landscape"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box);
        const PrintBook book = bookOf({paintFrame}, pageFormat(612, 792, c.orientation));
        const QString path = testFilePath(QStringLiteral("letter.ps"));
        ASSERT_TRUE(PrintJob::writePostScript(path, book));
        const QByteArray file = readFile(path);
        EXPECT_TRUE(file.startsWith("%!PS-Adobe-3.0\n"));
        EXPECT_EQ(headerValue(file, "%%BoundingBox"), c.box);
        EXPECT_EQ(headerValue(file, "%%HiResBoundingBox"), c.box);
        EXPECT_EQ(headerValue(file, "%%Pages"), "1");
        EXPECT_EQ(headerValue(file, "%%Title"), "(letter.ps)");
        EXPECT_EQ(headerValue(file, "%%DocumentMedia"), "Letter 612 792 0 () ()");
        EXPECT_EQ(headerValue(file, "%%PageOrientation"), c.orientationName);
        EXPECT_EQ(headerValue(file, "%%LanguageLevel"), "2");
        EXPECT_TRUE(file.endsWith("%%Trailer\n%%EOF\n"));
        const testsupport::GhostscriptRun run = expectRendersAsOurs(path, book, QStringLiteral("letter"));
        ASSERT_EQ(run.pages.size(), 1);
        // Rendered pages have one pixel per point, so pixel size and page size can be compared
        // directly.
        EXPECT_EQ(run.pages.at(0).size(), book.at(0).format.getSize().toSize());
    }
}

// The document's box takes the maximum of each axis by itself: width 792 from the landscape page
// and height 792 from the portrait one, though no page is 792 by 792.
TEST(PsDocument, PagesOfDifferentSizesGetTheirOwnPageDevice)
{
    PrintBook book;
    const QList<PageFormat> formats = {pageFormat(612, 792), pageFormat(612, 792, PageFormat::LANDSCAPE),
                                       pageFormat(300, 500)};
    for (const PageFormat &format : formats)
        book.append(std::make_shared<PaintingPrintable>(paintFrame), format);
    const QString path = testFilePath(QStringLiteral("sizes.ps"));
    ASSERT_TRUE(PrintJob::writePostScript(path, book));
    const QByteArray file = readFile(path);
    EXPECT_EQ(headerValue(file, "%%Pages"), "3");
    // The largest page holds every page.
    EXPECT_EQ(headerValue(file, "%%BoundingBox"), "0 0 792 792");
    // Media as they are fed: the landscape page is on Letter too.
    EXPECT_TRUE(file.contains("%%DocumentMedia: Letter 612 792 0 () ()\n%%+ Custom300x500 300 500 0 () ()\n"));
    const QList<QByteArray> sections = pageSections(file);
    ASSERT_EQ(sections.size(), 3);
    const char *sizes[] = {"[612 792]", "[792 612]", "[300 500]"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(sections.at(i).startsWith("%%Page: " + QByteArray::number(i + 1) + ' ' + QByteArray::number(i + 1)));
        EXPECT_TRUE(sections.at(i).contains("<</PageSize" + QByteArray(sizes[i]) + ">>setpagedevice"));
        // save and restore bracket a page, so its graphics state does not leak into the next.
        EXPECT_TRUE(sections.at(i).contains("\nsave\n"));
        EXPECT_TRUE(sections.at(i).contains("restore showpage\n"));
    }

    const testsupport::GhostscriptBoxes boxes = testsupport::boundingBoxesWithGhostscript(path);
    EXPECT_TRUE(boxes.run.accepted()) << boxes.run.output.toStdString();
    ASSERT_EQ(boxes.boxes.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const QSizeF size = formats.at(i).getSize();
        SCOPED_TRACE(i);
        // The frame's outer edge, 18 points in from each side.
        EXPECT_NEAR(boxes.boxes.at(i).left(), 18, 1);
        // bottom() of a QRectF is its larger y: 792 - 18 = 774 for the first page.
        EXPECT_NEAR(boxes.boxes.at(i).bottom(), size.height() - 18, 1);
        EXPECT_TRUE(QRectF(QPointF(0, 0), size).contains(boxes.boxes.at(i)));
    }
    const testsupport::GhostscriptRun run = expectRendersAsOurs(path, book, QStringLiteral("sizes"));
    ASSERT_EQ(run.pages.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(run.pages.at(i).size(), formats.at(i).getSize().toSize());
}

// The level is one value for the whole file: in the second case a single gradient page raises it
// to 3 although the plain page before it needs 2.
TEST(PsDocument, TheLanguageLevelFollowsWhatTheVectorPagesUse)
{
    struct Case {
        const char *name;
        QList<PaintingPrintable::Painting> pages;
        const char *level;
    };
    const QList<Case> cases = {{"plain", {paintFrame}, "2"},
                               {"gradient", {paintFrame, paintGradient}, "3"},
                               // A raster of the page needs nothing of level 3.
                               {"translucent", {paintTranslucent}, "2"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = testFilePath(QString::fromLatin1(c.name) + QStringLiteral(".ps"));
        const PrintBook book = bookOf(c.pages);
        ASSERT_TRUE(PrintJob::writePostScript(path, book));
        EXPECT_EQ(headerValue(readFile(path), "%%LanguageLevel"), c.level);
        expectRendersAsOurs(path, book, QString::fromLatin1(c.name));
    }
}

// Three refusals are tried: a folder that does not exist, a page of zero size and a book without
// pages. The known content "earlier" shows that the last two leave the target untouched.
TEST(PsDocument, AFailedWriteLeavesNoFileOrThePreviousOneAndSaysWhy)
{
    LogCapture log;
    const QString missing = testFilePath(QStringLiteral("missing/folder/out.ps"));
    EXPECT_FALSE(PrintJob::writePostScript(missing, bookOf({paintFrame})));
    EXPECT_FALSE(QFile::exists(missing));
    ASSERT_FALSE(log.lines().isEmpty());
    EXPECT_TRUE(log.lines().last().contains(missing)) << log.lines().last().toStdString();

    const QString existing = testFilePath(QStringLiteral("existing.ps"));
    writeFile(existing, "earlier");
    PrintBook sizeless;
    sizeless.append(std::make_shared<PaintingPrintable>(paintFrame), pageFormat(0, 0));
    QString error;
    EXPECT_FALSE(PrintJob::writePostScript(existing, sizeless, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readFile(existing), "earlier");
    EXPECT_FALSE(PrintJob::writePostScript(existing, PrintBook()));
    EXPECT_EQ(readFile(existing), "earlier");
}

// Parentheses and backslashes have a meaning inside a PostScript string and so gain a backslash; é
// becomes its two UTF-8 bytes C3 A9, written in octal as \303\251.
TEST(PsDocument, CommentTextsAreEscapedSevenBitStrings)
{
    const PrintBook book = bookOf({paintFrame});
    const QString path = testFilePath(QStringLiteral("odd (name) \\ é.ps"));
    ASSERT_TRUE(PrintJob::writePostScript(path, book));
    const QByteArray file = readFile(path);
    EXPECT_EQ(headerValue(file, "%%Title"), "(odd \\(name\\) \\\\ \\303\\251.ps)");
    // Covers the whole file, not just the title. Bytes from 0x80 up fail whether char is signed
    // (negative, so below 0x20) or unsigned (above 0x7F).
    for (const char c : file)
        ASSERT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F)) << int(c);
    expectRendersAsOurs(path, book, QStringLiteral("odd"));
}
