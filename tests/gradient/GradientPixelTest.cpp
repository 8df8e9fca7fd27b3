/*
 * Renders gradients onto a white image and reads back single pixels, mostly the red channel of a
 * black to white ramp, where the value is simply the position along the ramp. The first tests
 * cover the mixing space, the cycle methods and the transform. The others create a gradient in
 * bounding box units, pass an element's bounds to fitToBounds() and render the agent it returns.
 * Expected values allow a few levels of tolerance, since a pixel is sampled at its middle and not
 * at its left edge.
 */
#include "GradientRender.h"

#include "paint/LinearGradientPaintAgent.h"
#include "paint/LinearGradientPaintParam.h"
#include "paint/PaintAgentFactory.h"
#include "paint/RadialGradientPaintAgent.h"
#include "paint/RadialGradientPaintParam.h"

#include <gtest/gtest.h>

using gradienttest::blackToWhite;
using gradienttest::render;
using gradienttest::zeroToOne;

namespace {

// The ramp spans x = 0 to 100, so pixel x shows position (x + 0.5) / 100.
PaintAgentPtr blackToWhiteOver100(int cycle, bool sRGB)
{
    return std::make_shared<LinearGradientPaintAgent>(0, 0, 100, 0, blackToWhite(), zeroToOne(), cycle, QTransform(),
                                                      sRGB);
}

} // namespace

TEST(GradientPixels, InterpolationSpaces)
{
    EXPECT_NEAR(qRed(render(blackToWhiteOver100(0, true), 100, 10).pixel(50, 5)), 128, 3);
    // Same position, 0.505, but mixed in linear light: encoding that back to sRGB gives about
    // 0.739, or 188, where a direct sRGB mix gives 129.
    EXPECT_NEAR(qRed(render(blackToWhiteOver100(0, false), 100, 10).pixel(50, 5)), 188, 3);
    const QImage image = render(blackToWhiteOver100(0, true), 100, 10);
    EXPECT_LE(qRed(image.pixel(0, 5)), 3);
    EXPECT_GE(qRed(image.pixel(99, 5)), 252);
}

TEST(GradientPixels, CycleMethodsBeyondTheEnd)
{
    // Pixel 125 is at position 1.255. Cycle 0 holds the end at 255, cycle 2 starts over at 0.255
    // (about 65) and cycle 1 runs back to 0.745 (about 190).
    const struct {
        int cycle;
        int expected;
    } cases[] = {{0, 255}, {2, 64}, {1, 191}};
    for (const auto &c : cases) {
        const QImage image = render(blackToWhiteOver100(c.cycle, true), 200, 10);
        EXPECT_NEAR(qRed(image.pixel(125, 5)), c.expected, 3) << c.cycle;
    }
}

TEST(GradientPixels, TransformMovesTheGradient)
{
    // Black to white over 0..10, scaled ten times and moved by 50.
    const QTransform transform = QTransform::fromTranslate(50, 0).scale(10, 1);
    // QTransform applies the scale to a point first and the translation after it, so 0..10 becomes
    // 50..150. Pixel 100 is then in the middle, 40 lies before the start and 160 past the end.
    const auto paint = std::make_shared<LinearGradientPaintAgent>(0, 0, 10, 0, blackToWhite(), zeroToOne(), 0,
                                                                  transform, true);
    const QImage image = render(paint, 200, 10);
    EXPECT_LE(qRed(image.pixel(40, 5)), 1);
    EXPECT_NEAR(qRed(image.pixel(100, 5)), 128, 3);
    EXPECT_GE(qRed(image.pixel(160, 5)), 254);
}

TEST(BoundingBoxGradient, FitsEachElementItPaints)
{
    LinearGradientPaintParam param(0, 0, 1, 0, blackToWhite(), zeroToOne(), 0);
    param.setBoundingBoxUnits(true);
    const PaintAgentPtr paint = PaintAgentFactory::createPaintAgent(param);
    const auto &gradient = dynamic_cast<const GradientPaintAgent &>(*paint);
    EXPECT_TRUE(gradient.isBoundingBoxUnits());
    // True only of the agents that fitToBounds() makes from a box gradient. The box gradient
    // itself and a plain user-space gradient both answer false.
    EXPECT_FALSE(gradient.asksForBinding());

    // The widths differ and the last rectangle is off the origin, so a ramp fitted to one element
    // or anchored at 0 would fail on another.
    const QRect rects[] = {{0, 0, 100, 10}, {0, 0, 300, 10}, {40, 3, 300, 10}};
    for (const QRect &rect : rects) {
        const QRectF bounds(rect);
        const PaintAgentPtr fitted = gradient.fitToBounds(bounds);
        ASSERT_NE(fitted, nullptr);
        // Fitting makes a new agent with its own id and leaves the box gradient alone, which is
        // why the same one can serve the next rectangle.
        EXPECT_NE(fitted, paint);
        EXPECT_NE(fitted->getId(), paint->getId());
        EXPECT_EQ(fitted->getKind(), QStringLiteral("LinearGradient"));
        const auto &plain = dynamic_cast<const GradientPaintAgent &>(*fitted);
        EXPECT_FALSE(plain.isBoundingBoxUnits());
        EXPECT_TRUE(plain.asksForBinding());
        // QRect::right() is left + width - 1, so the image reaches past the element. Row 8 lies
        // inside all three rectangles, including the one that starts at y = 3.
        const QImage image = render(fitted, rect.right() + 10, 20, bounds);
        EXPECT_LE(qRed(image.pixel(rect.left(), 8)), 3) << rect.width();
        EXPECT_NEAR(qRed(image.pixel(rect.left() + rect.width() / 2, 8)), 128, 3) << rect.width();
        EXPECT_GE(qRed(image.pixel(rect.right(), 8)), 252) << rect.width();
    }
}

