/*
 * Renders filtered elements from end to end and checks the images, the page and the warnings.
 * renderFilteredObject() evaluates a definition over its filter region and returns an image with
 * its origin, or a status and a problem text when it is refused. paint() builds on that: a
 * rendering is drawn in place of the element, an oversized region falls back to unfiltered
 * painting with a warning, and a region without area draws nothing. The element remembers a
 * refusal until its geometry changes, so painting it again neither evaluates nor warns a second
 * time.
 */
#include "FilterTestElements.h"
#include "WarningCounter.h"

#include "filter/FilterDefinition.h"
#include "filter/FilterNode.h"
#include "paint/PaintAgentFactory.h"
#include "support/ImageCompare.h"
#include "util/ShapeBuilder.h"
#include "util/TransformUtil.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <numbers>

namespace {

QImage whiteImage(int w = 200, int h = 200)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

FilterDefinitionPtr identityFilter()
{
    auto filter = std::make_shared<FilterDefinition>();
    filter->getPrimitives().append(std::make_shared<IdentityTestParam>());
    return filter;
}

void paintOnce(XComponent &element, QImage &image)
{
    // The painter has to end before the caller reads the image; its destructor does that on
    // return.
    QPainter painter(&image);
    element.paint(painter);
}

TEST(FilterRender, RegionCoversTheEnclosingPixelRectangle)
{
    const struct
    {
        QRect outline;
        QRectF region;
        QRect image; // page pixels
    } cases[] = {
        {QRect(0, 0, 100, 50), QRectF(-10, -5, 120, 60), QRect(-10, -5, 120, 60)},
        // The integer part of the region's size would give 121 x 61 at
        // (-10.1, -5.1) and cut the last partial column and row.
        {QRect(0, 0, 101, 51), QRectF(-10.1, -5.1, 121.2, 61.2), QRect(-11, -6, 123, 63)},
    };
    for (const auto &c : cases) {
        auto element = FilterTestShape::rectangle(c.outline.x(), c.outline.y(), c.outline.width(),
                                                  c.outline.height());
        element->setFilter(identityFilter());
        // The region is the outline widened by a tenth on each side: 10 and 5 for 100 x 50, 10.1
        // and 5.1 for 101 x 51. The image then covers the pixels it touches, so -10.1 to 111.1
        // becomes -11 to 112, 123 wide.
        const QRectF region = element->getFilter()->getFilterRegion(false, *element);
        EXPECT_NEAR(region.x(), c.region.x(), 1e-9);
        EXPECT_NEAR(region.y(), c.region.y(), 1e-9);
        EXPECT_NEAR(region.width(), c.region.width(), 1e-9);
        EXPECT_NEAR(region.height(), c.region.height(), 1e-9);

        const FilterRendering rendering = element->getFilter()->renderFilteredObject(*element);
        ASSERT_TRUE(rendering.isRendered()) << qPrintable(rendering.problem);
        EXPECT_EQ(QRect(rendering.origin, rendering.image.size()), c.image);
        EXPECT_EQ(rendering.image.format(), QImage::Format_ARGB32_Premultiplied);
        // The grid is the page's pixel grid: the element's corner pixels are
        // whole, the pixels beside them empty.
        const auto at = [&](int x, int y) { return rendering.image.pixel(x - c.image.x(), y - c.image.y()); };
        // right() and bottom() are the last covered pixels, 99 and 49 in the first case, so one
        // further is already in the transparent margin.
        const int right = c.outline.right();
        const int bottom = c.outline.bottom();
        EXPECT_EQ(at(0, 0), qRgba(255, 0, 0, 255));
        EXPECT_EQ(at(right, bottom), qRgba(255, 0, 0, 255));
        EXPECT_EQ(qAlpha(at(-1, 0)), 0);
        EXPECT_EQ(qAlpha(at(right + 1, bottom)), 0);

        // Painted, the element draws its rendering over those pixels, and a
        // repaint covers them.
        QImage page = whiteImage();
        paintOnce(*element, page);
        EXPECT_EQ(element->getFilterImageBounds(), QRectF(c.image));
        EXPECT_TRUE(element->getRepaintBounds().contains(c.image));
    }
}

TEST(FilterRender, IdentityChainChangesNoPixel)
{
    const auto scene = [](bool filtered) {
        auto square = FilterTestShape::rectangle(20, 30, 120, 90, Qt::blue);
        // Fractional edges and partial opacity give blended pixels, where a rounding error on the
        // way through the filter would show; a shape of whole, opaque pixels alone could hide it.
        auto circle = FilterTestShape::make(ShapeBuilder::ellipse(45.3, 20.7, 101.5, 99.1), Qt::red);
        circle->setFillOpacity(0.6f);
        if (filtered) {
            square->setFilter(identityFilter());
            circle->setFilter(identityFilter());
        }
        QImage image = whiteImage();
        QPainter painter(&image);
        square->paint(painter);
        circle->paint(painter);
        painter.end();
        EXPECT_EQ(circle->getFilterImage().isNull(), !filtered);
        return image;
    };
    const QImage direct = scene(false);
    const QImage filtered = scene(true);
    const testsupport::ImageDifference difference = testsupport::compareImages(direct, filtered);
    EXPECT_TRUE(difference.sameSize);
    EXPECT_EQ(difference.differingPixels, 0) << "largest channel difference " << difference.maxChannelDelta;
}

TEST(FilterRender, SeparateTransformEvaluatesInTheElementsOwnSpace)
{
    auto element = FilterTestShape::rectangle(0, 0, 100, 50);
    element->separate = true;
    element->setTransform(TransformUtil::rotation(std::numbers::pi / 4));
    element->setFilter(identityFilter());

    const FilterRendering rendering = element->getFilter()->renderFilteredObject(*element);
    ASSERT_TRUE(rendering.isRendered()) << qPrintable(rendering.problem);
    // Turned by 45 degrees, the region (-10, -5, 120, 60) reaches from (-10 - 55) * 0.7071 =
    // -45.96 to (110 + 5) * 0.7071 = 81.3 across, and from -10.6 to 116.7 down. Rounded outwards
    // that is -46 to 82 and -11 to 117, 128 pixels each way.
    EXPECT_EQ(rendering.origin, QPoint(-46, -11));
    EXPECT_EQ(rendering.image.size(), QSize(128, 128));
    const auto at = [&](int x, int y) { return rendering.image.pixel(x + 46, y + 11); };
    // Turned back, (30, 40) is about (49.5, 7.1), inside the 100 x 50 rectangle.
    EXPECT_EQ(at(30, 40), qRgba(255, 0, 0, 255));
    EXPECT_EQ(at(-40, -5), 0u);      // inside the image, outside the turned region
    EXPECT_EQ(qAlpha(at(-20, 60)), 0); // within the region, outside the element

    QImage page = whiteImage();
    QPainter painter(&page);
    painter.translate(60, 20);
    element->paint(painter);
    painter.end();
    // This is (30, 40) moved by the painter's (60, 20). That translation places the picture on the
    // page but does not enter the bounds checked next.
    EXPECT_EQ(page.pixel(90, 60), qRgb(255, 0, 0));
    EXPECT_EQ(element->getFilterImageBounds(), QRectF(-46, -11, 128, 128));
}

TEST(FilterRender, SeparateTransformGridFollowsTheScale)
{
    auto element = FilterTestShape::rectangle(0, 0, 100, 50);
    element->separate = true;
    element->setTransform(QTransform::fromScale(2, 2));
    element->setFilter(identityFilter());

    const std::unique_ptr<FilterNode> node = element->getFilter()->buildFilterNode(*element);
    EXPECT_TRUE(node->getSource().isUseLocalSpace());
    // The region stays in the element's own units. The scale comes in with render(), which doubles
    // the region to (-20, -10, 240, 120) and sets the context's scale, so that primitives can
    // convert their lengths.
    EXPECT_EQ(node->getRegion(), QRectF(-10, -5, 120, 60));
    FilterContext context;
    const FilterImagePtr result = node->render(QTransform::fromScale(2, 2), context);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->rect(), QRect(-20, -10, 240, 120));
    EXPECT_EQ(context.scaleX(), 2.0);

