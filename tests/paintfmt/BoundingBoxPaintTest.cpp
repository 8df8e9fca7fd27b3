/*
 * Checks gradients whose coordinates are relative to the box of the element they fill. The tests
 * read markup, render each element and sample the red channel, which rises from 0 to 255 along a
 * black to white gradient and so tells the position within it.
 */
#include "PaintDocument.h"

#include "paint/GradientPaintAgent.h"

#include <gtest/gtest.h>

namespace {

int redAt(const QImage &image, int x, int y)
{
    return qRed(image.pixel(x, y));
}

} // namespace

TEST(BoundingBoxPaintTest, EachElementRunsBlackToWhiteAcrossItsOwnWidth)
{
    PaintReader reader;
    const XComponentList elements = reader.readContent(QStringLiteral(
        "<defs><linearGradient id=\"g\" x1=\"0%\" x2=\"100%\">"
        "<stop offset=\"0\" stop-color=\"black\"/><stop offset=\"1\" stop-color=\"white\"/></linearGradient></defs>"
        "<rect id=\"narrow\" x=\"10\" width=\"100\" height=\"10\" fill=\"url(#g)\"/>"
        "<rect id=\"wide\" x=\"10\" y=\"20\" width=\"300\" height=\"10\" fill=\"url(#g)\"/>"));
    ASSERT_EQ(elements.size(), 2);
    const auto shared = std::dynamic_pointer_cast<GradientPaintAgent>(reader.context.paint(QStringLiteral("g")));
    ASSERT_TRUE(shared && shared->isBoundingBoxUnits());
    for (const XComponentPtr &element : elements) {
        // The two boxes are 100 and 300 wide and need different end points, so neither element can
        // use the shared definition itself.
        EXPECT_NE(element->getFillPaint(), shared);
        EXPECT_TRUE(element->isApplyTransformAll());
    }

    const QImage narrow = render(elements[0], 320, 40);
    // The box runs from x = 10 to 110, so x = 60 is halfway and near 128; the wide one is halfway
    // at 160.
    EXPECT_NEAR(redAt(narrow, 10 + 50, 5), 128, 3);
    EXPECT_LT(redAt(narrow, 11, 5), 8);
    EXPECT_GT(redAt(narrow, 108, 5), 247);
    const QImage wide = render(elements[1], 320, 40);
    EXPECT_NEAR(redAt(wide, 10 + 150, 25), 128, 3);
    EXPECT_LT(redAt(wide, 11, 25), 8);
    EXPECT_GT(redAt(wide, 308, 25), 247);
}

TEST(BoundingBoxPaintTest, ForwardReferenceToABoundingBoxGradient)
{
    PaintReader reader;
    const XComponentList elements = reader.readContent(QStringLiteral(
        "<rect width=\"100\" height=\"10\" fill=\"url(#g)\"/>"
        "<defs><linearGradient id=\"g\" color-interpolation=\"linearRGB\">"
        "<stop stop-color=\"black\"/><stop stop-color=\"white\"/></linearGradient></defs>"));
    ASSERT_EQ(elements.size(), 1);
    const QImage image = render(elements[0], 100, 10);
    // Halfway in linear light is 0.5, which encodes to about 188 in sRGB. Mixing the encoded
    // values would give 128, so this also shows that color-interpolation was followed.
    EXPECT_NEAR(redAt(image, 50, 5), 188, 3);
}
