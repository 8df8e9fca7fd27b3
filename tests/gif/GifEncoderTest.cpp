/*
 * Checks that GifEncoder, which collects its frames in memory, and GifStreamEncoder, which scans
 * the images first and writes them in a second pass, produce correct GIF data and refuse what the
 * format cannot hold. The encoded bytes are looked at in two ways: walkGif takes the block
 * structure apart, and ImageMagick decodes a saved file whose pixels are compared with the source
 * image. Both encoders must give identical bytes for the same input, so what is proved for one
 * carries over to the other. Images come from helpers with fixed formulas or seeds, which makes
 * every run repeatable.
 */
#include "GifTestSupport.h"

#include "export/GifEncoder.h"
#include "export/GifFrame.h"
#include "export/GifStreamEncoder.h"
#include "export/ImageGifFrame.h"
#include "export/IndexGifFrame.h"
#include "util/StellarcException.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <functional>

namespace {

// One row of `count` distinct colours.
QImage colourRow(int count, int alpha = 255)
{
    // Red counts from 0 to 255 and green moves up by 40 after that, so pixel 255 is (255, 0, 90)
    // and pixel 256 is (0, 40, 90). A count of up to 256 therefore differs in red alone.
    QImage image(count, 1, QImage::Format_ARGB32);
    for (int i = 0; i < count; ++i)
        image.setPixel(i, 0, qRgba(i % 256, i / 256 * 40, 90, alpha));
    return image;
}

QImage filled(int width, int height, QRgb color)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// Noise over the colours of the palette given, from a fixed seed.
QImage noise(int width, int height, const QList<QRgb> &colours, quint32 seed = 89)
{
    // The same seed gives the same picture, so a failing case can be repeated. The colour list
    // must not be empty, because an index into it is drawn for each pixel.
    QRandomGenerator random(seed);
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        // In Format_ARGB32 a pixel is exactly one QRgb, so the row can be written directly.
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = colours[random.bounded(int(colours.size()))];
    }
    return image;
}

QList<QRgb> spreadColours(int count)
{
    // Blue is the index itself, which keeps up to 256 colours distinct; number 3 is (111, 17, 3),
    // for instance. At 256 the values wrap to those of number 0. A shorter list is the beginning
    // of a longer one.
    QList<QRgb> colours;
    for (int i = 0; i < count; ++i)
        colours.append(qRgb((i * 37) % 256, (i * 91) % 256, i));
    return colours;
}

QByteArray fromHex(const char *hex)
{
    // Spaces and bars only group the bytes for the reader and are removed before decoding.
    return QByteArray::fromHex(QByteArray(hex).replace(' ', "").replace('|', ""));
}

QString savedGif(const QString &name, const QByteArray &bytes)
{
    const QString path = testFilePath(name);
    writeFile(path, bytes);
    return path;
}

// Encodes the images through a stream encoder after scanning them all.
QByteArray streamBytes(const QList<QImage> &images, int loopCount, const QString &comment = {})
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The number of images is announced here, and finish fails if fewer frames have been written.
    GifStreamEncoder encoder(buffer, loopCount, int(images.size()));
    encoder.setComment(comment);
    for (const QImage &image : images)
        encoder.scanImage(image);
    // The global colour table stands ahead of the image data in a GIF, so every image must have
    // been scanned by now. That is why the list is walked twice.
    encoder.writeHeader();
    // The -1 and 0 have to agree with what a frame from addFrame has by default, since the results
    // are compared byte for byte with those of memoryBytes.
    for (const QImage &image : images)
        encoder.writeFrame(image, -1, 0);
    encoder.finish();
    return buffer.data();
}

QByteArray memoryBytes(const QList<QImage> &images, int loopCount, const QString &comment = {})
{
    // One pass is enough here: the frames are held in memory, so the palette and screen size are
    // complete before encoding starts.
    GifEncoder encoder;
    encoder.setLoopCount(loopCount);
    encoder.setComment(comment);
    for (const QImage &image : images)
        encoder.addFrame(image);
    return encodeToBytes(encoder);
}

} // namespace

