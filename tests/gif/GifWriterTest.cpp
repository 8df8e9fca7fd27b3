/*
 * Checks GifWriter from the rendering of a page to the bytes of the finished file. Most tests
 * build small pages, write them to a file in the test folder, and then read that file back with
 * walkGif() or ImageMagick, comparing the shown frames with the page's own rendering. Others run
 * the writer as a task with a recording listener to check progress and failures, or call
 * renderPage() and maskUnchanged() directly on images. A two-pass limit of 0.0 selects the
 * two-pass writer, so several tests cover both ways of writing with the same pages.
 */
#include "GifTestSupport.h"
#include "GifWriterTestSupport.h"

#include "export/GifWriter.h"
#include "export/IndexedColorTable.h"
#include "page/PageBackgroundPainter.h"
#include "paint/ColorPaintAgent.h"
#include "stroke/BasicStrokeParam.h"
#include "util/StellarcException.h"
#include "xcomponent/XShape.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>

#include <gtest/gtest.h>


namespace {

const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Navy(0, 0, 102);

// Removes what an earlier test or loop turn left under this name, so that a run that writes
// nothing can't pass on an old file.
QString gifPath(const QString &name)
{
    const QString path = testFilePath(name);
    QFile::remove(path);
    return path;
}

// The fixed arguments keep antialiasing on and give pages without a usable duration a delay of 100
// hundredths of a second.
QString writePresentation(const PresentationModelPtr &presentation, const QString &name, bool optimize = false,
                          float scale = 1.0f, double twoPassArea = GifWriter::TWO_PASS_AREA)
{
    const QString path = gifPath(name);
    GifWriter writer(optimize);
    writer.setTwoPassArea(twoPassArea);
    writer.writePresentation(scale, false, 100, path, *presentation);
    return path;
}

// How far the shown frame is from the page's own rendering mapped onto the
// indexed colours: pixels whose alpha differs, pixels that differ at all,
// and the largest channel difference of opaque pixels.
struct FrameDifference
{
    int alphaDiffers = 0;
    int differs = 0;
    int maxDelta = 0;
};

FrameDifference compareToPage(const QImage &shown, SlideModel &page)
{
    const QImage reference = mappedPageImage(page);
    FrameDifference difference;
    EXPECT_EQ(shown.size(), reference.size());
    // The size mismatch has already been recorded as a failure, so the zero counts returned here
    // can't hide it. Going on would read pixels outside the smaller image.
    if (shown.size() != reference.size())
        return difference;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = reference.pixel(x, y);
            // Only fully transparent or not matters here. A pixel clear on one side alone counts
            // in alphaDiffers and not in differs; one clear on both sides matches, whatever colour
            // lies beneath.
            if ((qAlpha(a) == 0) != (qAlpha(b) == 0)) {
                ++difference.alphaDiffers;
                continue;
            }
            if (qAlpha(a) == 0)
                continue;
            // The largest channel difference, not a sum: (255, 0, 0) against (204, 0, 51) gives
            // 51.
            const int delta = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                        std::abs(qBlue(a) - qBlue(b))});
            difference.maxDelta = std::max(difference.maxDelta, delta);
            if (delta > 0)
                ++difference.differs;
        }
    }
    return difference;
}

// Paints a circle with the painter's hints as they are.
class CircleBackground : public PageBackgroundPainter
{
public:
    void paint(QPainter &graphics, int width, int height, int) override
    {
        graphics.setPen(Qt::NoPen);
        graphics.setBrush(Qt::black);
        // The fractional edges leave pixels partly covered, so antialiasing has greys to produce
        // and its absence can be seen.
        graphics.drawEllipse(QRectF(2.3, 2.3, width - 4.6, height - 4.6));
    }
};

