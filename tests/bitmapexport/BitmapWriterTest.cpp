/*
 * Exports a red ellipse through BitmapWriter into a temporary directory and has independent
 * readers judge the files: ImageMagick for the bitmaps, Ghostscript for PostScript, and raw bytes
 * for header details. Both programs therefore have to be installed where the tests run. JPEG
 * export asks for a quality, so the tests script the answer before each write. Refused exports are
 * covered too, down to the earlier file staying as it was.
 */
#include "FileBytes.h"
#include "Ghostscript.h"
#include "ImageCompare.h"
#include "ImageMagick.h"
#include "ScriptedPrompter.h"

#include "gui/BitmapWriter.h"
#include "page/PrintService.h"
#include "paint/ColorPaintAgent.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XShape.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <optional>

namespace {

// The outline is switched off, so the shape covers just its w by h box and pixels outside the
// curve show only the background.
std::shared_ptr<XShape> redEllipse(double w, double h)
{
    auto shape = std::make_shared<XShape>();
    shape->setShape(ShapeBuilder::ellipse(0, 0, w, h));
    shape->setFillPaint(std::make_shared<ColorPaintAgent>(QColor(Qt::red)));
    shape->setStrokePaint(nullptr);
    return shape;
}

// One pixel wider and higher than the 40 by 20 ellipse. The centre is thus pixel (20, 10), and the
// corners, such as (40, 20), lie outside the curve.
const QRect ELLIPSE_BOUNDS(0, 0, 41, 21);

// Leaves room for lossy coding: (250, 10, 10) counts as red, but a pixel that is not fully opaque
// does not.
bool isRed(QRgb pixel)
{
    return qAlpha(pixel) == 255 && qRed(pixel) > 240 && qGreen(pixel) < 16 && qBlue(pixel) < 16;
}
bool isWhite(QRgb pixel)
{
    // JPEG's losses leave a few units off.
    return qAlpha(pixel) == 255 && qRed(pixel) > 230 && qGreen(pixel) > 230 && qBlue(pixel) > 230;
}

class BitmapWriterTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return dir.filePath(name); }
    QStringList written() const { return QDir(dir.path()).entryList(QDir::Files); }

    // Each test gets its own empty directory, which is deleted with the fixture, so file names may
    // repeat from test to test.
    QTemporaryDir dir;
    PrompterRestorer restorer;
    std::shared_ptr<ScriptedPrompter::Log> log = ScriptedPrompter::installWith({});
};

// The type is taken from the name's extension regardless of case. A name with no extension, with
// nothing after the dot or with nothing before it is refused, and so is gif, which this writer
// does not handle. A refused name must not leave a file behind either.
TEST_F(BitmapWriterTest, TheExtensionChoosesTheTypeAndOtherNamesWriteNothing)
{
    struct Case {
        const char *name;
        const char *magickFormat; // null: nothing is written
    };
    const Case cases[] = {
        {"a.PNG", "PNG"}, {"a.jpeg", "JPEG"}, {"b.jpg", "JPEG"}, {"a.tif", "TIFF"}, {"b.tiff", "TIFF"},
        {"a.bmp", "BMP"}, {"a.ps", nullptr}, {"a.", nullptr},     {".png", nullptr}, {"a", nullptr},
        {"a.gif", nullptr},
    };
    for (const Case &c : cases) {
        const QString name = QString::fromLatin1(c.name);
        // PostScript is written but not viewed with ImageMagick, so its format is null in the
        // table and it needs this exception to count as expected.
        const bool isPostScript = name == QLatin1String("a.ps");
        const bool expected = c.magickFormat || isPostScript;
        // Set again for every name, so a JPEG prompt finds its answer whatever the earlier names
        // used up.
        log->textAnswers = {QStringLiteral("85")};
        EXPECT_EQ(BitmapWriter::writeElementImage(true, ELLIPSE_BOUNDS, path(name), redEllipse(40, 20)), expected)
            << c.name;
        EXPECT_EQ(QFileInfo::exists(path(name)), expected) << c.name;
        if (c.magickFormat) {
            const MagickView view = viewWithImageMagick(path(name));
            ASSERT_TRUE(view.read) << c.name;
            // Only the beginning is compared, because a BMP may be reported as BMP3.
            EXPECT_TRUE(view.format.startsWith(QLatin1String(c.magickFormat))) << c.name << " " << view.format.toStdString();
        }
        if (isPostScript) {
            EXPECT_TRUE(readFile(path(name)).startsWith("%!PS-Adobe"));
        }
    }
    // The dot here belongs to the directory, so the file has no extension.
    EXPECT_EQ(BitmapWriter::getExtension(QStringLiteral("dir.x/file")), std::nullopt);
    EXPECT_EQ(BitmapWriter::getExtension(QStringLiteral("dir/a.TiFf")), QStringLiteral("tiff"));
}

