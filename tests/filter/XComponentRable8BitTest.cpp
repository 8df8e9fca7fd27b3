/*
 * Checks how an element is rendered to an image on the device grid, and when an earlier rendering
 * is used again. The element's `paintCount` tells a cache hit from a new paint, since a hit leaves
 * it unchanged. Further tests read single pixels to pin down the offset between page, device and
 * image, and the local space mode.
 */
#include "FilterTestElements.h"

#include "filter/FilterContext.h"
#include "filter/XComponentRable8Bit.h"
#include "util/TransformUtil.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

const QRectF sourceBounds(-4, -2, 48, 24);

TEST(XComponentRable8Bit, CacheReusesRenderingsMovedByWholePixels)
{
    // Moves by (3, 0) and (0, -7) are whole pixels and reuse the first painting. A move by half a
    // pixel changes the edge coverage and a scale of 2 the size, so both paint again.
    const struct
    {
        QTransform first;
        QTransform second;
        int paints;
    } cases[] = {
        {QTransform::fromTranslate(10, 0), QTransform::fromTranslate(10, 0), 1},
        {QTransform::fromTranslate(10, 0), QTransform::fromTranslate(13, 0), 1},
        {QTransform::fromTranslate(10, 0), QTransform::fromTranslate(10, -7), 1},
        {QTransform::fromTranslate(10, 0), QTransform::fromTranslate(10.5, 0), 2},
        {QTransform::fromTranslate(10, 0), QTransform(2, 0, 0, 2, 10, 0), 2},
    };
    for (const auto &c : cases) {
        auto element = FilterTestShape::rectangle(0, 0, 40, 20);
        XComponentRable8Bit source(*element);
        const XComponentRed8BitPtr first = source.createRendering(c.first, sourceBounds);
        const XComponentRed8BitPtr second = source.createRendering(c.second, sourceBounds);
        ASSERT_TRUE(first && second);
        EXPECT_EQ(element->paintCount, c.paints) << c.second.dx();
        EXPECT_EQ(second->getDeviceTransform(), c.second);
        // Either way the rendering covers the bounds under the new transform.
        EXPECT_EQ(second->getDeviceRect(), c.second.mapRect(sourceBounds).toAlignedRect());
        if (c.paints == 1) {
            // Equal cache keys mean that both images share the same pixel data; a changed copy
            // would have its own key.
            EXPECT_EQ(second->getImage().cacheKey(), first->getImage().cacheKey());
        }
    }
}

TEST(XComponentRable8Bit, EmptyBoundsDropTheCache)
{
    auto element = FilterTestShape::rectangle(0, 0, 40, 20);
    XComponentRable8Bit source(*element);
    ASSERT_TRUE(source.createRendering(QTransform(), sourceBounds));
    EXPECT_FALSE(source.createRendering(QTransform(), QRectF(0, 0, 0, 10)));
    EXPECT_FALSE(source.createRendering(QTransform(), QRectF(0, 0, 10, -1)));
    ASSERT_TRUE(source.createRendering(QTransform(), sourceBounds));
    // The last request equals the first. Had the empty ones left the cache alone, the count would
    // be 1.
    EXPECT_EQ(element->paintCount, 2);
}

TEST(XComponentRable8Bit, RenderingHoldsTheElementOnTheDeviceGrid)
{
    auto element = FilterTestShape::rectangle(0, 0, 40, 20);
    element->translate(5, 5);
    XComponentRable8Bit source(*element);
    EXPECT_EQ(source.getBounds2D(), QRectF(5, 5, 40, 20));
    const XComponentRed8BitPtr rendering = source.createRendering(QTransform::fromTranslate(-5, 0), QRectF(0, 0, 60, 30));
    ASSERT_TRUE(rendering);
    EXPECT_EQ(rendering->getDeviceRect(), QRect(-5, 0, 60, 30));
    const QImage &image = rendering->getImage();
    EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    // Page (5, 5) is device (0, 5), image (5, 5).
    EXPECT_EQ(image.pixel(5, 5), qRgba(255, 0, 0, 255));
    // One pixel left of the element's edge, inside the rendering but unpainted.
    EXPECT_EQ(qAlpha(image.pixel(4, 5)), 0);

    FilterContext context;
    const FilterImagePtr linear = rendering->toLinear(context);
    ASSERT_TRUE(linear);
    EXPECT_EQ(linear->rect(), QRect(-5, 0, 60, 30));
    // Pixels of the linear image are addressed by device position: (0, 5) is the pixel read above
    // as (5, 5). Full red stays exactly 1.0 in linear light.
    EXPECT_EQ(linear->pixel(0, 5), (FilterPixel{1.0f, 0.0f, 0.0f, 1.0f}));
}

TEST(XComponentRable8Bit, LocalSpaceCancelsTheElementTransform)
{
    auto element = FilterTestShape::rectangle(0, 0, 40, 20);
    element->separate = true;
    element->setTransform(TransformUtil::rotation(std::numbers::pi / 3, 10, 10));
    XComponentRable8Bit source(*element, true);
    // The bounds are those of the untransformed outline, free of the rotation by 60 degrees.
    EXPECT_EQ(source.getBounds2D(), QRectF(0, 0, 40, 20));
    const XComponentRed8BitPtr rendering = source.createRendering(QTransform(), QRectF(0, 0, 40, 20));
    ASSERT_TRUE(rendering);
    const QImage &image = rendering->getImage();
    // Two opposite corners. A rotation left in place would turn the outline away from both.
    EXPECT_EQ(image.pixel(0, 0), qRgba(255, 0, 0, 255));
    EXPECT_EQ(image.pixel(39, 19), qRgba(255, 0, 0, 255));

    // The determinant is 1 * 0 - 0 * 2 = 0, so there is no inverse to cancel the transform with
    // and no rendering comes back.
    element->setTransform(QTransform(1, 0, 2, 0, 0, 0)); // singular
    XComponentRable8Bit singular(*element, true);
    EXPECT_FALSE(singular.createRendering(QTransform(), QRectF(0, 0, 40, 20)));
}

} // namespace