// One page per background, each for half a second. The box moves 8 pixels a page, to x 5, 13 and
// 21, and is 12 wide, so it overlaps its previous place by 4 columns.
QList<SlideModelPtr> threeBoxPages(const QList<QColor> &backgrounds)
{
    QList<SlideModelPtr> pages;
    for (int i = 0; i < backgrounds.size(); ++i)
        pages << makePage(QSize(40, 30), backgrounds[i], 0.5f, {makeBox(5 + 8 * i, 4, 12, 10, Navy)});
    return pages;
}

} // namespace

// The durations cover three cases: none, which takes the default of 100; 2.5 seconds, which
// becomes 250; and 0.004 seconds, less than half a hundredth, which takes the default as well.
// Only the first page is transparent, so it alone is cleared before the next frame and carries the
// key colour.
TEST(GifWriter, ThreePagesGiveDelaysDisposalsAndTransparency)
{
    QColor halfWhite = Qt::white;
    halfWhite.setAlpha(128);
    QColor clearWhite = Qt::white;
    clearWhite.setAlpha(0);
    const QList<SlideModelPtr> pages = {
        makePage(QSize(60, 40), clearWhite, 0.0f, {makeBox(10, 10, 20, 15, Blue)}),
        makePage(QSize(60, 40), halfWhite, 2.5f, {makeBox(30, 5, 20, 20, Navy)}),
        makePage(QSize(60, 40), Qt::white, 0.004f, {makeBox(5, 20, 40, 10, Red)}),
    };
    const QString path = writePresentation(makePresentation(pages, -1), QStringLiteral("three.gif"));

    EXPECT_EQ(identify(path, QStringLiteral("%n %Wx%H %T %D\\n")).toStdString(),
              "3 60x40 100 Background\n3 60x40 250 None\n3 60x40 100 None\n");
    EXPECT_TRUE(identifyVerbose(path).contains(QLatin1String("Iterations: 0")));
    QImageReader reader(path, "gif");
    EXPECT_EQ(reader.imageCount(), 3);
    // Qt reports endless looping as -1, while the file itself stores 0 for it, as checked below.
    EXPECT_EQ(reader.loopCount(), -1);
    QList<int> delays;
    // The delay is asked for after each read, when it belongs to the frame just read. Qt gives
    // milliseconds, so 250 hundredths appear as 2500.
    for (QImage frame; reader.read(&frame);)
        delays << reader.nextImageDelay();
    EXPECT_EQ(delays, (QList<int>{1000, 2500, 1000}));

    const GifBlocks gif = walkGif(readFile(path));
    ASSERT_TRUE(gif.error.isEmpty()) << gif.error.toStdString();
    EXPECT_EQ(gif.repeat, 0);
    EXPECT_EQ(QString::fromLatin1(gif.comment), GifWriter::COMMENT);
    ASSERT_EQ(gif.images.size(), 3);
    // The control blocks are optional, and reading an empty one is undefined, so the test stops
    // here if one is absent.
    ASSERT_TRUE(gif.images[0].control && gif.images[1].control && gif.images[2].control);
    EXPECT_TRUE(gif.images[0].control->transparent);
    EXPECT_EQ(gif.table.value(gif.images[0].control->index), GifWriter::KEY_ARGB);
    EXPECT_FALSE(gif.images[1].control->transparent);
    EXPECT_FALSE(gif.images[2].control->transparent);

    // Each page shows alone, within the quantisation of its own rendering.
    const QList<QImage> shown = coalescedFrames(path);
    ASSERT_EQ(shown.size(), 3);
    // Pixel (2, 2) lies outside the box on all three pages and so shows the background. The half
    // transparent white of the second page comes out as plain white.
    EXPECT_EQ(qAlpha(shown[0].pixel(2, 2)), 0);
    EXPECT_EQ(shown[0].pixel(15, 15), qRgb(0, 0, 255));
    EXPECT_EQ(shown[1].pixel(2, 2), qRgb(255, 255, 255));
    EXPECT_EQ(shown[2].pixel(2, 2), qRgb(255, 255, 255));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const FrameDifference difference = compareToPage(shown[i], *pages[i]);
        EXPECT_EQ(difference.alphaDiffers, 0);
        // Up to 24 of the 2400 pixels may differ in colour, but none may differ in transparency.
        EXPECT_LE(difference.differs, 60 * 40 / 100);
        EXPECT_LE(difference.maxDelta, 51);
    }
}