TEST(BoundingBoxGradient, OwnTransformWorksInTheUnitSquare)
{
    // Over the first half of the bounds: the scale applies before the unit
    // square is mapped onto the element, so the ramp starts at the element.
    LinearGradientPaintParam param(0, 0, 1, 0, blackToWhite(), zeroToOne(), 0);
    param.setBoundingBoxUnits(true);
    param.setTransform(QTransform::fromScale(0.5, 1));
    const PaintAgentPtr paint = PaintAgentFactory::createPaintAgent(param);
    // A unit x becomes 100 + 100 * 0.5 * x, so the ramp covers 100..150 and pixel 125 is half way.
    // Scaling after the mapping instead would put it at 50..100 and leave pixel 100 white.
    const PaintAgentPtr fitted = dynamic_cast<const GradientPaintAgent &>(*paint).fitToBounds(QRectF(100, 0, 100, 10));
    const QImage image = render(fitted, 200, 10, QRectF(100, 0, 100, 10));
    EXPECT_LE(qRed(image.pixel(100, 5)), 3);
    EXPECT_NEAR(qRed(image.pixel(125, 5)), 128, 3);
    EXPECT_EQ(qRed(image.pixel(160, 5)), 255);
}

TEST(BoundingBoxGradient, RadialBecomesAnEllipseAndRemembersGivenCoordinates)
{
    RadialGradientPaintParam param(0.5f, 0.5f, 1.0f, 0.5f, blackToWhite(), zeroToOne(), 0);
    param.setBoundingBoxUnits(true);
    // A mask of flags that must come through unchanged. FocusY is set although the record has no
    // focus, so the mask is not derived from the geometry.
    param.setGivenCoordinates(RadialGradientPaintParam::CenterX | RadialGradientPaintParam::FocusY);
    const PaintAgentPtr paint = PaintAgentFactory::createPaintAgent(param);
    const auto &radial = dynamic_cast<const RadialGradientPaintAgent &>(*paint);
    EXPECT_TRUE(radial.isBoundingBoxUnits());
    EXPECT_EQ(radial.getGivenCoordinates(), RadialGradientPaintParam::CenterX | RadialGradientPaintParam::FocusY);

    // A radius of 0.5 in the unit square becomes 100 across and 50 down, so x = 150 and y = 75 are
    // both half way out.
    const PaintAgentPtr fitted = radial.fitToBounds(QRectF(0, 0, 200, 100));
    ASSERT_NE(fitted, nullptr);
    EXPECT_EQ(fitted->getKind(), QStringLiteral("RadialGradient"));
    EXPECT_TRUE(dynamic_cast<const GradientPaintAgent &>(*fitted).asksForBinding());
    const QImage image = render(fitted, 200, 100);
    EXPECT_LE(qRed(image.pixel(100, 50)), 6);
    EXPECT_NEAR(qRed(image.pixel(150, 50)), 128, 4); // half way along the long axis
    EXPECT_NEAR(qRed(image.pixel(100, 75)), 128, 4); // and along the short one
    EXPECT_EQ(qRed(image.pixel(2, 2)), 255);
}

TEST(BoundingBoxGradient, DegenerateBoundsAndPlainGradients)
{
    LinearGradientPaintParam param(0, 0, 1, 0, blackToWhite(), zeroToOne(), 0);
    param.setBoundingBoxUnits(true);
    const PaintAgentPtr boxed = PaintAgentFactory::createPaintAgent(param);
    const auto &gradient = dynamic_cast<const GradientPaintAgent &>(*boxed);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Zero width, zero height, a negative width and a NaN corner each give null instead of a
    // fitted agent, so callers have to check the result.
    for (const QRectF &bounds : {QRectF(0, 0, 0, 10), QRectF(5, 5, 10, 0), QRectF(0, 0, -4, 4), QRectF(nan, 0, 1, 1)})
        EXPECT_EQ(gradient.fitToBounds(bounds), nullptr) << bounds.width() << "x" << bounds.height();

    // A gradient in user space is used as it is.
    param.setBoundingBoxUnits(false);
    // The flag is read when an agent is created, so changing the record calls for a new agent.
    const PaintAgentPtr plain = PaintAgentFactory::createPaintAgent(param);
    // Here the very same agent comes back, with no copy and no new id.
    EXPECT_EQ(dynamic_cast<const GradientPaintAgent &>(*plain).fitToBounds(QRectF(0, 0, 50, 50)), plain);
    EXPECT_FALSE(dynamic_cast<const GradientPaintAgent &>(*plain).asksForBinding());
}
