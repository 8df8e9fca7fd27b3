/*
 * Turns gradient records and directly constructed agents into Qt brushes and checks which brush
 * results. The brush tells three outcomes apart: NoBrush for input that cannot form a gradient, a
 * solid colour for a linear gradient whose ends coincide, and otherwise a gradient with its
 * spread, geometry and transform. The record tests go through PaintAgentFactory, while the brush
 * tests build the agents themselves so that each bad value reaches getPaint() directly. A few
 * cases are also rendered, to show that the pixels agree with the brush.
 */
#include "GradientRender.h"

#include "paint/GradientStopBuilder.h"
#include "paint/LinearGradientPaintAgent.h"
#include "paint/LinearGradientPaintAgentGenerator.h"
#include "paint/LinearGradientPaintParam.h"
#include "paint/PaintAgentFactory.h"
#include "paint/RadialGradientPaintAgent.h"
#include "paint/RadialGradientPaintAgentGenerator.h"
#include "paint/RadialGradientPaintParam.h"
#include "paint/ColorPaintParam.h"
#include "util/StellarcException.h"

#include <QGradient>

#include <gtest/gtest.h>

#include <limits>

using gradienttest::blackToWhite;
using gradienttest::zeroToOne;

namespace {

// Null means either no paint or a brush without a gradient, so one null check covers both. The
// pointer refers to data the brush owns: do not delete it or keep it longer than the paint.
const QGradient *gradientOf(const PaintAgentPtr &paint)
{
    return paint ? paint->getPaint().gradient() : nullptr;
}

} // namespace

TEST(GradientRegistry, BuiltInKindsAndTheirRecords)
{
    // Compares pointers: the registry has to hand out the very generator that instance() returns,
    // not an equal one.
    EXPECT_EQ(PaintAgentFactory::getGenerator(QStringLiteral("LinearGradient")),
              PaintAgentGeneratorPtr(LinearGradientPaintAgentGenerator::instance()));
    EXPECT_EQ(PaintAgentFactory::getGenerator(QStringLiteral("RadialGradient")),
              PaintAgentGeneratorPtr(RadialGradientPaintAgentGenerator::instance()));
    EXPECT_NE(PaintAgentFactory::getGenerator(QStringLiteral("color")), nullptr);

    LinearGradientPaintParam linear(1, 2, 3, 4, blackToWhite(), zeroToOne(), 2);
    // Both values differ from the defaults (identity, sRGB on), so the checks below would notice
    // if the generator failed to pass them on.
    linear.setTransform(QTransform::fromScale(2, 3));
    linear.setSRGB(false);
    const PaintAgentPtr paint = PaintAgentFactory::createPaintAgent(linear);
    ASSERT_NE(paint, nullptr);
    EXPECT_EQ(paint->getKind(), QStringLiteral("LinearGradient"));
    // The cast is to a reference, so an agent of the wrong class throws std::bad_cast instead of
    // giving a null to dereference.
    const auto &g = dynamic_cast<const LinearGradientPaintAgent &>(*paint);
    EXPECT_EQ(g.getStartX(), 1.0f);
    EXPECT_EQ(g.getEndY(), 4.0f);
    EXPECT_EQ(g.getCycleMethod(), 2);
    EXPECT_EQ(g.getTransform(), QTransform::fromScale(2, 3));
    EXPECT_FALSE(g.isSRGB());
    EXPECT_FALSE(g.getFocus().has_value());
    EXPECT_TRUE(g.isDefaultRendering());
    // clone() returns the same agent, so holders of a clone share one object and one id.
    EXPECT_EQ(paint->clone(), paint);
    // The record carries no id here; the agent still gets one, 16 characters long.
    EXPECT_EQ(paint->getId().size(), 16);

    const RadialGradientPaintParam radial(5, 5, 9, 8, QPointF(6, 5), blackToWhite(), zeroToOne(), 1);
    const PaintAgentPtr r = PaintAgentFactory::createPaintAgent(radial);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->getKind(), QStringLiteral("RadialGradient"));
    const auto &rg = dynamic_cast<const RadialGradientPaintAgent &>(*r);
    // The radius is the distance from the centre to the second point: (5, 5) to (9, 8) is 4 across
    // and 3 down, hence 5.
    EXPECT_EQ(rg.getRadius(), 5.0f);
    EXPECT_EQ(rg.getFocus(), QPointF(6, 5));
    // Neither setter was called on this record, so sRGB mixing and the identity transform are what
    // an untouched record yields.
    EXPECT_TRUE(rg.isSRGB());
    EXPECT_TRUE(rg.getTransform().isIdentity());

    // A record of another kind is refused.
    EXPECT_THROW(LinearGradientPaintAgentGenerator::instance()->createPaintAgent(radial), StellarcException);
    EXPECT_THROW(RadialGradientPaintAgentGenerator::instance()->createPaintAgent(ColorPaintParam()),
                 StellarcException);
}