// PNG and TIFF keep an alpha channel, so the area around the ellipse is fully clear. BMP and JPEG
// have none here, so the same area must come out white and not, say, black.
TEST_F(BitmapWriterTest, EachFormatKeepsTheTransparencyOrWhiteOfItsKind)
{
    struct Case {
        const char *name;
        const char *format;
        const char *channels;
        bool transparentCorner;
    };
    const Case cases[] = {
        {"e.png", "PNG", "srgba", true},
        {"e.tif", "TIFF", "srgba", true},
        {"e.bmp", "BMP", "srgb", false},
        {"e.jpg", "JPEG", "srgb", false},
    };
    for (const Case &c : cases) {
        const QString file = path(QString::fromLatin1(c.name));
        log->textAnswers = {QStringLiteral("60")};
        ASSERT_TRUE(BitmapWriter::writeElementImage(true, ELLIPSE_BOUNDS, file, redEllipse(40, 20))) << c.name;
        const MagickView view = viewWithImageMagick(file);
        ASSERT_TRUE(view.read) << c.name;
        EXPECT_TRUE(view.format.startsWith(QLatin1String(c.format))) << c.name;
        EXPECT_TRUE(view.channels.startsWith(QLatin1String(c.channels))) << c.name << " " << view.channels.toStdString();
        // The image has the size of the bounds, 41 by 21, not that of the ellipse. This is
        // asserted first, as the pixel positions below rely on it.
        ASSERT_EQ(view.pixels.size(), QSize(41, 21)) << c.name;
        EXPECT_TRUE(isRed(view.pixels.pixel(20, 10))) << c.name;
        for (const QPoint corner : {QPoint(0, 0), QPoint(40, 0), QPoint(0, 20), QPoint(40, 20)}) {
            const QRgb pixel = view.pixels.pixel(corner);
            if (c.transparentCorner)
                EXPECT_EQ(qAlpha(pixel), 0) << c.name;
            else
                EXPECT_TRUE(isWhite(pixel)) << c.name << " " << std::hex << pixel;
        }
    }
    // The BMP is a 24-bit one with the 40-byte info header.
    const QByteArray bmp = readFile(path(QStringLiteral("e.bmp")));
    // The last field read is two bytes long at offset 28, so 30 bytes must be there.
    ASSERT_GE(bmp.size(), 30);
    // The file header takes 14 bytes, so the info header starts at offset 14 with its own size.
    // The bit count lies 14 bytes into it, at offset 28.
    EXPECT_EQ(qFromLittleEndian<quint32>(bmp.constData() + 14), 40u);
    EXPECT_EQ(qFromLittleEndian<quint16>(bmp.constData() + 28), 24);
    // The JPEG is baseline (a SOF0 marker, no progressive SOF2) at about
    // the quality answered.
    const QByteArray jpeg = readFile(path(QStringLiteral("e.jpg")));
    // Within the compressed data an FF byte is followed by a stuffed zero or a restart marker, so
    // the picture content cannot imitate these two markers.
    EXPECT_TRUE(jpeg.contains(QByteArray("\xFF\xC0", 2)));
    EXPECT_FALSE(jpeg.contains(QByteArray("\xFF\xC2", 2)));
    // ImageMagick estimates the quality from the file, so anything from 58 to 62 is accepted.
    EXPECT_NEAR(viewWithImageMagick(path(QStringLiteral("e.jpg"))).quality, 60, 2);
}

// With a background colour on the shape and false as the first argument, where the other tests
// pass true, every format comes out filled with blue, including those that can be transparent.
TEST_F(BitmapWriterTest, ABackgroundColourFillsEveryFormat)
{
    const QColor blue(0, 0, 255);
    for (const char *name : {"f.png", "f.tif", "f.bmp", "f.jpg"}) {
        auto shape = redEllipse(40, 20);
        shape->setBackgroundFill(blue);
        const QString file = path(QString::fromLatin1(name));
        log->textAnswers = {QStringLiteral("100")};
        ASSERT_TRUE(BitmapWriter::writeElementImage(false, ELLIPSE_BOUNDS, file, shape)) << name;
        const MagickView view = viewWithImageMagick(file);
        ASSERT_TRUE(view.read) << name;
        // Counted over the whole image, so a bad file gives one failure instead of up to 861, one
        // for each of its 41 by 21 pixels.
        int unfilled = 0;
        for (int y = 0; y < view.pixels.height(); ++y) {
            for (int x = 0; x < view.pixels.width(); ++x) {
                const QRgb pixel = view.pixels.pixel(x, y);
                // Red or blue (mixed at the edge), never white or clear.
                const bool filled = qAlpha(pixel) == 255 && qGreen(pixel) < 100 && qRed(pixel) + qBlue(pixel) > 150;
                // An edge pixel of (128, 0, 127) passes with a sum of 255. White fails on its
                // green part and a clear pixel on its alpha.
                unfilled += filled ? 0 : 1;
            }
        }
        EXPECT_EQ(unfilled, 0) << name;
        const QRgb corner = view.pixels.pixel(0, 0);
        EXPECT_EQ(qAlpha(corner), 255) << name;
        EXPECT_LT(qRed(corner), 16) << name;
        EXPECT_GT(qBlue(corner), 240) << name;
    }
}

