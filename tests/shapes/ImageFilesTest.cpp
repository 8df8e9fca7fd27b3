// Temporary PNG files, temporary copies, the map of image files and the
// placeholder image.
#include "util/GraphicUtilities.h"
#include "util/PrivateTempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each call makes a separate object. The image file map tells images apart by handle and not by
// pixels, so two handles on equal images count as different.
std::shared_ptr<const QImage> handle(const QImage &image)
{
    return std::make_shared<const QImage>(image);
}

QImage sample(QImage::Format format)
{
    QImage image(6, 4, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        // The 24 pixels get distinct colours, with red up to 200 and green up to 180, both within
        // a byte. The first column is half transparent, so a lost alpha channel would show.
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(40 * x, 60 * y, 200, x == 0 ? 128 : 255));
    }
    // Threshold dithering takes the closest palette colour for each pixel instead of spreading the
    // error to its neighbours.
    return format == QImage::Format_Indexed8 ? image.convertToFormat(format, Qt::ThresholdDither)
                                             : image.convertToFormat(format);
}

// Colour type and bit depth from a PNG's header.
struct PngHeader {
    // -1 stands for a file that is unreadable or not a PNG. No expected value in the tests equals
    // it, so such a file fails the comparison.
    int colourType = -1;
    int bitDepth = -1;
};

PngHeader pngHeader(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A PNG starts with an 8-byte signature, a 4-byte length and "IHDR" at offset 12. Width and
    // height fill bytes 16 to 23, then come the bit depth at 24 and the colour type at 25, so 26
    // bytes are enough.
    const QByteArray head = file.read(26);
    if (head.size() < 26 || !head.startsWith("\x89PNG\r\n\x1a\n") || head.mid(12, 4) != "IHDR")
        return {};
    // The cast to unsigned char keeps byte values above 127 from turning negative where char is
    // signed.
    return {static_cast<unsigned char>(head[25]), static_cast<unsigned char>(head[24])};
}

// An unreadable file gives the same empty array as an empty one, so callers compare the result
// with bytes known not to be empty.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Collects the warnings issued while it lives.
class WarningCatcher
{
public:
    // Clears the list first, so that messages from an earlier catcher do not count. All catchers
    // share this one list, so just one should live at a time.
    WarningCatcher() { s_messages.clear(); m_previous = qInstallMessageHandler(&WarningCatcher::handle); }
    // Puts back the handler that was active before, so later tests log as usual.
    ~WarningCatcher() { qInstallMessageHandler(m_previous); }
    static const QStringList &messages() { return s_messages; }

private:
    // Static because qInstallMessageHandler takes a plain function pointer, which is also why the
    // messages are static. Other message types are dropped while the catcher lives and are not
    // passed on to the previous handler.
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (type == QtWarningMsg)
            s_messages << message;
    }
    static inline QStringList s_messages;
    QtMessageHandler m_previous = nullptr;
};

} // namespace

TEST(PrivateTempDir, IsOneFolderOnlyTheUserMayEnter)
{
    const QString dir = PrivateTempDir::path();
    ASSERT_FALSE(dir.isEmpty());
    // Repeated calls must agree, since the tests below compare the folder of each created file
    // with a later call's result.
    EXPECT_EQ(PrivateTempDir::path(), dir);
    const QFileInfo info(dir);
    EXPECT_TRUE(info.isDir());
    // Masks out the six group and other bits and requires all of them to be clear. The owner needs
    // the execute bit as well, because that is what allows entering a directory.
    EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                    | QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());
    EXPECT_EQ(info.permissions() & QFile::ExeOwner, QFile::ExeOwner);
}

