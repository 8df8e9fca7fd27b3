/*
 * Exercises the image registry, mostly with real files in temporary folders. The path runs from a
 * reference to a local path, from there to a decoded image behind a shared handle, and back from a
 * handle to its file; relocation and substitution offer another file or another image instead.
 * Small builders make PNG, GIF and JPEG bytes in memory, among them files that declare far more
 * than they contain. The registry and the cache budget are static state shared by the cases, so
 * those that load files use a fresh folder, and one lowers the budget for its own duration.
 */
#include "ImageTestSupport.h"

#include "util/CacheBudget.h"
#include "util/ImageDecoder.h"
#include "util/ImageRegistry.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageWriter>
#include <QUrl>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include <zlib.h>

using imagetest::savePng;
using imagetest::solid;
using imagetest::writeBytes;

namespace {

// A PNG signature and header chunk declaring the size, and nothing more.
QByteArray pngHeaderOnly(quint32 width, quint32 height)
{
    // Built from its type onwards because the checksum covers type and data but not the length,
    // which goes in front later.
    QByteArray chunk("IHDR");
    // Both sizes are written highest byte first, as PNG wants: 20000 is 0x4e20 and becomes 00 00
    // 4e 20.
    for (quint32 v : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8)
            chunk.append(char((v >> shift) & 0xff));
    }
    // The explicit count matters: without it the text would end at its first zero byte.
    chunk.append("\x08\x06\x00\x00\x00", 5); // 8-bit RGBA
    const uLong crc = crc32(0, reinterpret_cast<const Bytef *>(chunk.constData()), uInt(chunk.size()));
    QByteArray bytes("\x89PNG\r\n\x1a\n", 8);
    // The length counts the data alone, 4 + 4 + 5 = 13, without the four bytes of the type.
    bytes.append("\x00\x00\x00\x0d", 4);
    bytes.append(chunk);
    // A matching checksum keeps the header itself valid, so that the declared size is what a
    // decoder has to judge.
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char((crc >> shift) & 0xff));
    return bytes;
}