TEST(GifEncoder, FourRedPixelsGiveTheExactBytes)
{
    GifEncoder encoder(filled(4, 1, qRgb(255, 0, 0)));
    const QByteArray bytes = encodeToBytes(encoder);
    const QByteArray expected = QByteArray("GIF89a")
        + fromHex("04 00 01 00 F0 00 00 | FF 00 00 00 00 00 | 2C 00 00 00 00 04 00 01 00 00 | 02 02 84 51 00 | 3B");
    // Comparing the hex text lets a failure show the differing bytes in readable form.
    EXPECT_EQ(bytes.toHex(' '), expected.toHex(' '));

    const QString path = savedGif(QStringLiteral("red4.gif"), bytes);
    EXPECT_EQ(magickPixels(path).toHex(), QByteArray("ff0000ff0000ff0000ff0000"));
}

TEST(GifEncoder, TableSizeFollowsTheColourCount)
{
    struct Case
    {
        int colours;
        int entries;
        int packed;
        int codeSize;
    };
    // Tables have 1, 2, 4 or 8 bits per entry, so 5 colours go straight to 16 entries and 17 to
    // 256. The low three bits of the packed byte hold the depth minus one: 16 entries are 4 bits,
    // giving 3 and 0xF3. The code size equals the depth but is at least 2, as GIF requires, which
    // shows for 1 and 2 colours.
    const QList<Case> cases = {{1, 2, 0xF0, 2},   {2, 2, 0xF0, 2},   {3, 4, 0xF1, 2},
                               {4, 4, 0xF1, 2},   {5, 16, 0xF3, 4},  {8, 16, 0xF3, 4},
                               {16, 16, 0xF3, 4}, {17, 256, 0xF7, 8}, {256, 256, 0xF7, 8}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.colours);
        const QImage image = colourRow(c.colours);
        GifEncoder encoder(image);
        const QByteArray bytes = encodeToBytes(encoder);
        const GifBlocks gif = walkGif(bytes);
        ASSERT_TRUE(gif.error.isEmpty()) << gif.error.toStdString();
        EXPECT_EQ(gif.tableEntries, c.entries);
        EXPECT_EQ(gif.packed, c.packed);
        // Stops the test before images[0] is read when the walk found no image.
        ASSERT_EQ(gif.images.size(), 1);
        EXPECT_EQ(gif.images[0].codeSize, c.codeSize);
        // The colours in the order met, black beyond them.
        for (int i = 0; i < gif.tableEntries; ++i)
            EXPECT_EQ(gif.table[i], i < c.colours ? image.pixel(i, 0) : qRgb(0, 0, 0)) << i;
        EXPECT_EQ(rgbBytes(image), magickPixels(savedGif(QStringLiteral("colours.gif"), bytes)));
    }
}

TEST(GifEncoder, DepthNeverTakesThreeBits)
{
    // An empty palette still takes one bit, and 5 colours, for which three bits would do, already
    // take four.
    const QList<QPair<int, int>> depths = {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 4},
                                           {8, 4}, {16, 4}, {17, 8}, {256, 8}};
    for (const auto &[count, depth] : depths)
        EXPECT_EQ(GifPalette::depthFor(count), depth) << count;
}