    const FilterRendering rendering = element->getFilter()->renderFilteredObject(*element);
    ASSERT_TRUE(rendering.isRendered());
    EXPECT_EQ(QRect(rendering.origin, rendering.image.size()), QRect(-20, -10, 240, 120));
    // Adding 20 and 10 leads from grid to image coordinates. The doubled rectangle is 200 x 100,
    // so column 199 is its last and column 200 is empty.
    EXPECT_EQ(rendering.image.pixel(20 + 199, 10 + 99), qRgba(255, 0, 0, 255));
    EXPECT_EQ(qAlpha(rendering.image.pixel(20 + 200, 10 + 99)), 0);
}

TEST(FilterRender, OversizedRegionsPaintUnfilteredWithOneWarningUntilTheGeometryChanges)
{
    const struct
    {
        double w, h;
        const char *size;
    } cases[] = {{20000, 10, "24000 x 12 pixels"}, {5000, 4000, "6000 x 4800 pixels"}};
    // The region adds a fifth to each dimension: 24000 exceeds the side limit of 16384, and 6000 x
    // 4800 is 28.8 million pixels, above the total limit although both sides fit.
    for (const auto &c : cases) {
        auto element = FilterTestShape::rectangle(0, 0, c.w, c.h);
        element->setFilter(identityFilter());
        // count() is static, yet each pass expects 1, so the count has to start anew with every
        // counter object.
        WarningCounter warnings;
        QImage page = whiteImage(20, 20);
        paintOnce(*element, page);
        paintOnce(*element, page); // remembered: no second evaluation, no second warning
        ASSERT_EQ(WarningCounter::count(), 1) << c.size;
        EXPECT_TRUE(WarningCounter::messages().first().contains(element->getId()));
        EXPECT_TRUE(WarningCounter::messages().first().contains(QLatin1String(c.size)))
            << qPrintable(WarningCounter::messages().first());
        EXPECT_TRUE(element->getFilterImage().isNull());
        // Exactly two paints also means that the size is refused before the element is painted
        // into a source image.
        EXPECT_EQ(element->paintCount, 2); // unfiltered, twice
        EXPECT_EQ(page.pixel(10, 5), qRgb(255, 0, 0));

        // A new shape drops the remembered refusal: the region is now 120 x 120, the filter runs
        // and no further warning appears.
        element->setShape(ShapeBuilder::rectangle(0, 0, 100, 100));
        paintOnce(*element, page);
        EXPECT_EQ(WarningCounter::count(), 1);
        EXPECT_EQ(element->getFilterImage().size(), QSize(120, 120));
    }
}