// A 1 x 1 GIF of frames frames, black then white alternately.
QByteArray gifOfFrames(int frames)
{
    QByteArray bytes("GIF89a");
    // The counts are needed here as well, since the pieces contain zero bytes.
    bytes.append("\x01\x00\x01\x00\x80\x00\x00", 7);     // 1 x 1, two-colour table
    bytes.append("\x00\x00\x00\xff\xff\xff", 6);          // black, white
    bytes.append("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19); // loop
    // Each frame adds 23 bytes to the 38 in front and the one at the end, so 1000 frames make only
    // 23039 bytes.
    for (int i = 0; i < frames; ++i) {
        bytes.append("\x21\xf9\x04\x00\x01\x00\x00\x00", 8); // 10 ms
        bytes.append("\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10);
        // Minimum code size 2; clear, colour index, end.
        bytes.append(i % 2 == 0 ? QByteArray("\x02\x02\x44\x01\x00", 5) : QByteArray("\x02\x02\x4c\x01\x00", 5));
    }
    bytes.append(';');
    return bytes;
}

QByteArray jpegBytes(int width, int height)
{
    QByteArray bytes;
    // Encodes into memory; the format has to be named, since a buffer has no file extension to
    // take it from.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    EXPECT_TRUE(writer.write(imagetest::stripes(width, height)));
    return bytes;
}

} // namespace

TEST(ImageRegistryTest, ReferencesNameLocalFilesOnly)
{
    // A relative reference is taken from the current folder, so the expected path can only be
    // worked out at run time.
    const QString here = QDir::cleanPath(QDir::currentPath());
    // An empty path means that the reference names no local file. The second row shows the
    // cleaning, where /x/./z/../y//a.png becomes /x/y/a.png, and the third the decoding of %20 in
    // a file: URL.
    struct Case
    {
        QString reference;
        QString path;
    } cases[] = {
        {QStringLiteral("/x/y/a.png"), QStringLiteral("/x/y/a.png")},
        {QStringLiteral("/x/./z/../y//a.png"), QStringLiteral("/x/y/a.png")},
        {QStringLiteral("file:///x/y/a%20b.png"), QStringLiteral("/x/y/a b.png")},
        {QStringLiteral("a.png"), here + QStringLiteral("/a.png")},
        {QStringLiteral("http://example.org/a.png"), QString()},
        {QStringLiteral("https://example.org/a.png"), QString()},
        {QStringLiteral("data:image/png;base64,AAAA"), QString()},
        {QStringLiteral("ftp://example.org/a.png"), QString()},
        {QStringLiteral(""), QString()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ImageRegistry::localPath(c.reference), c.path) << qPrintable(c.reference);

    EXPECT_EQ(ImageRegistry::bareName(QStringLiteral("C:\\pics\\a.png")), QStringLiteral("a.png"));
    EXPECT_EQ(ImageRegistry::bareName(QStringLiteral("/x/y/a.png")), QStringLiteral("a.png"));
    // Both kinds of slash separate, and the last one of either kind counts, also on a platform
    // where the backslash is an ordinary character.
    EXPECT_EQ(ImageRegistry::bareName(QStringLiteral("C:\\pics/sub\\b.png")), QStringLiteral("b.png"));
    EXPECT_EQ(ImageRegistry::bareName(QStringLiteral("x/pics\\c.png")), QStringLiteral("c.png"));
    EXPECT_EQ(ImageRegistry::bareName(QStringLiteral("plain.png")), QStringLiteral("plain.png"));
}

TEST(ImageRegistryTest, DecodesAFileOncePerPathAsPremultipliedArgb)
{
    QTemporaryDir dir;
    const QString path = savePng(dir, QStringLiteral("a.png"), solid(30, 20, QColor(255, 0, 0, 128)));
    // Handles compare by pointer, so equal handles mean one decoded image rather than two that
    // look alike.
    const ImageRegistry::ImageHandle first = ImageRegistry::load(path);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->size(), QSize(30, 20));
    EXPECT_EQ(first->format(), QImage::Format_ARGB32_Premultiplied);
    // Other spellings of the same path, and the file: URL, share the handle.
    EXPECT_EQ(ImageRegistry::load(dir.path() + QStringLiteral("/./sub/../a.png")), first);
    EXPECT_EQ(ImageRegistry::load(QUrl::fromLocalFile(path).toString()), first);
    EXPECT_TRUE(ImageRegistry::holds(path, first));
    EXPECT_EQ(ImageRegistry::lookup(path), first);
    EXPECT_EQ(ImageRegistry::fileOf(first), QDir::cleanPath(path));

    // Forgotten, the file is decoded again into a new handle.
    ImageRegistry::forget(path);
    // Nothing is found although first still holds the image, so forgetting goes further than being
    // dropped by the budget.
    EXPECT_EQ(ImageRegistry::lookup(path), nullptr);
    const ImageRegistry::ImageHandle second = ImageRegistry::load(path);
    ASSERT_TRUE(second);
    // first is still alive here, so the new image cannot happen to get the same address.
    EXPECT_NE(second, first);
}

TEST(ImageRegistryTest, AWrongExtensionStillLoads)
{
    QTemporaryDir dir;
    // JPEG content under a .png name: the bytes have to decide how the file is read, not the
    // extension.
    const QString jpeg = writeBytes(dir, QStringLiteral("photo.png"), jpegBytes(40, 30));
    const ImageRegistry::ImageHandle image = ImageRegistry::load(jpeg);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), QSize(40, 30));
}