// The loop limit of 0 would mean endless looping with several pages, and the page has a duration
// of 3 seconds. With a single opaque frame neither leaves a trace in the file.
TEST(GifWriter, OnePageHasNoLoopingBlockAndNoControlWhenOpaque)
{
    const QString path = writePresentation(
        makePresentation({makePage(QSize(20, 10), Qt::white, 3.0f, {makeBox(2, 2, 5, 5, Red)})}, 0),
        QStringLiteral("one.gif"));
    const GifBlocks gif = walkGif(readFile(path));
    ASSERT_TRUE(gif.error.isEmpty()) << gif.error.toStdString();
    EXPECT_EQ(gif.applicationBlocks, 0);
    EXPECT_EQ(gif.controlExtensions, 0);
    EXPECT_FALSE(identifyVerbose(path).contains(QLatin1String("Iterations")));
}

// At half size 101 x 51 becomes 50.5 x 25.5, which has to give 51 x 26. The box shrinks to 25 x
// 25, so (10, 10) is inside it and (40, 10) is on the background.
TEST(GifWriter, ScaleRoundsHalfPixelsUp)
{
    const auto page = makePage(QSize(101, 51), Qt::white, 0.0f, {makeBox(0, 0, 50, 50, Red)});
    const QString path = writePresentation(makePresentation({page}), QStringLiteral("half.gif"), false, 0.5f);
    EXPECT_EQ(identify(path, QStringLiteral("%wx%h %Wx%H")), QStringLiteral("51x26 51x26"));
    const QList<QImage> shown = coalescedFrames(path);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(shown[0].pixel(40, 10), qRgb(255, 255, 255));
}

TEST(GifWriter, FrameDelaysFromThePageDurations)
{
    struct Case
    {
        float duration;
        int defaultDelay;
        int delay;
    };
    // Durations are in seconds, delays in hundredths. A duration of 0.01 gives 1 and wins over the
    // default of 7; with neither a duration nor a default the delay is 20; a negative duration
    // counts as none. 1000 seconds would be 100000, so it is held at 65535, the most a 16-bit
    // field can store.
    const QList<Case> cases = {{0.0f, 100, 100}, {2.5f, 100, 250}, {0.004f, 100, 100}, {0.01f, 7, 1},
                               {0.0f, 0, 20},    {-3.0f, 40, 40},  {1000.0f, 100, 65535}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.duration);
        // Two pages are needed, because a single opaque page is written without a control block
        // and would have no delay to read.
        const auto presentation = makePresentation(
            {makePage(QSize(4, 4), Qt::white, c.duration), makePage(QSize(4, 4), Qt::black, c.duration)});
        const QString path = gifPath(QStringLiteral("delay.gif"));
        GifWriter(false).writePresentation(1.0f, false, c.defaultDelay, path, *presentation);
        const GifBlocks gif = walkGif(readFile(path));
        ASSERT_EQ(gif.images.size(), 2);
        for (const GifBlocks::Image &image : gif.images) {
            ASSERT_TRUE(image.control);
            EXPECT_EQ(image.control->delay, c.delay);
        }
    }
}

TEST(GifWriter, LoopLimitBecomesTheLoopCount)
{
    // The limit counts showings, the file counts repeats after the first: 5 showings are stored as
    // 4. One showing needs no block at all, and both -1 and 0 loop for ever, stored as 0.
    const QList<QPair<int, std::optional<int>>> cases = {{-1, 0}, {0, 0}, {1, std::nullopt}, {5, 4}};
    for (const auto &[limit, repeat] : cases) {
        SCOPED_TRACE(limit);
        const QString path =
            writePresentation(makePresentation(threeBoxPages({Qt::white, Qt::white}), limit), QStringLiteral("l.gif"));
        EXPECT_EQ(walkGif(readFile(path)).repeat, repeat);
    }
}