TEST(FilterRender, StoppedEvaluationsGiveNoImage)
{
    auto element = FilterTestShape::rectangle(0, 0, 100, 50);
    element->setFilter(identityFilter());
    const FilterDefinition &filter = *element->getFilter();

    const FilterRendering expired = filter.renderFilteredObject(*element, 0);
    EXPECT_EQ(expired.status, FilterRendering::Status::Refused);
    EXPECT_TRUE(expired.image.isNull());
    EXPECT_TRUE(expired.problem.contains(QLatin1String("longer than 0 ms"))) << qPrintable(expired.problem);

    // Set before the start, so the cancellation is seen however fast the evaluation is.
    const auto token = std::make_shared<std::atomic<bool>>(true);
    const FilterRendering cancelled = filter.renderFilteredObject(*element, FilterContext::canvasDeadlineMs, token);
    EXPECT_EQ(cancelled.status, FilterRendering::Status::Refused);
    EXPECT_TRUE(cancelled.image.isNull());
    EXPECT_TRUE(cancelled.problem.contains(QLatin1String("cancelled")));

    // An element that throws while painting: nothing escapes.
    element->throwOnPaint = true;
    FilterRendering failed;
    // The exception has to end up as a Refused status with a text, so callers need no handler of
    // their own.
    EXPECT_NO_THROW(failed = filter.renderFilteredObject(*element));
    EXPECT_EQ(failed.status, FilterRendering::Status::Refused);
    EXPECT_TRUE(failed.problem.contains(QLatin1String("fails to paint")));
}

TEST(FilterRender, RegionWithoutAreaShowsNothing)
{
    // A tenth of zero width is still zero, so the region has no area. Nothing differs from
    // Refused: paint() neither warns nor falls back to painting the element unfiltered.
    auto element = FilterTestShape::rectangle(5, 5, 0, 10);
    element->setFilter(identityFilter());
    EXPECT_EQ(element->getFilter()->renderFilteredObject(*element).status, FilterRendering::Status::Nothing);

    WarningCounter warnings;
    QImage page = whiteImage(20, 20);
    paintOnce(*element, page);
    EXPECT_EQ(WarningCounter::count(), 0);
    EXPECT_EQ(element->paintCount, 0);
    EXPECT_TRUE(element->getFilterImage().isNull());
}

TEST(FilterRender, EmptyListRendersTheElementOverItsHitBounds)
{
    auto element = FilterTestShape::rectangle(10.5, 20, 30, 2);
    FilterDefinition filter;
    const FilterRendering rendering = filter.renderFilteredObject(*element);
    ASSERT_TRUE(rendering.isRendered());
    // Hit bounds (10, 20, 31, 2) widened to 4 high.
    EXPECT_EQ(QRect(rendering.origin, rendering.image.size()), QRect(10, 18, 31, 4));
    // Image row 2 is grid row 20, the first row of the rectangle. Rows 0 and 1 are the added
    // height, which lies wholly above it and stays transparent.
    EXPECT_EQ(rendering.image.pixel(15, 2), qRgba(255, 0, 0, 255));
    EXPECT_EQ(qAlpha(rendering.image.pixel(15, 0)), 0);
}

} // namespace
