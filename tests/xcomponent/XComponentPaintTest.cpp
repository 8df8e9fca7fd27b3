/*
 * Paints small test shapes into in-memory images and reads back single pixels to check how
 * XComponent::paint treats clips, transforms and filters. The expected colours follow from
 * geometry: a shared helper gives a red square whose right half is clipped away, drawn on white.
 * The filter tests also watch getFilterImage(), which is null while no rendering is cached, and
 * paintCount, which tells whether the element drew itself again or was served from the cache.
 */
#include "TestElements.h"

#include "paint/PaintAgentFactory.h"
#include "support/ImageCompare.h"
#include "util/ShapeBuilder.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

// A new QImage holds undefined pixels, so it must be filled before painting. The fill is opaque,
// which lets pixel() compare equal to the opaque values of qRgb.
QImage whiteImage(int w = 200, int h = 120)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

// Without a stroke only the fill colours pixels, so own x = 25 is red and own x = 75, in the
// clipped half, keeps the background.
std::shared_ptr<TestShape> redSquareClippedToItsLeftHalf()
{
    auto element = TestShape::rectangle(0, 0, 100, 100);
    element->setFillPaint(PaintAgentFactory::createDefaultPaintAgent(Qt::red));
    element->setStrokePaint(nullptr);
    element->setClip(ShapeBuilder::rectangle(0, 0, 50, 100));
    return element;
}

// Collects the warnings issued while it lives.
class WarningCounter
{
public:
    // Installing a handler returns the one that was active, and the destructor puts that one back.
    // Resetting count here makes a counter created in a loop start from zero in each round.
    WarningCounter() : previous(qInstallMessageHandler(&WarningCounter::handle)) { count = 0; }
    ~WarningCounter() { qInstallMessageHandler(previous); }
    // Static because a Qt message handler is a plain function with no object to write to. Two
    // counters alive at once would share this number.
    static inline int count = 0;

private:
    // Messages are not passed on to the previous handler, so nothing is printed while a counter
    // lives.
    static void handle(QtMsgType type, const QMessageLogContext &, const QString &)
    {
        if (type == QtWarningMsg)
            ++count;
    }
    QtMessageHandler previous;
};

TEST(XComponentPaint, ClipIsAppliedAndThePainterRestored)
{
    auto element = redSquareClippedToItsLeftHalf();
    QImage image = whiteImage();
    QPainter painter(&image);
    // The caller's own clip is wider than the element's, so comparing it afterwards shows that
    // paint() brought back this very clip and did not merely leave some clip set.
    painter.setClipRect(QRect(0, 0, 150, 120));
    const QPainterPath clipBefore = painter.clipPath();
    element->paint(painter);
    EXPECT_TRUE(painter.hasClipping());
    EXPECT_EQ(painter.clipPath(), clipBefore);
    painter.end();
    EXPECT_EQ(image.pixel(25, 50), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(75, 50), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(150, 50), qRgb(255, 255, 255));
}

TEST(XComponentPaint, ClipFollowsTheElementTransform)
{
    auto element = redSquareClippedToItsLeftHalf();
    element->translate(60, 10);
    QImage image = whiteImage();
    QPainter painter(&image);
    element->paint(painter);
    painter.end();
    // Moved by 60, the visible half spans x = 60 to 110 on the page, and 85 is own x = 25. A clip
    // that stayed at 0 to 50 would leave this pixel white.
    EXPECT_EQ(image.pixel(85, 50), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(135, 50), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(30, 50), qRgb(255, 255, 255));
}

TEST(XComponentPaint, StubFilterGivesTheSamePixels)
{
    auto plain = redSquareClippedToItsLeftHalf();
    plain->setStrokePaint(XComponent::defaultStrokePaint());
    auto filtered = redSquareClippedToItsLeftHalf();
    filtered->setStrokePaint(XComponent::defaultStrokePaint());
    filtered->translate(20.0, 10.0);
    plain->translate(20.0, 10.0);
    // Both shapes carry the same stroke and translation, so the filter is the sole difference
    // between the two images.
    filtered->addFilterPrimitive(std::make_shared<TestPrimitive>());

    QImage expected = whiteImage();
    QPainter direct(&expected);
    plain->paint(direct);
    direct.end();

    QImage actual = whiteImage();
    QPainter painter(&actual);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QPainter::RenderHints hintsBefore = painter.renderHints();
    filtered->paint(painter);
    EXPECT_EQ(painter.renderHints(), hintsBefore);
    painter.end();

    EXPECT_FALSE(filtered->getFilterImage().isNull());
    EXPECT_EQ(filtered->getFilterImage().format(), QImage::Format_ARGB32_Premultiplied);
    // The square is 100 wide and its clip 50, so the cached image has room around the outline and
    // is not cut down to the clip.
    EXPECT_EQ(filtered->getFilterImage().size(), QSize(120, 120));
    EXPECT_TRUE(testsupport::imagesMatch(actual, expected));
}