TEST(ImageRegistryTest, RelocationFindsTheBareNameInTheDocumentFolder)
{
    QTemporaryDir dir;
    const QString moved = savePng(dir, QStringLiteral("a.png"), solid(4, 4, Qt::blue));
    // With no document folder there is nowhere to look.
    EXPECT_TRUE(ImageRegistry::relocate(QStringLiteral("/elsewhere/a.png"), QString{}).isEmpty());
    const QString folder = dir.path();
    // An absolute path, a Windows path, a file: URL and a bare name all come down to a.png, which
    // is then looked for in the folder.
    for (const QString &reference : {QStringLiteral("/elsewhere/a.png"), QStringLiteral("C:\\pics\\a.png"),
                                     QStringLiteral("file:///elsewhere/a.png"), QStringLiteral("a.png")})
        EXPECT_EQ(ImageRegistry::relocate(reference, folder), QDir::cleanPath(moved)) << qPrintable(reference);
    // The file itself, a missing name, remote references, a folder: nothing.
    EXPECT_TRUE(ImageRegistry::relocate(moved, folder).isEmpty());
    EXPECT_TRUE(ImageRegistry::relocate(QStringLiteral("/elsewhere/b.png"), folder).isEmpty());
    EXPECT_TRUE(ImageRegistry::relocate(QStringLiteral("http://example.org/a.png"), folder).isEmpty());
    // A folder now exists under the bare name, so existence alone is not enough: the hit has to be
    // a file. The same goes for the name .. below, which leads to the parent folder.
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    EXPECT_TRUE(ImageRegistry::relocate(QStringLiteral("/elsewhere/sub"), folder).isEmpty());
    EXPECT_TRUE(ImageRegistry::relocate(QStringLiteral("/elsewhere/.."), folder).isEmpty());
}

TEST(ImageRegistryTest, SubstitutionsAreFollowedAndUndoneByStandingForItself)
{
    auto a = std::make_shared<const QImage>(solid(1, 1, Qt::red));
    auto b = std::make_shared<const QImage>(solid(1, 1, Qt::green));
    auto c = std::make_shared<const QImage>(solid(1, 1, Qt::blue));
    EXPECT_EQ(ImageRegistry::resolve(a), a);
    EXPECT_EQ(ImageRegistry::resolve(nullptr), nullptr);

    ImageRegistry::substitute(a, b);
    // The chain is now a to b to c, and resolving follows it to the end, not just one step.
    ImageRegistry::substitute(b, c);
    EXPECT_EQ(ImageRegistry::resolve(a), c);
    EXPECT_EQ(ImageRegistry::resolve(b), c);

    ImageRegistry::substitute(c, a); // a cycle stops where it closes
    // The walk goes from a to b to c, whose next step would lead back to a, so c is the answer.
    EXPECT_EQ(ImageRegistry::resolve(a), c);

    // Standing for itself, b no longer leads to c, and the null for c removes its link back to a.
    // What is left is a to b alone.
    ImageRegistry::substitute(b, b);
    ImageRegistry::substitute(c, nullptr);
    EXPECT_EQ(ImageRegistry::resolve(a), b);
    EXPECT_EQ(ImageRegistry::resolve(b), b);

    // Keys are weak: the replacement goes with the last holder of its key.
    std::weak_ptr<const QImage> watch = b;
    b.reset();
    EXPECT_FALSE(watch.expired()); // held by the map as a's replacement
    // The entry for a can outlive its key until the next change to the map, which is why the
    // following call makes one.
    a.reset();
    ImageRegistry::substitute(c, c); // any change purges gone keys
    EXPECT_TRUE(watch.expired());
}

