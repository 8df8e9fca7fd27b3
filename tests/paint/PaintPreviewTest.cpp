/*
 * Checks the preview images the paint factory makes from a colour record, from a finished paint,
 * or from no paint at all. The image starts out transparent, so alpha shows where something was
 * drawn.
 */
#include "paint/ColorPaintAgent.h"
#include "paint/ColorPaintParam.h"
#include "paint/PaintAgentFactory.h"

#include <gtest/gtest.h>

TEST(PaintPreview, ColourFillsTheWholeImage)
{
    const QImage image = PaintAgentFactory::createPreviewImage(ColorPaintParam(QColor(Qt::red)), 20, 10);
    ASSERT_EQ(image.size(), QSize(20, 10));
    EXPECT_TRUE(image.hasAlphaChannel());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixel(x, y), qRgba(255, 0, 0, 255)) << x << "," << y;
    }
}

TEST(PaintPreview, TranslucentColourOnTransparent)
{
    const QImage image =
        PaintAgentFactory::createPreviewImage(std::make_shared<ColorPaintAgent>(QColor(0, 0, 255, 128)), 4, 4);
    // Alpha stays 128 because nothing lies beneath; an opaque background would have raised it to
    // 255.
    EXPECT_EQ(qAlpha(image.pixel(2, 2)), 128);
    EXPECT_EQ(qBlue(image.pixel(2, 2)), 255);
}

TEST(PaintPreview, NullPaintDrawsAWhiteCross)
{
    const QImage image = PaintAgentFactory::createPreviewImage(PaintAgentPtr(), 10, 10);
    ASSERT_EQ(image.size(), QSize(10, 10));
    // The three white samples lie on the diagonals x = y and x + y = 10.
    EXPECT_EQ(image.pixel(5, 5), qRgba(255, 255, 255, 255));
    EXPECT_EQ(image.pixel(2, 2), qRgba(255, 255, 255, 255));
    EXPECT_EQ(image.pixel(8, 2), qRgba(255, 255, 255, 255));
    EXPECT_EQ(qAlpha(image.pixel(5, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(0, 5)), 0);
    // One pixel off the diagonal x + y = 10, so this also keeps the line thin.
    EXPECT_EQ(qAlpha(image.pixel(3, 6)), 0);
    // Aliased: no grey pixels anywhere.
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            const int a = qAlpha(image.pixel(x, y));
            ASSERT_TRUE(a == 0 || a == 255) << x << "," << y;
        }
    }
}

TEST(PaintPreview, EmptySize)
{
    // A zero width gives a null image, not an exception.
    EXPECT_TRUE(PaintAgentFactory::createPreviewImage(PaintAgentPtr(), 0, 10).isNull());
}