TEST(GifEncoder, ControlAndLoopingBlocksFollowTheFramesAndTheLoopCount)
{
    struct Case
    {
        const char *name;
        int frames;
        int loopCount;
        int controls;
        // No value means that no looping block is written at all, which differs from a stored 0,
        // meaning for ever.
        std::optional<int> repeat;
        // identify -verbose; null: no such line. ImageMagick counts the
        // plays, so it shows a repeat count n > 0 as n + 1.
        const char *iterations;
    };
    // A single frame gets neither block, even with loop count 0. One play needs no looping block
    // either. Three plays are stored as 2 repeats after the first play, which ImageMagick shows as
    // 3 again.
    const QList<Case> cases = {
        {"single", 1, 0, 0, std::nullopt, nullptr},
        {"two, once", 2, 1, 2, std::nullopt, nullptr},
        {"two, for ever", 2, 0, 2, 0, "Iterations: 0"},
        {"three, three times", 3, 3, 3, 2, "Iterations: 3"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        GifEncoder encoder;
        encoder.setLoopCount(c.loopCount);
        for (int i = 0; i < c.frames; ++i) {
            encoder.addFrame(filled(6, 3, i % 2 ? qRgb(0, 0, 255) : qRgb(255, 255, 0)));
            // The delays 10, 20 and 30 differ, so a delay attached to the wrong frame shows up in
            // the identify output.
            encoder.getFrameAt(i)->setDelay(10 * (i + 1));
        }
        const QByteArray bytes = encodeToBytes(encoder);
        const GifBlocks gif = walkGif(bytes);
        ASSERT_TRUE(gif.error.isEmpty()) << gif.error.toStdString();
        EXPECT_EQ(gif.controlExtensions, c.controls);
        EXPECT_EQ(gif.repeat, c.repeat);
        EXPECT_EQ(gif.applicationBlocks, c.repeat ? 1 : 0);
        for (const GifBlocks::Image &image : gif.images) {
            // The single frame has no control block, so there is nothing to check for it.
            if (image.control) {
                EXPECT_EQ(image.control->disposal, 1);
                EXPECT_FALSE(image.control->transparent);
                EXPECT_EQ(image.control->index, 0xFF);
            }
        }

        const QString path = savedGif(QStringLiteral("loop.gif"), bytes);
        // Without a control block there is no place for a delay or a disposal method. The single
        // frame's delay of 10 is therefore read back as 0 and its disposal as Undefined.
        QString expected;
        for (int i = 0; i < c.frames; ++i)
            expected += QStringLiteral("%1 %2 6x3 %3 %4\n")
                            .arg(c.frames)
                            .arg(c.frames > 1 ? 10 * (i + 1) : 0)
                            .arg(i)
                            .arg(c.controls ? QStringLiteral("None") : QStringLiteral("Undefined"));
        EXPECT_EQ(identify(path, QStringLiteral("%n %T %Wx%H %p %D\\n")), expected);
        const QString verbose = identifyVerbose(path);
        if (c.iterations)
            EXPECT_TRUE(verbose.contains(QLatin1String(c.iterations))) << verbose.toStdString();
        else
            EXPECT_FALSE(verbose.contains(QLatin1String("Iterations"))) << verbose.toStdString();
    }
}

TEST(GifEncoder, CommentsGoIntoSubBlocksOf255)
{
    // A sub-block starts with a one-byte length and so holds at most 255 bytes: 256 characters
    // need 255 + 1, and 600 need 255 + 255 + 90.
    const QList<QPair<int, QList<int>>> cases = {{1, {1}}, {254, {254}}, {255, {255}}, {256, {255, 1}},
                                                 {600, {255, 255, 90}}};
    for (const auto &[length, blocks] : cases) {
        SCOPED_TRACE(length);
        QString comment;
        // The letters run from a to z again and again, so a byte lost or repeated where two blocks
        // meet shifts the text and fails the comparison.
        for (int i = 0; i < length; ++i)
            comment += QChar(u'a' + i % 26);
        GifEncoder encoder(filled(2, 2, qRgb(10, 20, 30)));
        encoder.setComment(comment);
        const QByteArray bytes = encodeToBytes(encoder);
        const GifBlocks gif = walkGif(bytes);
        ASSERT_TRUE(gif.error.isEmpty()) << gif.error.toStdString();
        EXPECT_EQ(gif.commentBlockLengths, blocks);
        EXPECT_EQ(QString::fromLatin1(gif.comment), comment);
        EXPECT_EQ(identify(savedGif(QStringLiteral("comment.gif"), bytes), QStringLiteral("%c")), comment);
    }
    GifEncoder plain(filled(2, 2, qRgb(10, 20, 30)));
    plain.setComment(QString());
    // A null comment must write no comment block, not an empty one.
    EXPECT_TRUE(walkGif(encodeToBytes(plain)).commentBlockLengths.isEmpty());
}

TEST(GifEncoder, TheColourAfter256Fails)
{
    GifEncoder encoder;
    encoder.addFrame(colourRow(200));
    // Green is 255 here but 0 in the first frame, so no colour is shared and the total is 200 + 57
    // = 257.
    QImage more(57, 1, QImage::Format_ARGB32);
    for (int i = 0; i < 57; ++i)
        more.setPixel(i, 0, qRgb(i, 255, 255));
    try {
        encoder.addFrame(more);
        FAIL() << "the 257th colour was taken";
    } catch (const StellarcException &failure) {
        EXPECT_EQ(failure.message(), QStringLiteral("can't encode as GIF (> 256 colors)"));
    }
    // The refused frame must not have been added.
    EXPECT_EQ(encoder.getFrameCount(), 1);
    // 256 colours in all are fine.
    GifEncoder full;
    EXPECT_NO_THROW(full.addFrame(colourRow(256)));
    EXPECT_EQ(full.getPalette().getColorCount(), 256);
}

TEST(GifEncoder, InterlacedFrameDecodesToTheSamePixels)
{
    // GIF interlacing sends rows 0, 8, 16, ..., then 4, 12, ..., then 2, 6, ... and last the odd
    // rows. Low heights leave passes empty: height 1 has only the first one, height 2 the first
    // and the last. Heights 8, 9 and 17 lie at the edges of the step of 8.
    for (const QSize size : {QSize(10, 20), QSize(3, 1), QSize(4, 2), QSize(5, 3), QSize(2, 4), QSize(7, 5),
                             QSize(3, 8), QSize(6, 9), QSize(9, 17)}) {
        SCOPED_TRACE(size.height());
        const QImage image = noise(size.width(), size.height(), spreadColours(12), quint32(size.height()));
        GifEncoder interlaced(image);
        interlaced.getFrameAt(0)->setInterlaced(true);
        const QByteArray bytes = encodeToBytes(interlaced);
        const GifBlocks gif = walkGif(bytes);
        ASSERT_TRUE(gif.error.isEmpty()) << gif.error.toStdString();
        EXPECT_TRUE(gif.images[0].interlaced);

        GifEncoder plain(image);
        const QByteArray plainBytes = encodeToBytes(plain);
        // Up to height 2 both row orders are the same, so there the difference must come from the
        // interlace flag alone.
        EXPECT_NE(bytes, plainBytes);
        const QByteArray decoded = magickPixels(savedGif(QStringLiteral("interlaced.gif"), bytes));
        EXPECT_EQ(decoded, magickPixels(savedGif(QStringLiteral("plain.gif"), plainBytes)));
        // Comparing with the source as well rules out that both files are wrong in the same way.
        EXPECT_EQ(decoded, rgbBytes(image));
    }
}

TEST(GifEncoder, StressImagesDecodeLosslesslyFromBothEncoders)
{
    struct Case
    {
        const char *name;
        QImage image;
    };
    // The noise has 262,144 pixels with few repeats, far more than the 4096 codes of GIF's LZW can
    // take in without starting over. The single colour gives the opposite, very long runs. One
    // row, one column and one pixel cover the extreme shapes.
    const QList<Case> cases = {
        {"noise of 256 colours", noise(512, 512, spreadColours(256))},
        {"one pixel", filled(1, 1, qRgb(1, 2, 3))},
        {"one column", noise(1, 5000, spreadColours(7))},
        {"one row", noise(4000, 1, spreadColours(40))},
        {"one colour", filled(2000, 2000, qRgb(200, 100, 50))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = memoryBytes({c.image}, 1);
        const GifBlocks gif = walkGif(bytes);
        ASSERT_TRUE(gif.error.isEmpty()) << gif.error.toStdString();
        // The format would allow 255 bytes in a block; the encoder stops at 254.
        EXPECT_LE(gif.longestImageBlock(), 254);
        EXPECT_EQ(bytes, streamBytes({c.image}, 1));
        const QByteArray decoded = magickPixels(savedGif(QStringLiteral("stress.gif"), bytes));
        EXPECT_TRUE(decoded == rgbBytes(c.image)) << "decoded pixels differ";
    }
}

TEST(GifEncoder, StreamEncoderWritesWhatTheMemoryEncoderWrites)
{
    // Width 40 comes from the second frame and height 25 from the third, so the screen has to be
    // the maximum of each side on its own. The first frame's 9 colours are among the second's 20,
    // so the frames share table entries.
    const QList<QImage> frames = {noise(30, 20, spreadColours(9), 1), noise(40, 10, spreadColours(20), 2),
                                  filled(12, 25, qRgb(5, 5, 5))};
    for (const int loopCount : {0, 1, 4}) {
        SCOPED_TRACE(loopCount);
        const QByteArray bytes = memoryBytes(frames, loopCount, QStringLiteral("note"));
        EXPECT_EQ(streamBytes(frames, loopCount, QStringLiteral("note")), bytes);
        const GifBlocks gif = walkGif(bytes);
        EXPECT_EQ(gif.screenWidth, 40);
        EXPECT_EQ(gif.screenHeight, 25);
    }
}

TEST(GifEncoder, StreamCallsOutOfOrderFail)
{
    const QImage image = filled(3, 3, qRgb(1, 1, 1));
    using Steps = std::function<void(GifStreamEncoder &)>;
    // In each list the last call is the one that breaks the rules. The calls before it only bring
    // the encoder, which expects two frames, into the state needed.
    const QList<QPair<const char *, Steps>> cases = {
        {"frame before the header", [&](GifStreamEncoder &e) { e.writeFrame(image, -1, 0); }},
        {"finish before the header", [](GifStreamEncoder &e) { e.finish(); }},
        {"scan after the header",
         [&](GifStreamEncoder &e) {
             e.scanImage(image);
             e.writeHeader();
             e.scanImage(image);
         }},
        {"header twice",
         [&](GifStreamEncoder &e) {
             e.scanImage(image);
             e.writeHeader();
             e.writeHeader();
         }},
        {"more frames than announced",
         [&](GifStreamEncoder &e) {
             e.scanImage(image);
             e.writeHeader();
             e.writeFrame(image, -1, 0);
             e.writeFrame(image, -1, 0);
             // This is the third frame, and two were announced.
             e.writeFrame(image, -1, 0);
         }},
        {"finish before every frame",
         [&](GifStreamEncoder &e) {
             e.scanImage(image);
             e.writeHeader();
             e.writeFrame(image, -1, 0);
             // One of the two announced frames is still to come.
             e.finish();
         }},
        {"frame after finish",
         [&](GifStreamEncoder &e) {
             e.scanImage(image);
             e.writeHeader();
             e.writeFrame(image, -1, 0);
             e.writeFrame(image, -1, 0);
             e.finish();
             e.writeFrame(image, -1, 0);
         }},
        {"a colour the scan did not meet",
         [&](GifStreamEncoder &e) {
             e.scanImage(image);
             e.writeHeader();
             // The colour table went out with the header, so a new colour can no longer be added.
             e.writeFrame(filled(3, 3, qRgb(2, 2, 2)), -1, 0);
         }},
    };
    for (const auto &[name, steps] : cases) {
        SCOPED_TRACE(name);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // Each case gets its own encoder, because the steps leave it in the middle of a stream.
        GifStreamEncoder encoder(buffer, 0, 2);
        EXPECT_THROW(steps(encoder), StellarcException);
    }
}

TEST(GifEncoder, TransparentPixelsAndTheTransparentIndex)
{
    // The first translucent pixel makes its colour the next entry; a later
    // translucent pixel of another colour takes that index too.
    QImage image(4, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 0, 0, 255));
    image.setPixel(1, 0, qRgba(0, 0, 255, 0));
    image.setPixel(2, 0, qRgba(0, 255, 0, 10));
    image.setPixel(3, 0, qRgba(0, 0, 255, 0));
    GifEncoder encoder(image);
    EXPECT_EQ(encoder.getPalette().getTransparentIndex(), 1);
    // Red takes entry 0 and the transparent blue entry 1. Green with alpha 10 takes index 1 as
    // well and gets no entry of its own, which is why the palette ends with 2 colours.
    EXPECT_EQ(encoder.getFrameAt(0)->getIndexPixels(), (std::vector<std::uint8_t>{0, 1, 1, 1}));
    EXPECT_EQ(encoder.getPalette().getColorCount(), 2);
    const GifBlocks gif = walkGif(encodeToBytes(encoder));
    ASSERT_TRUE(gif.images[0].control);
    EXPECT_TRUE(gif.images[0].control->transparent);
    EXPECT_EQ(gif.images[0].control->index, 1);
    const QByteArray rgba = magickPixels(savedGif(QStringLiteral("transparent.gif"), encodeToBytes(encoder)),
                                         QStringLiteral("rgba"));
    // Four pixels of four bytes make 16, with the alpha values at 3, 7, 11 and 15. Alpha 10 comes
    // back as 0, since a GIF pixel is either opaque or fully transparent.
    ASSERT_EQ(rgba.size(), 16);
    EXPECT_EQ(std::uint8_t(rgba[3]), 255);
    for (const int i : {7, 11, 15})
        EXPECT_EQ(std::uint8_t(rgba[i]), 0) << i;

    // A translucent pixel whose RGB is known keeps that colour's index, and
    // the transparent index waits for the next new colour.
    QImage known(3, 1, QImage::Format_ARGB32);
    known.setPixel(0, 0, qRgba(255, 0, 0, 255));
    known.setPixel(1, 0, qRgba(255, 0, 0, 0));
    known.setPixel(2, 0, qRgba(0, 255, 0, 255));
    GifEncoder quirk(known);
    EXPECT_EQ(quirk.getFrameAt(0)->getIndexPixels(), (std::vector<std::uint8_t>{0, 0, 1}));
    EXPECT_EQ(quirk.getPalette().getTransparentIndex(), 1);

    // With all 256 entries taken there is none left for transparency.
    QImage crowded = colourRow(256);
    crowded = crowded.copy(0, 0, 257, 1);
    // The colour (0, 0, 90) is already the row's first entry, so it is the transparent index and
    // not a new colour that finds no room.
    crowded.setPixel(256, 0, qRgba(0, 0, 90, 0));
    EXPECT_THROW(GifEncoder{crowded}, StellarcException);
}

TEST(GifEncoder, TransparentColourAndColourIndex)
{
    GifEncoder encoder(colourRow(3));
    const QColor second = QColor::fromRgb(colourRow(3).pixel(1, 0));
    EXPECT_EQ(encoder.getColorIndex(second), 1);
    EXPECT_EQ(encoder.getColorIndex(Qt::white), -1);
    encoder.setTransparentColor(Qt::white);
    // A colour that is not in the palette is not added; the index stays at -1, meaning none.
    EXPECT_EQ(encoder.getPalette().getTransparentIndex(), -1);
    encoder.setTransparentColor(second);
    EXPECT_EQ(encoder.getPalette().getTransparentIndex(), 1);
    const GifBlocks gif = walkGif(encodeToBytes(encoder));
    // A single frame normally has no control block, but transparency is stored there, so one must
    // be written now.
    ASSERT_TRUE(gif.images[0].control);
    EXPECT_EQ(gif.images[0].control->index, 1);
}

TEST(GifEncoder, PerFrameTransparentIndicesAreChecked)
{
    GifEncoder encoder;
    encoder.addFrame(colourRow(3));
    encoder.addFrame(colourRow(2));
    // The list holds one index per frame, and -1 means no transparency, for which 0xFF is stored
    // with the flag off.
    const GifBlocks gif = walkGif(encodeToBytes(encoder, {2, -1}));
    ASSERT_EQ(gif.images.size(), 2);
    EXPECT_TRUE(gif.images[0].control->transparent);
    EXPECT_EQ(gif.images[0].control->index, 2);
    EXPECT_FALSE(gif.images[1].control->transparent);
    EXPECT_EQ(gif.images[1].control->index, 0xFF);

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The lists fail for different reasons: one entry for two frames, an index above 255, and one
    // below -1.
    EXPECT_THROW(encoder.encode(buffer, {1}), StellarcException);
    EXPECT_THROW(encoder.encode(buffer, {1, 256}), StellarcException);
    EXPECT_THROW(encoder.encode(buffer, {-2, 0}), StellarcException);
    // The list is checked before any output, so a refused call leaves the device untouched.
    EXPECT_EQ(buffer.size(), 0);
}

TEST(GifEncoder, FramesByIndex)
{
    GifEncoder encoder;
    EXPECT_EQ(encoder.getFrameAt(0), nullptr);
    encoder.addFrame(filled(5, 7, qRgb(1, 2, 3)));
    encoder.addFrame(filled(9, 2, qRgb(1, 2, 3)));
    EXPECT_EQ(encoder.getFrameCount(), 2);
    // With two frames the valid indices are 0 and 1, so 2 is the first one past the end.
    for (const int index : {-1, 2, 100}) {
        EXPECT_FALSE(encoder.isFrameIndex(index));
        EXPECT_EQ(encoder.getFrameAt(index), nullptr);
    }
    ASSERT_TRUE(encoder.getFrameAt(1));
    EXPECT_EQ(encoder.getFrameAt(1)->getWidth(), 9);
    // The screen takes the larger width, 9, from the second frame and the larger height, 7, from
    // the first.
    EXPECT_EQ(encoder.getScreenWidth(), 9);
    EXPECT_EQ(encoder.getScreenHeight(), 7);
    // prepareFrame grows the screen and the palette without appending.
    IndexGifFrame frame(20, 1, std::vector<std::uint8_t>(20, 0));
    // The prepared frame is 20 wide and 1 high, so the width rises from 9 to 20.
    encoder.prepareFrame(frame);
    EXPECT_EQ(encoder.getFrameCount(), 2);
    EXPECT_EQ(encoder.getScreenWidth(), 20);
}

TEST(GifEncoder, IndexFramesRaiseTheCountBySignedBytes)
{
    GifEncoder encoder;
    encoder.addFrame(std::make_unique<IndexGifFrame>(3, 1, std::vector<std::uint8_t>{0, 5, 200}));
    // Read as a signed byte, 200 is -56, so the highest index is 5 and the count becomes 6. In the
    // next frame 255 is -1 and 128 is -128, and neither raises it.
    EXPECT_EQ(encoder.getPalette().getColorCount(), 6);
    encoder.addFrame(std::make_unique<IndexGifFrame>(2, 1, std::vector<std::uint8_t>{255, 128}));
    EXPECT_EQ(encoder.getPalette().getColorCount(), 6);
    // A 2 x 2 frame needs 4 index pixels, and 3 are given.
    EXPECT_THROW(IndexGifFrame(2, 2, std::vector<std::uint8_t>(3, 0)), StellarcException);

    // A palette without a colour map takes index frames only.
    GifPalette palette(false);
    ImageGifFrame image(filled(1, 1, qRgb(1, 1, 1)));
    try {
        palette.trackFrame(image);
        FAIL() << "an image frame was taken";
    } catch (const StellarcException &failure) {
        EXPECT_EQ(failure.message(), QStringLiteral("RGB frames require palette autodetection"));
    }
}

TEST(GifEncoder, FramesTheFormatCannotHoldAreRefused)
{
    try {
        ImageGifFrame frame{QImage()};
        FAIL() << "a null image was grabbed";
    } catch (const StellarcException &failure) {
        EXPECT_EQ(failure.message(), QStringLiteral("can't grab pixels from image (ImageGifFrame)"));
    }
    // GIF stores a width in 16 bits, so 65535 is the widest frame. The pixel count matches the
    // size in both lines, which leaves the width as the only reason for the refusal.
    EXPECT_THROW(IndexGifFrame(65536, 1, std::vector<std::uint8_t>(65536, 0)), StellarcException);
    EXPECT_NO_THROW(IndexGifFrame(65535, 1, std::vector<std::uint8_t>(65535, 0)));
}

TEST(GifEncoder, QtReadsTheAnimation)
{
    GifEncoder encoder;
    encoder.setLoopCount(0);
    for (int i = 0; i < 3; ++i) {
        encoder.addFrame(filled(8, 4, i == 1 ? qRgb(0, 255, 0) : qRgb(255, 0, 255)));
        encoder.getFrameAt(i)->setDelay(7);
    }
    // The QBuffer below works on this array without copying it, so it must live as long as the
    // reader.
    QByteArray bytes = encodeToBytes(encoder);
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "gif");
    EXPECT_EQ(reader.imageCount(), 3);
    EXPECT_EQ(reader.loopCount(), -1); // for ever
    QImage frame;
    ASSERT_TRUE(reader.read(&frame));
    // The delay is set in hundredths of a second and Qt reports milliseconds, so 7 becomes 70.
    EXPECT_EQ(reader.nextImageDelay(), 70);
    EXPECT_EQ(frame.pixel(3, 2), qRgb(255, 0, 255));
    ASSERT_TRUE(reader.read(&frame));
    EXPECT_EQ(frame.pixel(3, 2), qRgb(0, 255, 0));
}