TEST(GifWriter, TransparentPagesNeverPileUp)
{
    // Opaque, transparent, transparent, opaque: each frame shows its page
    // alone, and no page is marked against a transparent one.
    const QList<SlideModelPtr> pages = threeBoxPages({Qt::yellow, Qt::transparent, Qt::transparent, Qt::white});
    for (const bool optimize : {false, true}) {
        SCOPED_TRACE(optimize);
        const QString path = writePresentation(makePresentation(pages, 1), QStringLiteral("pile.gif"), optimize);
        // The yellow page is opaque but still has to be cleared, or it would show through the
        // clear parts of the page after it. The last page is opaque with nothing following, so it
        // may stay.
        EXPECT_EQ(identify(path, QStringLiteral("%D ")),
                  QStringLiteral("Background Background Background None "));
        const QList<QImage> shown = coalescedFrames(path);
        ASSERT_EQ(shown.size(), 4);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            const FrameDifference difference = compareToPage(shown[i], *pages[i]);
            EXPECT_EQ(difference.alphaDiffers, 0);
            EXPECT_EQ(difference.differs, 0);
        }
    }
}

TEST(GifWriter, OptimisedIdenticalPageIsKeyColourOnly)
{
    // Two separate page objects with the same content, so the match has to be found in the pixels
    // and not by comparing pointers.
    const auto first = makePage(QSize(30, 20), Qt::white, 1.0f, {makeBox(3, 3, 10, 10, Red)});
    const auto second = makePage(QSize(30, 20), Qt::white, 1.0f, {makeBox(3, 3, 10, 10, Red)});
    const QString path = writePresentation(makePresentation({first, second}), QStringLiteral("same.gif"), true);
    const GifBlocks gif = walkGif(readFile(path));
    ASSERT_EQ(gif.images.size(), 2);
    ASSERT_TRUE(gif.images[1].control);
    // The first frame has nothing before it to be compared with, so none of its pixels may be
    // replaced by the key colour.
    EXPECT_FALSE(gif.images[0].control->transparent);
    EXPECT_TRUE(gif.images[1].control->transparent);
    const int key = gif.images[1].control->index;
    EXPECT_EQ(gif.table.value(key), GifWriter::KEY_ARGB);

    const QList<QImage> shown = coalescedFrames(path);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1], shown[0]);
    // The second frame alone is nothing but the transparent key colour.
    const QByteArray rgba = magickPixels(path, QStringLiteral("rgba"), 1);
    // The exact size also makes sure that the loop below has pixels to check. Alpha is the fourth
    // byte of each pixel, hence the start at 3.
    ASSERT_EQ(rgba.size(), 30 * 20 * 4);
    for (qsizetype i = 3; i < rgba.size(); i += 4)
        ASSERT_EQ(std::uint8_t(rgba[i]), 0) << i;
}

// From page to page the box uncovers 8 columns and covers 8 new ones. Both have to be written, the
// uncovered ones as white, while the rest may be left to the frame below. If an uncovered pixel
// were masked, the old box would remain and the comparison would count it.
TEST(GifWriter, OptimisedFrameCarriesOnlyTheChangedPixels)
{
    const QList<SlideModelPtr> pages = threeBoxPages({Qt::white, Qt::white, Qt::white});
    const QString path = writePresentation(makePresentation(pages), QStringLiteral("changed.gif"), true);
    const QList<QImage> shown = coalescedFrames(path);
    ASSERT_EQ(shown.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const FrameDifference difference = compareToPage(shown[i], *pages[i]);
        EXPECT_EQ(difference.alphaDiffers, 0);
        EXPECT_EQ(difference.differs, 0);
    }
    const GifBlocks gif = walkGif(readFile(path));
    ASSERT_EQ(gif.images.size(), 3);
    EXPECT_TRUE(gif.images[1].control->transparent);
    EXPECT_TRUE(gif.images[2].control->transparent);
}