TEST(GradientRecords, TransformFocusAndDefaults)
{
    LinearGradientPaintParam linear(0, 0, 1, 0, QPointF(3, 3), blackToWhite(), zeroToOne(), 0);
    EXPECT_TRUE(linear.getTransform().isIdentity());
    EXPECT_TRUE(linear.isSRGB());
    EXPECT_FALSE(linear.isBoundingBoxUnits());
    linear.setTransform(QTransform::fromTranslate(4, 5));
    EXPECT_EQ(linear.getTransform(), QTransform::fromTranslate(4, 5));
    // An empty optional resets the transform to identity; it does not leave the earlier
    // translation in place.
    linear.setTransform(std::nullopt);
    EXPECT_TRUE(linear.getTransform().isIdentity());
    // The focus argument of the linear record is not kept.
    const auto paint = PaintAgentFactory::createPaintAgent(linear);
    EXPECT_FALSE(dynamic_cast<const GradientPaintAgent &>(*paint).getFocus().has_value());

    // A missing focus stays missing in the record. The centre takes its place only when the brush
    // is built, as RadialRadiusAndFocus shows.
    const RadialGradientPaintParam noFocus(0, 0, 1, 0, blackToWhite(), zeroToOne(), 0);
    EXPECT_FALSE(noFocus.getFocus().has_value());
}

TEST(GradientPaint, UnbuildableGradientsPaintNothing)
{
    const QList<QColor> three{Qt::red, Qt::green, Qt::blue};
    // A default-constructed QColor is invalid, which is different from black or transparent.
    const QList<QColor> withInvalid{Qt::red, QColor()};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Each row breaks the conditions for a gradient while the geometry stays good: as many offsets
    // as colours, at least two of them, a cycle from 0 to 2, valid colours, finite offsets and an
    // invertible transform. Scaling x by 0 gives determinant 0, so the last row cannot be
    // inverted.
    const struct {
        const char *name;
        QList<QColor> colors;
        QList<float> fractions;
        int cycle;
        QTransform transform;
    } cases[] = {
        {"three colours, two offsets", three, {0.0f, 1.0f}, 0, {}},
        {"no colours", {}, {}, 0, {}},
        {"one colour", {Qt::red}, {0.5f}, 0, {}},
        {"cycle 3", blackToWhite(), zeroToOne(), 3, {}},
        {"cycle -1", blackToWhite(), zeroToOne(), -1, {}},
        {"invalid colour", withInvalid, zeroToOne(), 0, {}},
        {"offset not a number", blackToWhite(), {0.0f, nan}, 0, {}},
        {"singular transform", blackToWhite(), zeroToOne(), 0, QTransform::fromScale(0, 1)},
    };
    for (const auto &c : cases) {
        // The ends lie 10 apart on purpose. With equal ends the linear agent would answer with the
        // last colour and these checks would not be reached.
        const auto linear = std::make_shared<LinearGradientPaintAgent>(0, 0, 10, 0, c.colors, c.fractions, c.cycle,
                                                                       c.transform, true);
        EXPECT_EQ(linear->getPaint().style(), Qt::NoBrush) << c.name;
        const auto radial = std::make_shared<RadialGradientPaintAgent>(0, 0, 10, 0, std::nullopt, c.colors,
                                                                       c.fractions, c.cycle, c.transform, true);
        EXPECT_EQ(radial->getPaint().style(), Qt::NoBrush) << c.name;
        // Filling with it leaves the surface as it was.
        const QImage image = gradienttest::render(linear, 10, 4);
        // White is the background render() starts from, so a white pixel means that nothing was
        // drawn.
        EXPECT_EQ(image.pixel(5, 2), qRgb(255, 255, 255)) << c.name;
    }
    // Geometry that is not finite.
    EXPECT_EQ(LinearGradientPaintAgent(0, 0, inf, 0, blackToWhite(), zeroToOne(), 0).getPaint().style(), Qt::NoBrush);
    EXPECT_EQ(RadialGradientPaintAgent(nan, 0, 1, 0, std::nullopt, blackToWhite(), zeroToOne(), 0).getPaint().style(),
              Qt::NoBrush);
    // A focus that is not a number spoils the whole gradient; it is not treated like a missing
    // focus, which falls back to the centre.
    EXPECT_EQ(RadialGradientPaintAgent(0, 0, 1, 0, QPointF(nan, 0), blackToWhite(), zeroToOne(), 0).getPaint().style(),
              Qt::NoBrush);
}