// Formats that PNG cannot hold directly are expected in the nearest wider form: RGB16 as 8-bit
// RGB, Alpha8 as RGBA and 32-bit float as 16 bits per channel. Mono keeps its single bit with a
// palette.
TEST(WriteTempPngFile, ColourTypeFollowsTheImageFormat)
{
    const struct {
        QImage::Format format;
        int colourType; // 0 grey, 2 RGB, 3 palette, 6 RGBA
        int bitDepth;
    } cases[] = {
        {QImage::Format_Indexed8, 3, 8}, {QImage::Format_Mono, 3, 1},    {QImage::Format_Grayscale8, 0, 8},
        {QImage::Format_Grayscale16, 0, 16}, {QImage::Format_ARGB32, 6, 8}, {QImage::Format_ARGB32_Premultiplied, 6, 8},
        {QImage::Format_RGB32, 2, 8},    {QImage::Format_RGB888, 2, 8},  {QImage::Format_RGB16, 2, 8},
        {QImage::Format_RGBA8888, 6, 8}, {QImage::Format_Alpha8, 6, 8},  {QImage::Format_RGBA64, 6, 16},
        {QImage::Format_RGBA32FPx4, 6, 16},
    };
    for (const auto &c : cases) {
        const auto image = handle(sample(c.format));
        const QString path = GraphicUtilities::writeTempPngFile(image);
        ASSERT_FALSE(path.isEmpty()) << c.format;
        const PngHeader header = pngHeader(path);
        EXPECT_EQ(header.colourType, c.colourType) << c.format;
        EXPECT_EQ(header.bitDepth, c.bitDepth) << c.format;
        const QImage back(path);
        ASSERT_FALSE(back.isNull()) << c.format;
        EXPECT_EQ(back.size(), image->size());
        // Pixels are compared for these two formats alone; the others are checked by header and
        // size. Both sides are converted to ARGB32 first, because the format read back may differ
        // from the one written.
        if (c.format == QImage::Format_ARGB32 || c.format == QImage::Format_Indexed8) {
            EXPECT_EQ(back.convertToFormat(QImage::Format_ARGB32), image->convertToFormat(QImage::Format_ARGB32))
                << c.format;
        }
    }
}

TEST(WriteTempPngFile, MakesANewFileInThePrivateFolderEveryCall)
{
    const auto image = handle(sample(QImage::Format_ARGB32));
    // Writing the same image twice must give two files, not reuse the first. The map then links
    // the image to the second file and no longer knows the first.
    const QString first = GraphicUtilities::writeTempPngFile(image);
    const QString second = GraphicUtilities::writeTempPngFile(image);
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    EXPECT_NE(first, second);
    for (const QString &path : {first, second}) {
        const QFileInfo info(path);
        EXPECT_EQ(info.absolutePath(), QDir::cleanPath(PrivateTempDir::path()));
        EXPECT_TRUE(info.fileName().startsWith(QLatin1String("Img"))) << path.toStdString();
        EXPECT_TRUE(info.fileName().endsWith(QLatin1String(".png"))) << path.toStdString();
    }
    // An image lies in one file: the one written last.
    EXPECT_TRUE(GraphicUtilities::isImageFile(image, second));
    EXPECT_FALSE(GraphicUtilities::hasImageFile(first));
}

// Covers both kinds of nothing: a null handle, and a valid handle to an image without pixels.
TEST(WriteTempPngFile, NothingForANullImage)
{
    EXPECT_TRUE(GraphicUtilities::writeTempPngFile(nullptr).isEmpty());
    EXPECT_TRUE(GraphicUtilities::writeTempPngFile(handle(QImage())).isEmpty());
}

TEST(WritePngFile, WritesTheFileAndKeepsTheImageFirstEnteredForThePath)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("out.png"));
    const auto first = handle(sample(QImage::Format_Grayscale8));
    const auto second = handle(sample(QImage::Format_ARGB32));
    ASSERT_TRUE(GraphicUtilities::writePngFile(path, first));
    EXPECT_EQ(pngHeader(path).colourType, 0);
    // The second write replaces the bytes on disk, as the colour type going from 0 to 6 shows, but
    // the map entry stays with the first image. That holds while its handle is alive; a later test
    // covers the case where it has gone.
    ASSERT_TRUE(GraphicUtilities::writePngFile(path, second));
    EXPECT_EQ(pngHeader(path).colourType, 6);
    EXPECT_TRUE(GraphicUtilities::isImageFile(first, path));
    EXPECT_FALSE(GraphicUtilities::isImageFile(second, path));

    // A missing parent folder is not created; the write reports failure.
    EXPECT_FALSE(GraphicUtilities::writePngFile(dir.filePath(QStringLiteral("missing/out.png")), first));
    EXPECT_FALSE(GraphicUtilities::writePngFile(path, nullptr));
}

// Nothing is written to disk here: the map works on path text alone. Relative paths are resolved
// against the current directory and "." and ".." are removed, so "map-test/sub/../a.png" and
// "map-test/./a.png" name one entry.
TEST(ImageFileMap, RemembersRenamesAndForgetsByCleanedAbsolutePath)
{
    auto image = handle(sample(QImage::Format_RGB32));
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("map-test/a.png"));
    GraphicUtilities::rememberImageFile(image, QStringLiteral("map-test/sub/../a.png"));
    EXPECT_TRUE(GraphicUtilities::isImageFile(image, path));
    EXPECT_TRUE(GraphicUtilities::hasImageFile(QStringLiteral("map-test/./a.png")));
    EXPECT_FALSE(GraphicUtilities::isImageFile(handle(*image), path)); // an equal image is another image
    EXPECT_FALSE(GraphicUtilities::isImageFile(nullptr, path));

    // The image moves to the new name in one step, and the old path no longer has an entry.
    GraphicUtilities::renameImageFile(path, QStringLiteral("map-test/b.png"));
    EXPECT_FALSE(GraphicUtilities::hasImageFile(path));
    EXPECT_TRUE(GraphicUtilities::isImageFile(image, QStringLiteral("map-test/b.png")));

    GraphicUtilities::forgetImageFile(QStringLiteral("map-test/b.png"));
    EXPECT_FALSE(GraphicUtilities::isImageFile(image, QStringLiteral("map-test/b.png")));
}