TEST(ImageRegistryTest, HostileFilesLoadNothingOrTheFirstFrameQuicklyWithOneWarning)
{
    QTemporaryDir dir;
    const QByteArray jpeg = jpegBytes(400, 300);
    struct Case
    {
        QString name;
        QByteArray bytes;
        QSize loaded; // empty: nothing loads
    };
    // The first three declare too much in different ways: 100000 x 100000 breaks both bounds,
    // 20000 x 10 only the one on a side, and 10000 x 10000 only the one on the pixel count, with
    // 100000000 against 67108864.
    const Case cases[] = {
        {QStringLiteral("huge.png"), pngHeaderOnly(100000, 100000), QSize()},
        {QStringLiteral("wide.png"), pngHeaderOnly(20000, 10), QSize()},
        {QStringLiteral("many.png"), pngHeaderOnly(10000, 10000), QSize()},
        {QStringLiteral("one.png"), QByteArray("x"), QSize()},
        {QStringLiteral("text.png"), QByteArray("this is no image at all\n"), QSize()},
        {QStringLiteral("frames.gif"), gifOfFrames(1000), QSize(1, 1)},
    };
    for (const Case &c : cases) {
        const QString path = writeBytes(dir, c.name, c.bytes);
        // Made anew for each row, so its count covers both loads of one file and nothing from the
        // row before.
        imagetest::WarningCounter warnings;
        QElapsedTimer timer;
        timer.start();
        const ImageRegistry::ImageHandle image = ImageRegistry::load(path);
        // The time limit catches a load that first fills memory for a huge declared size or goes
        // through all 1000 frames.
        EXPECT_LT(timer.elapsed(), 100) << qPrintable(c.name);
        // A default QSize is invalid and counts as empty, which marks the rows where nothing may
        // load.
        if (c.loaded.isEmpty()) {
            EXPECT_EQ(image, nullptr) << qPrintable(c.name);
            EXPECT_EQ(warnings.count(), 1) << qPrintable(c.name) << qPrintable(warnings.messages.join('\n'));
        } else {
            // Ends the case on null, as the next line reads through the handle.
            ASSERT_TRUE(image) << qPrintable(c.name);
            EXPECT_EQ(image->size(), c.loaded);
            EXPECT_LE(warnings.count(), 1);
        }
        // Asked again, the unchanged file is neither decoded nor warned about.
        EXPECT_EQ(ImageRegistry::load(path), image);
        // The count still includes the first load, so where that one warned, the second may not
        // add another.
        EXPECT_LE(warnings.count(), 1) << qPrintable(c.name);
    }

    // A truncated JPEG: nothing or the part that decodes, at most one warning.
    const QString truncated = writeBytes(dir, QStringLiteral("cut.jpg"), jpeg.left(jpeg.size() / 2));
    imagetest::WarningCounter warnings;
    QElapsedTimer timer;
    timer.start();
    const ImageRegistry::ImageHandle partial = ImageRegistry::load(truncated);
    EXPECT_LT(timer.elapsed(), 100);
    // Half a JPEG may be refused or decoded in part, and both pass; a partial image still has the
    // full size its header states.
    if (partial) {
        EXPECT_EQ(partial->size(), QSize(400, 300));
    }
    EXPECT_LE(warnings.count(), 1) << qPrintable(warnings.messages.join('\n'));
}

TEST(ImageRegistryTest, AFileThatFailedIsTriedAgainOnceItChanges)
{
    QTemporaryDir dir;
    const QString path = writeBytes(dir, QStringLiteral("later.png"), QByteArray("not yet"));
    {
        // The inner block ends this counter before the next one starts; there is one slot for the
        // active counter, so two must not overlap.
        imagetest::WarningCounter warnings;
        EXPECT_EQ(ImageRegistry::load(path), nullptr);
        EXPECT_EQ(ImageRegistry::load(path), nullptr);
        EXPECT_EQ(warnings.count(), 1);
    }
    // Same path, other content and length: the remembered failure may not answer for the new file.
    QFile::remove(path);
    savePng(dir, QStringLiteral("later.png"), solid(7, 5, Qt::black));
    const ImageRegistry::ImageHandle image = ImageRegistry::load(path);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), QSize(7, 5));

    // A missing file loads nothing, quietly.
    imagetest::WarningCounter warnings;
    EXPECT_EQ(ImageRegistry::load(dir.filePath(QStringLiteral("missing.png"))), nullptr);
    EXPECT_EQ(warnings.count(), 0);
}