TEST(GifWriter, InMemoryAndTwoPassWriteTheSameBytes)
{
    QColor halfGreen(0, 200, 0, 100);
    // The pages mix what could make the two writers part ways: a small change between opaque
    // pages, a clear page covered completely by its box, a partly transparent background, and
    // sizes that change from 50 x 30 to 70 x 20 and 40 x 40.
    const QList<SlideModelPtr> pages = {
        makePage(QSize(50, 30), Qt::white, 0.3f, {makeBox(5, 5, 10, 10, Red)}),
        makePage(QSize(50, 30), Qt::white, 0.0f, {makeBox(5, 5, 10, 10, Red), makeBox(30, 8, 5, 5, Blue)}),
        makePage(QSize(50, 30), Qt::transparent, 1.0f, {makeBox(0, 0, 50, 30, Navy)}),
        makePage(QSize(50, 30), halfGreen, 0.0f, {makeBox(20, 10, 15, 15, QColor(200, 150, 20))}),
        makePage(QSize(70, 20), Qt::transparent, 2.0f, {makeBox(1, 1, 10, 10, Red)}),
        makePage(QSize(40, 40), Qt::white, 2.0f, {makeBox(1, 1, 10, 10, Red)}),
    };
    for (const bool optimize : {false, true}) {
        for (const float scale : {1.0f, 0.7f}) {
            SCOPED_TRACE(testing::Message() << "optimize " << optimize << " scale " << scale);
            const auto presentation = makePresentation(pages, 3);
            const QByteArray inMemory =
                readFile(writePresentation(presentation, QStringLiteral("m.gif"), optimize, scale));
            // With a limit of 0.0 the same presentation goes through the two-pass writer.
            const QByteArray twoPass =
                readFile(writePresentation(presentation, QStringLiteral("t.gif"), optimize, scale, 0.0));
            // Two empty results would compare as equal, so a run that wrote nothing has to be
            // caught first.
            ASSERT_FALSE(inMemory.isEmpty());
            // Compared inside EXPECT_TRUE so that a difference gives the short message and not a
            // dump of both files.
            EXPECT_TRUE(inMemory == twoPass) << "the two writers differ";
            EXPECT_TRUE(walkGif(twoPass).error.isEmpty());
        }
    }
}

TEST(GifWriter, ProgressOfBothWriters)
{
    const auto presentation = makePresentation(threeBoxPages({Qt::white, Qt::gray, Qt::white}));
    struct Case
    {
        double twoPassArea;
        QList<int> percents;
    };
    // In memory, six reports lead to 99 and the last 100 follows once the file is written. In two
    // passes, the three pages of the first pass lead to 50, and writing the header and frames
    // takes the rest. The values are exact, so a change to the number or weight of the steps has
    // to be made here too.
    const QList<Case> cases = {
        {GifWriter::TWO_PASS_AREA, {16, 32, 49, 66, 82, 99, 100}},
        {0.0, {16, 33, 50, 57, 65, 74, 82, 90, 99, 100}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.twoPassArea);
        auto writer = std::make_shared<GifWriter>(true);
        RecordingListener listener;
        writer->setTwoPassArea(c.twoPassArea);
        writer->setProgressListener(&listener);
        writer->setTask(presentation, gifPath(QStringLiteral("progress.gif")), 100, false, 1.0f);
        writer->run();
        EXPECT_EQ(listener.percents(), c.percents);
        EXPECT_TRUE(listener.failure().isEmpty());
        // The listener lives on the stack of the test, so the writer must not keep its pointer
        // once the run is over.
        EXPECT_EQ(writer->progressListener(), nullptr);
    }
}