TEST(ImageFileMap, AnImageDropsOutWhenItsLastHandleGoes)
{
    auto image = handle(sample(QImage::Format_RGB32));
    // A second handle to the same object. The entry must outlast the first reset and vanish with
    // the second, so the map itself may not keep the image alive.
    std::shared_ptr<const QImage> other = image;
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("map-test/held.png"));
    GraphicUtilities::rememberImageFile(image, path);
    image.reset();
    EXPECT_TRUE(GraphicUtilities::hasImageFile(path));
    other.reset();
    EXPECT_FALSE(GraphicUtilities::hasImageFile(path));

    // A written file whose image has gone takes the next image written to it.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("x.png"));
    auto gone = handle(sample(QImage::Format_RGB32));
    ASSERT_TRUE(GraphicUtilities::writePngFile(file, gone));
    // With no handle left the path is free again, so "next" is entered, unlike the second image in
    // the WritePngFile test, whose predecessor was still held.
    gone.reset();
    const auto next = handle(sample(QImage::Format_RGB32));
    ASSERT_TRUE(GraphicUtilities::writePngFile(file, next));
    EXPECT_TRUE(GraphicUtilities::isImageFile(next, file));
}

TEST(GetTempCopy, CopiesTheBytesOnceIntoThePrivateFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString source = dir.filePath(QStringLiteral("source.bin"));
    QByteArray bytes;
    // Since 7 is odd, i * 7 runs through all 256 byte values, including zero and line ends, so a
    // copy that stops at a zero or translates text would be noticed.
    for (int i = 0; i < 200000; ++i)
        bytes.append(static_cast<char>(i * 7));
    {
        // The scope closes the file, which flushes the buffered bytes before the copy is made.
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    const QString copy = GraphicUtilities::getTempCopy(source);
    ASSERT_FALSE(copy.isEmpty());
    EXPECT_NE(QFileInfo(copy).absoluteFilePath(), QFileInfo(source).absoluteFilePath());
    EXPECT_EQ(contents(copy), bytes);
    const QFileInfo info(copy);
    EXPECT_EQ(info.absolutePath(), QDir::cleanPath(PrivateTempDir::path()));
    EXPECT_TRUE(info.fileName().startsWith(QLatin1String("Tmp")));
    EXPECT_TRUE(info.fileName().endsWith(QLatin1String(".tmp")));

    // A second request returns the existing copy, also when the path is spelled with "/./", so the
    // lookup goes by the cleaned path.
    EXPECT_EQ(GraphicUtilities::getTempCopy(source), copy);
    EXPECT_EQ(GraphicUtilities::getTempCopy(dir.path() + QStringLiteral("/./source.bin")), copy);

    // A copy that has gone is made again.
    ASSERT_TRUE(QFile::remove(copy));
    const QString again = GraphicUtilities::getTempCopy(source);
    ASSERT_FALSE(again.isEmpty());
    EXPECT_EQ(contents(again), bytes);
}

TEST(GetTempCopy, NothingAndAWarningForAFileThatCannotBeRead)
{
    QTemporaryDir dir;
    const struct {
        const char *name;
        QString path;
    } cases[] = {
        {"missing", dir.filePath(QStringLiteral("missing.bin"))},
        {"folder", dir.path()},
        {"empty", QString()},
    };
    for (const auto &c : cases) {
        // Created anew in each round, so a warning from one case cannot satisfy the check of the
        // next.
        WarningCatcher catcher;
        EXPECT_TRUE(GraphicUtilities::getTempCopy(c.path).isEmpty()) << c.name;
        EXPECT_FALSE(WarningCatcher::messages().isEmpty()) << c.name;
    }
}

TEST(BrokenLinkImage, IsLoadedOnce)
{
    const QImage &image = GraphicUtilities::getBrokenLinkImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(32, 32));
    // Compares addresses, not pixels: each call must return a reference to the same object.
    EXPECT_EQ(&GraphicUtilities::getBrokenLinkImage(), &image);
}