TEST(GradientPaint, CycleMethodsAndTransform)
{
    const struct {
        int cycle;
        QGradient::Spread spread;
    } cases[] = {{0, QGradient::PadSpread}, {1, QGradient::ReflectSpread}, {2, QGradient::RepeatSpread}};
    // Rotation combined with translation makes a transform that would not survive being reduced to
    // a scale or an offset.
    const QTransform rotation = QTransform().rotate(30).translate(5, 7);
    for (const auto &c : cases) {
        const PaintAgentPtr linear = std::make_shared<LinearGradientPaintAgent>(0, 0, 10, 0, blackToWhite(),
                                                                                zeroToOne(), c.cycle, rotation, true);
        // Stops this test before the lines below dereference a null gradient.
        ASSERT_NE(gradientOf(linear), nullptr) << c.cycle;
        EXPECT_EQ(gradientOf(linear)->type(), QGradient::LinearGradient);
        EXPECT_EQ(gradientOf(linear)->spread(), c.spread);
        // The transform is set on the brush itself; the gradient's own points are not rewritten
        // with it.
        EXPECT_EQ(linear->getPaint().transform(), rotation);
        const PaintAgentPtr radial = std::make_shared<RadialGradientPaintAgent>(
            0, 0, 10, 0, std::nullopt, blackToWhite(), zeroToOne(), c.cycle, rotation, true);
        ASSERT_NE(gradientOf(radial), nullptr) << c.cycle;
        EXPECT_EQ(gradientOf(radial)->type(), QGradient::RadialGradient);
        EXPECT_EQ(gradientOf(radial)->spread(), c.spread);
        EXPECT_EQ(radial->getPaint().transform(), rotation);
    }
}

// With start and end equal there is no axis to measure offsets along, so the linear agent paints
// one solid colour, that of the last stop, over the whole area.
TEST(GradientPaint, CoincidingEndsPaintTheLastColour)
{
    const QList<QColor> colors{QColor(255, 0, 0), QColor(0, 0, 255)};
    const auto paint = std::make_shared<LinearGradientPaintAgent>(10, 10, 10, 10, colors, zeroToOne(), 0);
    EXPECT_EQ(paint->getPaint().style(), Qt::SolidPattern);
    EXPECT_EQ(paint->getPaint().color().rgba(), qRgb(0, 0, 255));
    // The sample lies well away from the shared point (10, 10), so the colour is shown to cover
    // the area and not just that spot.
    EXPECT_EQ(gradienttest::render(paint, 20, 20).pixel(3, 15), qRgb(0, 0, 255));
    // Even when the stops would not make a gradient.
    const auto mismatched = std::make_shared<LinearGradientPaintAgent>(1, 1, 1, 1, colors, QList<float>{0.5f}, 7);
    EXPECT_EQ(mismatched->getPaint().color().rgba(), qRgb(0, 0, 255));
    // Without a colour there is no last one: no paint.
    const auto empty = std::make_shared<LinearGradientPaintAgent>(10, 10, 10, 10, QList<QColor>(), QList<float>(), 0);
    EXPECT_EQ(empty->getPaint().style(), Qt::NoBrush);
}

