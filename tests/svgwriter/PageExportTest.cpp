// Single pages exported by the extension of their file, checked with
// ImageMagick's identify where it says what a viewer will make of them.
#include "SvgFileTestSupport.h"
#include "SvgWriterSupport.h"

#include "export/GifWriter.h"
#include "export/SvgSaveThread.h"
#include "export/SvgWriter.h"
#include "filter/WarningCounter.h"
#include "fileIO/DocumentArchiveIO.h"
#include "support/ArchiveStateScope.h"
#include "support/FileBytes.h"
#include "support/RecordingStatusSink.h"
#include "support/SvgOracles.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace svgwriter;

namespace {

// The width and the height differ so that swapped axes would show in the size of an image.
constexpr int kWidth = 200;
constexpr int kHeight = 100;

// A page without a colour of its own: a red box in its middle, its corners
// empty.
SlideModelPtr boxPage()
{
    // The box covers 60 to 140 across and 30 to 70 down. The middle of the page at 100,50 is
    // therefore red, and the corners the tests look at stay clear of it.
    SlideModelPtr page = pageOf(QSize(kWidth, kHeight), {rectangle(60, 30, 80, 40, QColor(220, 0, 0))});
    // An invalid colour stands for no background, so the empty parts show whether a format keeps
    // transparency or is laid on white.
    page->setBackgroundColor(QColor());
    return page;
}

// What "identify -format format" says of the file; none without ImageMagick.
std::optional<QString> identified(const QString &file, const QString &format)
{
    // There are two kinds of failure: no value if the program is not installed, which lets a test
    // skip, and a null string if it ran badly, which fails the comparisons.
    const QString identify = QStandardPaths::findExecutable(QStringLiteral("identify"));
    if (identify.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(identify, {QStringLiteral("-format"), format, file});
    // This is also false if the process could not start or needs more than 30 seconds.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The JPEG's frame header: whether it is baseline, and its component count
// (0 without a frame header).
struct JpegFrame
{
    // The defaults are the answer for data in which no frame header is found, so such a file fails
    // both checks of the test.
    bool baseline = false;
    int components = 0;
};

// The walk starts at 2, after the two bytes of the start marker. The loop condition keeps at + 9,
// the furthest byte read, inside the data, so a truncated file ends the search instead of being
// read past its end.
JpegFrame jpegFrame(const QByteArray &bytes)
{
    // Markers after the start of image, each with its length, up to the
    // frame header.
    for (qsizetype at = 2; at + 9 < bytes.size();) {
        if (quint8(bytes[at]) != 0xFF)
            return {};
        const quint8 marker = quint8(bytes[at + 1]);
        const int length = (quint8(bytes[at + 2]) << 8) | quint8(bytes[at + 3]);
        // The markers C0 to CF begin a frame except for C4, C8 and CC, which are the Huffman
        // tables, a reserved code and the arithmetic coding table. Only C0 is baseline. The
        // component count is at + 9: two bytes of marker, two of length, one of precision and two
        // each of height and width come before it.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return {marker == 0xC0, quint8(bytes[at + 9])};
        // The length includes its own two bytes but not the marker. A segment of length 16 that
        // starts at 2 is followed by the next one at 20.
        at += 2 + length;
    }
    return {};
}

} // namespace

TEST(PageExportTest, TheExtensionChoosesTheImageWriter)
{
    QTemporaryDir dir;
    const SlideModelPtr page = boxPage();
    // Files that cannot be told by their name are not written.
    for (const char *name : {"page.", "page", ".png", "page.svgx", "my.png/page"}) {
        // The names cover an empty extension, none at all, an extension without a name before it,
        // an unknown one, and a dot that belongs to the folder and not to the file.
        const QString file = dir.filePath(QString::fromLatin1(name));
        EXPECT_FALSE(SvgWriter::exportPage(page, file, 1.0f, 1.0f)) << name;
        EXPECT_FALSE(QFileInfo(file).isFile()) << name;
    }
    EXPECT_FALSE(SvgWriter::exportPage(nullptr, dir.filePath(QStringLiteral("page.png")), 1.0f, 1.0f));

    // The cases mix upper and lower case and both spellings of JPEG and TIFF, since the choice
    // must not depend on them.
    const struct
    {
        const char *name;
        const char *format;
    } cases[] = {{"page.PNG", "png"}, {"page.png", "png"}, {"page.Jpeg", "jpeg"}, {"page.jpg", "jpeg"},
                 {"page.bmp", "bmp"}, {"page.tif", "tiff"},  {"page.TIFF", "tiff"}, {"page.gif", "gif"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dir.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(SvgWriter::exportPage(page, file, 0.5f, 0.25f));
        QImageReader reader(file);
        // The reader must judge by the bytes; going by the extension it could agree with the name
        // whatever was written.
        reader.setDecideFormatFromContent(true);
        EXPECT_EQ(reader.format(), QByteArray(c.format));
        // The scales are taken each along its own axis.
        EXPECT_EQ(reader.size(), QSize(kWidth / 2, kHeight / 4));
    }
}

TEST(PageExportTest, ImagesKeepWhatTheirFormatCanHold)
{
    // The JPEG quality set below is static and not tied to this page, so the scope has to be open
    // before it is changed.
    const testsupport::ArchiveStateScope archive;
    QTemporaryDir dir;
    const SlideModelPtr page = boxPage();
    const QPoint corner(1, 1);
    const QPoint middle(kWidth / 2, kHeight / 2);

    // JPEG: baseline, three channels, at the shared quality, on white.
    DocumentArchiveIO::setJpegQuality(60);
    const QString jpeg = dir.filePath(QStringLiteral("page.jpg"));
    ASSERT_TRUE(SvgWriter::exportPage(page, jpeg, 1.0f, 1.0f));
    const JpegFrame frame = jpegFrame(readFile(jpeg));
    EXPECT_TRUE(frame.baseline);
    EXPECT_EQ(frame.components, 3);
    const QImage jpegImage(jpeg);
    // JPEG is lossy, so its pixels are checked against limits, while the BMP and TIFF pixels below
    // have to match exactly.
    EXPECT_GT(qGray(jpegImage.pixel(corner)), 245);
    EXPECT_GT(qRed(jpegImage.pixel(middle)), 180);
    EXPECT_LT(qGreen(jpegImage.pixel(middle)), 60);

    // BMP: 24 bits, on white.
    const QString bmp = dir.filePath(QStringLiteral("page.bmp"));
    ASSERT_TRUE(SvgWriter::exportPage(page, bmp, 1.0f, 1.0f));
    const QImage bmpImage(bmp);
    EXPECT_FALSE(bmpImage.hasAlphaChannel());
    EXPECT_EQ(bmpImage.pixel(corner), qRgb(255, 255, 255));
    EXPECT_EQ(bmpImage.pixel(middle), qRgb(220, 0, 0));

    // TIFF: with its alpha, the empty page transparent.
    const QString tiff = dir.filePath(QStringLiteral("page.tif"));
    ASSERT_TRUE(SvgWriter::exportPage(page, tiff, 1.0f, 1.0f));
    const QImage tiffImage(tiff);
    // Without an alpha channel each pixel would read as opaque, so the checks of the corners only
    // make sense after this one.
    ASSERT_TRUE(tiffImage.hasAlphaChannel());
    for (const QPoint at : {QPoint(0, 0), QPoint(kWidth - 1, 0), QPoint(0, kHeight - 1), QPoint(kWidth - 1, kHeight - 1)})
        EXPECT_EQ(qAlpha(tiffImage.pixel(at)), 0) << at.x() << "," << at.y();
    EXPECT_EQ(tiffImage.pixel(middle), qRgba(220, 0, 0, 255));

    const std::optional<QString> jpegFacts = identified(jpeg, QStringLiteral("%m %[channels] %Q"));
    // The checks with Qt have all run by now; a missing ImageMagick skips only the second opinion.
    if (!jpegFacts)
        GTEST_SKIP() << "ImageMagick is not installed";
    const QStringList facts = jpegFacts->split(u' ');
    ASSERT_EQ(facts.size(), 3) << jpegFacts->toStdString();
    EXPECT_EQ(facts[0], QStringLiteral("JPEG"));
    // The name has to begin with "srgb" but not with "srgba", which would mean a fourth channel.
    EXPECT_TRUE(facts[1].startsWith(QStringLiteral("srgb")) && !facts[1].startsWith(QStringLiteral("srgba")))
        << facts[1].toStdString();
    // A JPEG does not store its quality. ImageMagick estimates it from the quantization tables,
    // hence the tolerance of 2.
    EXPECT_NEAR(facts[2].toInt(), 60, 2);
    EXPECT_EQ(identified(bmp, QStringLiteral("%m %[bit-depth] %[channels]")), QStringLiteral("BMP3 8 srgb"));
    // The value can be dereferenced because the first call has already shown that the program is
    // installed.
    EXPECT_EQ(identified(tiff, QStringLiteral("%m %[channels] %[opaque]"))->toLower(), QStringLiteral("tiff srgba false"));
}

TEST(PageExportTest, GifIsTheGifWritersPageWithTheAntialiasingOfThePage)
{
    QTemporaryDir dir;
    for (const bool antialiased : {true, false}) {
        SCOPED_TRACE(antialiased);
        // A curved outline has partly covered pixels at its edge, so the two settings can give
        // different images; the edges of a rectangle on whole pixels would not show it.
        SlideModelPtr page = pageOf(QSize(kWidth, kHeight), {ellipse(100, 50, 60, 30, QColor(0, 90, 200))});
        page->setAntialiased(antialiased);
        const QString exported = dir.filePath(QStringLiteral("page.gif"));
        ASSERT_TRUE(SvgWriter::exportPage(page, exported, 0.75f, 0.5f));
        const QString direct = dir.filePath(QStringLiteral("direct.gif"));
        // Two things are turned round here against exportPage: the flag asks for no antialiasing,
        // and the two scales come in the opposite order, 0.5 before 0.75.
        GifWriter(false).writePage(!antialiased, 0.5f, 0.75f, direct, *page);
        EXPECT_EQ(readFile(exported), readFile(direct));
    }
}

TEST(PageExportTest, SvgPagesAreWrittenOnAThreadOfTheirOwn)
{
    const testsupport::ArchiveStateScope archive;
    const testsupport::StatusSinkScope messages;
    QTemporaryDir dir;
    DocumentArchiveIO::setDocumentFolder(dir.path());
    const SlideModelPtr page = boxPage();
    for (const char *name : {"page.SVG", "page.svgz"}) {
        const QString file = dir.filePath(QString::fromLatin1(name));
        // A true result does not yet mean that the file is complete, since the writing goes on in
        // another thread.
        EXPECT_TRUE(SvgWriter::exportPage(page, file, 1.0f, 1.0f)) << name;
    }
    // The files and the messages may only be read after this wait; before it the threads can still
    // be at work.
    ASSERT_TRUE(SvgSaveThread::waitForDetached(60000));
    const QString svg = dir.filePath(QStringLiteral("page.SVG"));
    const QString svgz = dir.filePath(QStringLiteral("page.svgz"));
    EXPECT_TRUE(messages.messages().contains(QStringLiteral("File successfully created in ") + svg));
    EXPECT_TRUE(messages.messages().contains(QStringLiteral("File successfully created in ") + svgz));
    // The page as a presentation of its own.
    const QString direct = dir.filePath(QStringLiteral("direct.svg"));
    ASSERT_TRUE(SvgWriter::writeSvgFile(direct, page));
    const qsizetype rectangles = elementsNamed(QString::fromUtf8(readFile(direct)), QStringLiteral("rect")).size();
    // With no rectangles in the reference the comparisons below would also hold for empty files.
    ASSERT_GT(rectangles, 0);
    EXPECT_EQ(elementsNamed(QString::fromUtf8(readFile(svg)), QStringLiteral("rect")).size(), rectangles);
    const std::optional<QByteArray> inflated = gunzipped(svgz);
    if (!inflated)
        GTEST_SKIP() << "gzip is not installed";
    EXPECT_EQ(elementsNamed(QString::fromUtf8(*inflated), QStringLiteral("rect")).size(), rectangles);
}

TEST(PageExportTest, FailuresLeaveTheEarlierImage)
{
    QTemporaryDir dir;
    const SlideModelPtr page = boxPage();
    // The text file is used as if it were a folder in the paths below, such as "x.txt/page.png",
    // so no file can be created there.
    writeFile(dir.filePath(QStringLiteral("x.txt")), QByteArrayLiteral("text"));
    for (const char *name : {"page.png", "page.jpg", "page.bmp", "page.tif", "page.gif"}) {
        SCOPED_TRACE(name);
        const QString file = dir.filePath(QString::fromLatin1(name));
        const QByteArray earlier = QByteArrayLiteral("the earlier image");
        // The target exists before the export, which shows that a failed export neither empties
        // nor removes it.
        writeFile(file, earlier);
        // The GIF writer has a device of its own.
        if (QLatin1String(name) != QLatin1String("page.gif")) {
            // The refusal lasts only for this block, so that the files written for the next name
            // are not affected.
            const RefusingOutputScope refusing(512);
            EXPECT_FALSE(SvgWriter::exportPage(page, file, 1.0f, 1.0f));
        }
        EXPECT_EQ(readFile(file), earlier);
        EXPECT_FALSE(SvgWriter::exportPage(page, dir.filePath(QStringLiteral("x.txt/") + QLatin1String(name)), 1.0f,
                                           1.0f));
    }
    // A JPEG that could not be written says so as an I/O error, whether
    // the file could not be made or refused bytes.
    const WarningCounter warnings;
    EXPECT_FALSE(SvgWriter::exportPage(page, dir.filePath(QStringLiteral("x.txt/page.jpg")), 1.0f, 1.0f));
    {
        const RefusingOutputScope refusing(512);
        EXPECT_FALSE(SvgWriter::exportPage(page, dir.filePath(QStringLiteral("page.jpg")), 1.0f, 1.0f));
    }
    // The failed exports of the loop came before the counter was created. The two entries expected
    // here belong to the two exports just above and stand in their order: first the path that
    // cannot be created, then the refused bytes.
    const QStringList ioErrors = WarningCounter::messages().filter(QRegularExpression(QStringLiteral("^IO Error: ")));
    ASSERT_EQ(ioErrors.size(), 2) << WarningCounter::messages().join(u'\n').toStdString();
    EXPECT_TRUE(ioErrors[0].contains(QStringLiteral("Not a directory"))) << ioErrors[0].toStdString();
    EXPECT_TRUE(ioErrors[1].contains(QStringLiteral("No space left on device"))) << ioErrors[1].toStdString();
}