TEST(XComponentPaint, CachedRenderingIsReusedAndDroppedOnChange)
{
    auto element = redSquareClippedToItsLeftHalf();
    element->addFilterPrimitive(std::make_shared<TestPrimitive>());
    QImage image = whiteImage();
    QPainter painter(&image);
    element->paint(painter);
    EXPECT_EQ(element->paintCount, 1);
    element->paint(painter);
    EXPECT_EQ(element->paintCount, 1); // from the cache

    element->setClip(ShapeBuilder::rectangle(0, 0, 30, 100));
    EXPECT_TRUE(element->getFilterImage().isNull());
    element->paint(painter);
    EXPECT_EQ(element->paintCount, 2);
    EXPECT_FALSE(element->getFilterImage().isNull());

    // Setting the very same filter again still counts as a change and drops the cache.
    element->setFilter(element->getFilter());
    EXPECT_TRUE(element->getFilterImage().isNull());
    // Fills the cache again. Without this the image would already be null and the check after
    // invalidateRendering() would prove nothing.
    element->paint(painter);
    element->invalidateRendering();
    EXPECT_TRUE(element->getFilterImage().isNull());
    painter.end();
}

TEST(XComponentPaint, OversizedFilterRenderingPaintsUnfilteredWithOneWarning)
{
    // The first size is long but covers just 200,000 square units; the second has shorter sides
    // but covers 81,000,000. Both have to be refused a filter image.
    const struct
    {
        double w, h;
    } sizes[] = {{20000, 10}, {9000, 9000}};
    for (const auto &size : sizes) {
        auto element = TestShape::rectangle(0, 0, size.w, size.h);
        element->setFillPaint(PaintAgentFactory::createDefaultPaintAgent(Qt::red));
        element->addFilterPrimitive(std::make_shared<TestPrimitive>());
        QImage image = whiteImage(20, 20);
        WarningCounter warnings;
        QPainter painter(&image);
        element->paint(painter);
        element->paint(painter);
        painter.end();
        // Two paints give one warning, so an element does not repeat it. The next size uses a new
        // element, and that one warns again.
        EXPECT_EQ(WarningCounter::count, 1) << size.w;
        EXPECT_TRUE(element->getFilterImage().isNull());
        EXPECT_EQ(element->paintCount, 2);
        EXPECT_EQ(image.pixel(10, 5), qRgb(255, 0, 0));
    }
}

TEST(XComponentPaint, EmptyFilterPaintsTheElementNormally)
{
    auto element = redSquareClippedToItsLeftHalf();
    element->setFilter(std::make_shared<FilterDefinition>());
    QImage image = whiteImage();
    QPainter painter(&image);
    element->paint(painter);
    painter.end();
    EXPECT_EQ(image.pixel(25, 50), qRgb(255, 0, 0));
    // A filter without primitives renders no intermediate image, so there is nothing to cache.
    EXPECT_TRUE(element->getFilterImage().isNull());
}

TEST(XComponentPaint, ExcludeFromClipRemovesTheOutline)
{
    // A cutter flush with the right side, and one reaching beyond it.
    for (const double cutterWidth : {50.0, 60.0}) {
        SCOPED_TRACE(cutterWidth);
        // Without a clip the clip becomes the own outline minus the outline.
        auto element = TestShape::rectangle(0, 0, 100, 100);
        element->setFillPaint(PaintAgentFactory::createDefaultPaintAgent(Qt::red));
        element->setStrokePaint(nullptr);
        element->excludeFromClip(ShapeBuilder::rectangle(50, 0, cutterWidth, 100).toPainterPath());
        ASSERT_TRUE(element->getClip());
        // The cutters span x = 50 to 100 and 50 to 110. What sticks out must not be added to the
        // clip, so both leave 0 to 50.
        EXPECT_EQ(element->getClip()->getTightBounds(), QRectF(0, 0, 50, 100));
        const auto painted = [&element] {
            QImage image = whiteImage();
            QPainter painter(&image);
            element->paint(painter);
            return image;
        };
        QImage image = painted();
        EXPECT_EQ(image.pixel(25, 50), qRgb(255, 0, 0));
        EXPECT_EQ(image.pixel(75, 50), qRgb(255, 255, 255));

        // With a clip the clip shrinks further.
        element->excludeFromClip(ShapeBuilder::rectangle(0, 0, 20, 100).toPainterPath());
        // Removing 0 to 20 from the clip 0 to 50 leaves 20 to 50: x = 10 turns white, 35 stays
        // red, and 75 stays white because the first cut still holds.
        image = painted();
        EXPECT_EQ(image.pixel(10, 50), qRgb(255, 255, 255));
        EXPECT_EQ(image.pixel(35, 50), qRgb(255, 0, 0));
        EXPECT_EQ(image.pixel(75, 50), qRgb(255, 255, 255));
    }
}

TEST(XComponentPaint, DrawClipOutlineRestoresThePen)
{
    auto element = redSquareClippedToItsLeftHalf();
    QImage image = whiteImage();
    QPainter painter(&image);
    const QPen pen(Qt::green, 1.0);
    painter.setPen(pen);
    element->drawClipOutline(painter, Qt::blue);
    EXPECT_EQ(painter.pen(), pen);
    painter.end();
    EXPECT_EQ(QColor(image.pixel(50, 50)).blue(), 255);
    // The middle of the clip stays white, as the outline is drawn without filling it.
    EXPECT_EQ(image.pixel(25, 50), qRgb(255, 255, 255));
}

} // namespace