TEST(GifWriter, EmptyPresentationWritesNoFile)
{
    auto writer = std::make_shared<GifWriter>(false);
    RecordingListener listener;
    writer->setProgressListener(&listener);
    const QString path = gifPath(QStringLiteral("empty.gif"));
    writer->setTask(makePresentation({}), path, 100, false, 1.0f);
    writer->run();
    // The closing 100 comes even with nothing to do, so that whoever waits for it is released.
    EXPECT_EQ(listener.percents(), QList<int>{100});
    EXPECT_FALSE(QFile::exists(path));
}

TEST(GifWriter, FailuresReport100WithTheReason)
{
    const auto presentation = makePresentation(threeBoxPages({Qt::white, Qt::gray, Qt::white}));
    for (const double twoPassArea : {GifWriter::TWO_PASS_AREA, 0.0}) {
        SCOPED_TRACE(twoPassArea);
        // The disk fills after the header and a few frame bytes.
        FullDiskGifWriter writer(false, 250);
        RecordingListener listener;
        writer.setTwoPassArea(twoPassArea);
        writer.setProgressListener(&listener);
        writer.setTask(presentation, QStringLiteral("unused.gif"), 100, false, 1.0f);
        writer.run();
        const QList<int> percents = listener.percents();
        ASSERT_FALSE(percents.isEmpty());
        // A failed run ends with 100 just like a good one. Only the failure text tells them apart,
        // so a listener has to look at both.
        EXPECT_EQ(percents.last(), 100);
        // Mid-way: two-pass, once the header is written and frames follow;
        // in memory, as the file is written after the pages.
        EXPECT_TRUE(percents.contains(twoPassArea == 0.0 ? 57 : 99)) << testing::PrintToString(percents);
        EXPECT_TRUE(listener.failure().contains(QLatin1String("No space left on device")))
            << listener.failure().toStdString();
    }
    // A folder that does not exist: nothing written, the reason reported.
    GifWriter writer(false);
    RecordingListener listener;
    writer.setProgressListener(&listener);
    // The writer does not create missing folders, so this run fails on the path alone, with no
    // full disk involved.
    writer.setTask(presentation, testFilePath(QStringLiteral("no/such/folder/x.gif")), 100, false, 1.0f);
    writer.run();
    EXPECT_EQ(listener.percents().last(), 100);
    EXPECT_FALSE(listener.failure().isEmpty());
}

TEST(GifWriter, AFailedRunKeepsTheEarlierFile)
{
    // The two-pass writer opens the file first; the second page is refused.
    const QString path = gifPath(QStringLiteral("kept.gif"));
    writeFile(path, QByteArray("earlier"));
    // The first page is fine and the second is 70000 wide, above the limit of 65535, so the
    // failure comes when work on the output has already begun.
    const auto presentation =
        makePresentation({makePage(QSize(10, 10), Qt::white), makePage(QSize(70000, 1), Qt::white)});
    GifWriter writer(false);
    RecordingListener listener;
    writer.setTwoPassArea(0.0);
    writer.setProgressListener(&listener);
    writer.setTask(presentation, path, 100, false, 1.0f);
    writer.run();
    EXPECT_FALSE(listener.failure().isEmpty());
    // The old content has to survive, which rules out truncating the file at its final path before
    // the whole run has succeeded.
    EXPECT_EQ(readFile(path), QByteArray("earlier"));
}

TEST(GifWriter, PagesBeyondTheFrameLimitsAreRefused)
{
    struct Case
    {
        QSize size;
        float scale;
        const char *reason;
    };
    // The limits apply to the scaled size: 40000 at scale 2 is 80000 and too long. 9000 x 9000
    // passes the limit on the sides but has 81 million pixels. At scale 1e30 a side is 1e32, far
    // beyond an int, so the size has to be checked before it is converted to one.
    const QList<Case> cases = {
        {QSize(70000, 1), 1.0f, "at most 65535 a side"},
        {QSize(1, 40000), 2.0f, "at most 65535 a side"},
        {QSize(9000, 9000), 1.0f, "at most 64 megapixels"},
        {QSize(100, 100), 1e30f, "at most 65535 a side"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.reason);
        const auto page = makePage(c.size, Qt::white);
        GifWriter writer(false);
        try {
            writer.writePage(false, c.scale, c.scale, gifPath(QStringLiteral("big.gif")), *page);
            // Reached only when writePage() returns without throwing.
            FAIL() << "the page was written";
        } catch (const StellarcException &failure) {
            EXPECT_TRUE(failure.message().contains(QLatin1String(c.reason))) << failure.message().toStdString();
        }
    }
}