TEST(ImageRegistryTest, DecodeBoundsAreCheckedWithoutOverflow)
{
    // Two bounds meet here: 16384 for a side and 67108864 for the product, which both 16384 x 4096
    // and 8192 x 8192 reach exactly.
    EXPECT_TRUE(ImageDecoder::isAcceptedSize(16384, 4096));
    EXPECT_TRUE(ImageDecoder::isAcceptedSize(8192, 8192));
    EXPECT_FALSE(ImageDecoder::isAcceptedSize(16385, 1));
    // Both sides are within bounds, but the product is 67125248, one row of 16384 too many.
    EXPECT_FALSE(ImageDecoder::isAcceptedSize(16384, 4097));
    EXPECT_FALSE(ImageDecoder::isAcceptedSize(0, 10));
    EXPECT_FALSE(ImageDecoder::isAcceptedSize(10, -1));
    // The product is 2 to the power of 80, whose low 64 bits are all zero, so a wrapped
    // multiplication would look small. The sides have to be judged before they are multiplied.
    EXPECT_FALSE(ImageDecoder::isAcceptedSize(qint64(1) << 40, qint64(1) << 40));
}

TEST(ImageRegistryTest, TheBudgetBoundsReleasedImagesButKeepsHeldOnesFindable)
{
    // An image takes 1000 x 1000 x 4 = 4000000 bytes and the limit is 4194304, so there is room
    // for one but not for two.
    const imagetest::BudgetLimit limit(4 * 1024 * 1024);
    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < 20; ++i)
        paths << savePng(dir, QStringLiteral("big%1.png").arg(i), solid(1000, 1000, QColor(i, 0, 0)));

    // Held for the whole case, while the later images are let go one by one.
    const ImageRegistry::ImageHandle shown = ImageRegistry::load(paths.first());
    ASSERT_TRUE(shown);
    std::weak_ptr<const QImage> released;
    for (int i = 1; i < paths.size(); ++i) {
        ImageRegistry::ImageHandle image = ImageRegistry::load(paths.at(i));
        ASSERT_TRUE(image);
        if (i == 1)
            released = image;
        // From here on only the cache can keep this image alive, and the next load pushes it out.
        image.reset();
        EXPECT_LE(CacheBudget::instance().getUsedBytes(), 4 * 1024 * 1024);
    }
    EXPECT_LE(CacheBudget::instance().getUsedBytes(), 4 * 1024 * 1024);
    // Released and dropped: gone, and decoded anew when asked for.
    EXPECT_TRUE(released.expired());
    EXPECT_EQ(ImageRegistry::lookup(paths.at(1)), nullptr);
    // Dropped by the budget but still held: found without a second decode.
    EXPECT_EQ(ImageRegistry::lookup(paths.first()), shown);
    EXPECT_EQ(ImageRegistry::load(paths.first()), shown);
}

TEST(ImageRegistryTest, ThreadsLoadingOneFileShareOneHandle)
{
    QTemporaryDir dir;
    const QString path = savePng(dir, QStringLiteral("shared.png"), solid(300, 300, Qt::darkCyan));
    // Sized before the threads start, so each writes to an element of its own and the vector does
    // not move under them.
    std::vector<ImageRegistry::ImageHandle> results(8);
    std::vector<std::thread> threads;
    // i is copied, since the loop goes on changing it while the threads run.
    for (std::size_t i = 0; i < results.size(); ++i)
        threads.emplace_back([&, i] { results[i] = ImageRegistry::load(path); });
    for (std::thread &thread : threads)
        thread.join();
    // Without this, eight null handles would pass as equal below.
    ASSERT_TRUE(results.front());
    for (const ImageRegistry::ImageHandle &image : results)
        EXPECT_EQ(image, results.front());
    EXPECT_EQ(ImageRegistry::lookup(path), results.front());
}