TEST(GradientPaint, RadialRadiusAndFocus)
{
    // Two limits apply to what is drawn. The radius is at least 0.1, so 0.05 is raised to 0.1. The
    // focus stays within 99% of the radius: (20, 50) lies 30 below the centre and is pulled back
    // along the same line to 9.9, giving (20, 29.9). A focus exactly on the circle is pulled in
    // too, from x = 10 to 10.1.
    const struct {
        const char *name;
        float endX, endY;
        std::optional<QPointF> focus;
        float radius;
        QPointF drawnFocus;
    } cases[] = {
        {"end at the centre", 20, 20, std::nullopt, 0.1f, {20, 20}},
        {"tiny radius", 20.05f, 20, std::nullopt, 0.1f, {20, 20}},
        {"no focus: the centre", 30, 20, std::nullopt, 10, {20, 20}},
        {"focus inside", 30, 20, QPointF(25, 22), 10, {25, 22}},
        {"focus outside", 30, 20, QPointF(20, 50), 10, {20, 29.9}},
        {"focus on the circle", 30, 20, QPointF(10, 20), 10, {10.1, 20}},
        {"focus outside, diagonal", 20, 25, QPointF(30, 30), 5, {20 + 4.95 / std::sqrt(2.0), 20 + 4.95 / std::sqrt(2.0)}},
    };
    for (const auto &c : cases) {
        const RadialGradientPaintAgent paint(20, 20, c.endX, c.endY, c.focus, blackToWhite(), zeroToOne(), 0);
        EXPECT_FLOAT_EQ(paint.getRadius(), c.radius) << c.name;
        EXPECT_EQ(paint.getFocus(), c.focus) << c.name; // kept as given
        // A static_cast of null stays null, so the check on the next line still catches a brush
        // without a gradient.
        const auto *gradient = static_cast<const QRadialGradient *>(paint.getPaint().gradient());
        ASSERT_NE(gradient, nullptr) << c.name;
        EXPECT_FLOAT_EQ(gradient->radius(), c.radius) << c.name;
        EXPECT_EQ(gradient->center(), QPointF(20, 20)) << c.name;
        // The limited focus is compared with a tolerance because it comes out of a square root and
        // float radii.
        EXPECT_NEAR(gradient->focalPoint().x(), c.drawnFocus.x(), 1e-4) << c.name;
        EXPECT_NEAR(gradient->focalPoint().y(), c.drawnFocus.y(), 1e-4) << c.name;
    }
}

TEST(GradientPaint, RadialPixels)
{
    // Black at the centre to white on the circle of radius 50.
    const auto paint = std::make_shared<RadialGradientPaintAgent>(50, 50, 100, 50, std::nullopt, blackToWhite(),
                                                                  zeroToOne(), 0);
    const QImage image = gradienttest::render(paint, 100, 100);
    // Pixels are sampled at their middle, so even the centre pixel is about 0.7 from (50, 50) and
    // comes out near 4, not 0.
    EXPECT_LE(qRed(image.pixel(50, 50)), 6);
    // The middle of this pixel is 25.5 to the right of the centre: 25.5 / 50 * 255 is about 130.
    // The one above the centre is 24.5 away, which gives 125.
    EXPECT_NEAR(qRed(image.pixel(75, 50)), 130, 4);
    EXPECT_NEAR(qRed(image.pixel(50, 25)), 125, 4);
    // This corner is about 67 from the centre, beyond the radius of 50, where cycle 0 holds the
    // last colour.
    EXPECT_EQ(qRed(image.pixel(2, 2)), 255);
}