TEST(GifWriter, SinglePageImage)
{
    QColor clear = Qt::white;
    clear.setAlpha(20);
    struct Case
    {
        QColor background;
        bool transparent;
    };
    // White at alpha 20 is faint enough to count as transparent, and an invalid QColor means that
    // there is no background at all. Both need the control block to name the clear index; the
    // opaque page does without one.
    for (const Case &c : QList<Case>{{clear, true}, {QColor(), true}, {Qt::white, false}}) {
        SCOPED_TRACE(c.transparent);
        const auto page = makePage(QSize(30, 20), c.background, 0.0f, {makeBox(2, 2, 10, 10, Red)});
        const QString path = gifPath(QStringLiteral("page.gif"));
        RecordingListener listener;
        GifWriter writer(false);
        writer.setProgressListener(&listener);
        writer.writePage(false, 1.0f, 1.0f, path, *page);
        EXPECT_EQ(listener.percents(), (QList<int>{25, 50, 100}));
        const GifBlocks gif = walkGif(readFile(path));
        ASSERT_TRUE(gif.error.isEmpty());
        EXPECT_EQ(gif.images.size(), 1);
        EXPECT_EQ(gif.controlExtensions, c.transparent ? 1 : 0);
        const QByteArray rgba = magickPixels(path, QStringLiteral("rgba"));
        ASSERT_EQ(rgba.size(), 30 * 20 * 4);
        // The last pixel, (29, 19), is background. Its alpha is byte 599 * 4 + 3 = 2399, the final
        // one of 2400.
        EXPECT_EQ(std::uint8_t(rgba[(19 * 30 + 29) * 4 + 3]), c.transparent ? 0 : 255);
        // Pixel (5, 5) is inside the box and stays opaque red whatever the background.
        EXPECT_EQ(rgba.mid((5 * 30 + 5) * 4, 4), QByteArray::fromHex("ff0000ff"));
    }
}

TEST(GifWriter, BackgroundByTheAlphaOfThePageColour)
{
    struct Case
    {
        int alpha;
        QRgb expected;
    };
    // Black over white: 230 at alpha 25 (grey 228), 102 at alpha 153.
    const QList<Case> cases = {{0, GifWriter::KEY_ARGB},     {24, GifWriter::KEY_ARGB},
                               {25, qRgb(228, 228, 228)},    {153, qRgb(102, 102, 102)},
                               {250, qRgb(0, 0, 0)},         {255, qRgb(0, 0, 0)}};
    GifWriter writer(false);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.alpha);
        QColor colour = Qt::black;
        colour.setAlpha(c.alpha);
        const auto page = makePage(QSize(8, 8), colour);
        const QImage image = writer.renderPage(*page, 1.0f, 1.0f, false);
        EXPECT_EQ(image.format(), QImage::Format_ARGB32);
        EXPECT_EQ(image.pixel(4, 4), c.expected);
    }
    // An almost opaque colour lies over black, as on an indexed image:
    // white at 250 gives 250, whose nearest entry is the grey 252.
    for (const float scale : {1.0f, 1.5f}) {
        QColor white = Qt::white;
        white.setAlpha(250);
        const auto page = makePage(QSize(8, 8), white);
        // Over white this would be 255, so the grey proves that black lies beneath. The second
        // scale makes sure that scaled pages follow the same rule.
        EXPECT_EQ(writer.renderPage(*page, scale, scale, false).pixel(4, 4), qRgb(252, 252, 252)) << scale;
        // Same page, now fully opaque: pure white can be reached, so the grey above comes from the
        // alpha and not from the colour table.
        page->setBackgroundColor(Qt::white);
        EXPECT_EQ(writer.renderPage(*page, scale, scale, false).pixel(4, 4), qRgb(255, 255, 255)) << scale;
    }
}