// Whole numbers are limited to 1 to 100, so -5 gives 1 and 250 gives 100, and a number too long
// for 32 bits still ends at 100. Surrounding spaces are ignored. Cancelling, 6.5 and abc all give
// 85.
TEST_F(BitmapWriterTest, TheJpegQualityAnswerIsKeptWithinItsRange)
{
    const std::pair<std::optional<QString>, int> cases[] = {
        {QStringLiteral("0"), 1},   {QStringLiteral("250"), 100},           {QStringLiteral("abc"), 85},
        {std::nullopt, 85},         {QStringLiteral("60"), 60},             {QStringLiteral(" 70 "), 70},
        {QStringLiteral("-5"), 1},  {QStringLiteral("99999999999999"), 100}, {QStringLiteral("6.5"), 85},
    };
    for (const auto &[answer, quality] : cases) {
        log->textAnswers = {answer};
        log->dialogs.clear();
        log->records.clear();
        EXPECT_EQ(BitmapWriter::askJpegQuality(nullptr), quality) << answer.value_or(QStringLiteral("<cancel>")).toStdString();
    }
    // The loop empties the log at the start of each pass, so these entries belong to the last
    // answer.
    ASSERT_FALSE(log->records.isEmpty());
    EXPECT_EQ(log->records.last().title, QStringLiteral("Input desired JPEG image quality"));
    EXPECT_EQ(log->records.last().text, QStringLiteral("Desired image quality (1-100. Higher quality, larger file.):"));
    ASSERT_FALSE(log->dialogs.isEmpty());
    EXPECT_EQ(log->dialogs.last().second, QStringLiteral("85"));
}

// An export that cannot be done must return false before it touches the target. The file placed
// there beforehand has to come back byte for byte, PostScript included.
TEST_F(BitmapWriterTest, TooLargeOrUnwritableExportsFailAndKeepTheOldFile)
{
    const QByteArray old("an older file");
    for (const char *name : {"big.png", "big.tif", "big.bmp", "big.jpg", "big.ps"}) {
        const QString file = path(QString::fromLatin1(name));
        writeFile(file, old);
        log->textAnswers = {QStringLiteral("85")};
        EXPECT_FALSE(BitmapWriter::writeElementImage(true, QRect(0, 0, 100000, 100000), file,
                                                     redEllipse(100000, 100000)))
            << name;
        EXPECT_EQ(readFile(file), old) << name;
    }
    // Empty bounds and the widest rectangle give no image.
    EXPECT_EQ(BitmapWriter::imageSizeFor(QRect()), std::nullopt);
    // From INT_MIN to INT_MAX the width is 4294967296, which does not fit in an int. The size has
    // to be worked out in a way that notices this.
    EXPECT_EQ(BitmapWriter::imageSizeFor(QRect(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX))), std::nullopt);
    // The largest size accepted here is 8192 by 8192, or 67108864 pixels, and a single further row
    // is refused.
    EXPECT_EQ(BitmapWriter::imageSizeFor(QRect(0, 0, 8192, 8192)), QSize(8192, 8192));
    EXPECT_EQ(BitmapWriter::imageSizeFor(QRect(0, 0, 8192, 8193)), std::nullopt);

    // A path under a regular file cannot be written.
    const QString plain = path(QStringLiteral("plain"));
    writeFile(plain, old);
    for (const char *name : {"/x.png", "/x.bmp", "/x.ps"})
        EXPECT_FALSE(BitmapWriter::writeElementImage(true, ELLIPSE_BOUNDS, plain + QLatin1String(name),
                                                     redEllipse(40, 20)))
            << name;
    // The regular file that stood in the way of the directory must not have been replaced.
    EXPECT_EQ(readFile(plain), old);
}

// Qt paints the same ellipse on a blank sheet of the default paper size, and Ghostscript's page
// has to match it. PostScript counts y upwards from the bottom, so a missing flip or offset would
// put the ink elsewhere.
TEST_F(BitmapWriterTest, PostScriptShowsTheElementAtItsPlaceOnThePaper)
{
    const QString file = path(QStringLiteral("e.ps"));
    const auto shape = redEllipse(200, 100);
    ASSERT_TRUE(BitmapWriter::writePostScript(true, QRect(0, 0, 201, 101), file, shape));
    const testsupport::GhostscriptRun run = testsupport::renderWithGhostscript(file, path(QStringLiteral("e")));
    ASSERT_TRUE(run.accepted()) << run.output.toStdString();
    ASSERT_EQ(run.pages.size(), 1);

    const PageFormat paper = PrintService::current()->defaultPage();
    // One pixel per unit of the page format, with any fraction cut off. Ghostscript's page must
    // have the same size before the two are compared.
    QImage expected(QSize(int(paper.getWidth()), int(paper.getHeight())), QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        // The inner block ends the painter, so the drawing is complete before the image is read.
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        shape->paint(painter);
    }
    ASSERT_EQ(run.pages.first().size(), expected.size());
    // Not an exact match, since the two renderers smooth the curve's edge differently.
    EXPECT_GE(testsupport::inkIoU(run.pages.first(), expected), 0.97);
    // The ink is red where the ellipse is.
    EXPECT_TRUE(isRed(run.pages.first().pixel(100, 50) | 0xFF000000u));
}

} // namespace