TEST(GifWriter, NoAntialiasingFlagAndBorder)
{
    const auto page = makePage(QSize(40, 40), Qt::white);
    page->setBackground(std::make_shared<CircleBackground>());
    GifWriter writer(false);
    // Collects the distinct colours, so that smooth edges show up as more than two entries.
    auto colours = [](const QImage &image) {
        QSet<QRgb> seen;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                seen.insert(image.pixel(x, y));
        return seen;
    };
    EXPECT_GT(colours(writer.renderPage(*page, 1.0f, 1.0f, false)).size(), 2);
    // The last argument turns antialiasing off, which has to hold for a background that paints
    // itself and sets no hints of its own.
    EXPECT_EQ(colours(writer.renderPage(*page, 1.0f, 1.0f, true)),
              (QSet<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}));

    // A border of width 1 covers the outermost pixels exactly.
    const auto bordered = makePage(QSize(20, 10), Qt::white);
    bordered->setBorderPaint(std::make_shared<ColorPaintAgent>(Red));
    const QImage image = writer.renderPage(*bordered, 1.0f, 1.0f, false);
    for (const QPoint p : {QPoint(0, 5), QPoint(19, 5), QPoint(10, 0), QPoint(10, 9)})
        EXPECT_EQ(image.pixel(p), qRgb(255, 0, 0)) << p.x() << "," << p.y();
    // One pixel further in is background again, so the border is neither wider than 1 nor smeared
    // over two pixels.
    EXPECT_EQ(image.pixel(1, 5), qRgb(255, 255, 255));
    // A width of 3 grows inwards and covers columns 0, 1 and 2, leaving column 3 white.
    bordered->setBorderStyle(std::make_shared<GenericStroke>(
        BasicStrokeParam(3.0f, GenericStroke::CAP_BUTT, GenericStroke::JOIN_MITER, 10.0f)));
    const QImage wide = writer.renderPage(*bordered, 1.0f, 1.0f, false);
    EXPECT_EQ(wide.pixel(2, 5), qRgb(255, 0, 0));
    EXPECT_EQ(wide.pixel(3, 5), qRgb(255, 255, 255));
}

TEST(GifWriter, MaskUnchangedOverTheCommonArea)
{
    GifWriter writer(true);
    // The sizes differ on purpose: 4 x 3 against 5 x 2 have 4 x 2 pixels in common.
    QImage previous(4, 3, QImage::Format_ARGB32);
    previous.fill(qRgb(255, 0, 0));
    QImage image(5, 2, QImage::Format_ARGB32);
    image.fill(qRgb(255, 0, 0));
    image.setPixel(1, 1, qRgb(0, 0, 255));
    EXPECT_TRUE(writer.maskUnchanged(image, previous));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 5; ++x) {
            // Column 4 has no earlier pixel to match and keeps its red, although the colour is the
            // same. Pixel (1, 1) has changed and keeps its blue. The other seven common pixels
            // become the key colour.
            const QRgb expected = x == 4 ? qRgb(255, 0, 0) : x == 1 && y == 1 ? qRgb(0, 0, 255) : GifWriter::KEY_ARGB;
            EXPECT_EQ(image.pixel(x, y), expected) << x << "," << y;
        }
    QImage other(4, 3, QImage::Format_ARGB32);
    other.fill(qRgb(0, 255, 0));
    const QImage kept = other.copy();
    // With no pixel in common the result is false, and the image has to be left exactly as it was.
    EXPECT_FALSE(writer.maskUnchanged(other, previous));
    EXPECT_EQ(other, kept);
}
