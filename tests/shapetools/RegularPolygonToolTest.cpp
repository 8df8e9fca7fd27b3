/*
 * Drives the polygon tool with press, drag and release, and reads both the outline and the message
 * line while the button is still held. The cases cover the pointer's effect on radius and tilt,
 * the degenerate drag back to the press point, the tracer's copies and the spiral's curve
 * segments. The last test needs no canvas: it calls the shape builder directly to see which styles
 * end in a close segment.
 */
#include "ShapeToolFixture.h"

#include "action/DrawingConstraints.h"
#include "action/RegularPolygonTool.h"
#include "gui/CanvasOverlay.h"
#include "util/RegularShapeBuilder.h"

#include <QLineF>

#include <cmath>
#include <numbers>

namespace {

class RegularPolygonTest : public ShapeToolTest
{
protected:
    // A fatal assertion cannot be used in a constructor, so the tests begin by asserting `polygon`
    // themselves.
    RegularPolygonTest() { polygon = chooseTool<RegularPolygonTool>(); }

    RegularPolygonTool *polygon = nullptr;
};

TEST_F(RegularPolygonTest, ASquareFollowsThePointer)
{
    ASSERT_TRUE(polygon);
    polygon->setSides(4);
    press({300, 300});
    dragTo({310, 300});
    // The first vertex sits under the pointer and the others follow in quarter turns. With y
    // growing downwards, (10,0) is followed by (0,10), which is clockwise on screen.
    EXPECT_EQ(subpaths(drawnShape()),
              QList<QPolygonF>{QPolygonF({QPointF(10, 0), QPointF(0, 10), QPointF(-10, 0), QPointF(0, -10)})});
    EXPECT_EQ(drawnShape().segmentType(drawnShape().segmentCount() - 1), GeneralPath::SEG_CLOSE);
    EXPECT_EQ(messageLine.text(),
              QStringLiteral("centered at: (300 pixel,300 pixel); outer radius: 10 pixel; tilt angle: 0 degree"));
    // The tilt runs clockwise on screen from 0 to 360.
    dragTo({300, 290});
    // The pointer is straight above the press at (0,-10), an angle of -90 degrees, which is
    // reported as 270.
    EXPECT_EQ(messageLine.text(),
              QStringLiteral("centered at: (300 pixel,300 pixel); outer radius: 10 pixel; tilt angle: 270 degree"));
    EXPECT_EQ(subpaths(drawnShape()).first().first(), QPointF(0, -10));
    dragTo({300, 310});
    EXPECT_TRUE(messageLine.text().endsWith(QStringLiteral("tilt angle: 90 degree")));
    release({300, 310});
    EXPECT_EQ(page->getElements().size(), 1);
}

TEST_F(RegularPolygonTest, AStarHasItsInnerVerticesAtTheInnerRadius)
{
    ASSERT_TRUE(polygon);
    polygon->setStyle(RegularShapeBuilder::STAR);
    press({300, 300});
    dragTo({400, 300});
    const QList<QPolygonF> parts = subpaths(drawnShape());
    ASSERT_EQ(parts.size(), 1);
    // The number of sides is left at the tool's default; ten vertices are five outer and five
    // inner ones, alternating from an outer one at index 0.
    ASSERT_EQ(parts[0].size(), 10);
    for (qsizetype i = 0; i < 10; ++i) {
        const double distance = std::hypot(parts[0][i].x(), parts[0][i].y());
        // 100 x (1 - 0.7) for the inner ones.
        EXPECT_NEAR(distance, i % 2 == 0 ? 100.0 : 30.0, 1.0) << i;
    }
    release({400, 300});
}

TEST_F(RegularPolygonTest, TheSidesAreAtLeastTwo)
{
    ASSERT_TRUE(polygon);
    // Values under two are raised to two, negative ones included, and larger ones are kept.
    polygon->setSides(1);
    EXPECT_EQ(polygon->getSides(), 2);
    polygon->setSides(-7);
    EXPECT_EQ(polygon->getSides(), 2);
    polygon->setSides(12);
    EXPECT_EQ(polygon->getSides(), 12);
}

// Adds only the parameter interface, since the fixture already brings in `::testing::Test` and a
// second copy through `TestWithParam` would make that base ambiguous.
class EveryStyle : public RegularPolygonTest, public ::testing::WithParamInterface<int>
{
};

// With the tilt following the pointer, the pointer at the press point has
// no direction.
TEST_P(EveryStyle, AStepBackAtThePressPointGivesAFiniteShape)
{
    ASSERT_TRUE(polygon);
    polygon->setStyle(GetParam());
    press({300, 300});
    dragTo({350, 320});
    // The first step gives a real direction and a radius of about 54; this one takes the radius to
    // zero. The tilt must then fall to 0 degrees instead of keeping the old direction or turning
    // into a NaN.
    dragTo({300, 300});
    EXPECT_TRUE(isFinite(drawnShape()));
    EXPECT_FALSE(drawnShape().isEmpty());
    EXPECT_TRUE(messageLine.text().endsWith(QStringLiteral("outer radius: 0 pixel; tilt angle: 0 degree")));
    release({320, 300});
    ASSERT_TRUE(onlyShape());
    EXPECT_TRUE(isFinite(onlyShape()->getShape()));
    // Checked apart from the plain outline because the transform could bring in non-finite numbers
    // of its own.
    EXPECT_TRUE(isFinite(onlyShape()->getTransformedShape()));
}

// The end of `Range` is exclusive, so this runs styles 0 to STYLE_COUNT - 1 and takes in an added
// style by itself.
INSTANTIATE_TEST_SUITE_P(Styles, EveryStyle, ::testing::Range(0, RegularShapeBuilder::STYLE_COUNT));

TEST_F(RegularPolygonTest, TheTracerGrowsAndTurnsTheCopies)
{
    ASSERT_TRUE(polygon);
    polygon->setSides(4);
    DrawingConstraints &constraints = DrawingConstraints::getInstance();
    // Copies are to be 20 apart and turned 15 degrees each. This must be in place before the
    // press, replacing the fixture's angle of 0.
    constraints.setSpacingAndAngle(20.0, 15.0);
    constraints.setEnabled(true);
    press({300, 300});
    dragTo({320, 300});
    dragTo({340, 300});
    const QString message = messageLine.text();
    // Too near the last accepted point: nothing changes.
    dragTo({345, 300});
    // The pointer at 345 is only 5 from the accepted 340, less than the spacing of 20, so the
    // message stays as it was.
    EXPECT_EQ(messageLine.text(), message);
    dragTo({360, 300});
    // The start handle and the trail's one preview.
    EXPECT_EQ(canvas.getOverlay().transientItemCount(), 2);
    release({360, 300});

    // The copies are subpaths of a single element, not elements of their own.
    ASSERT_TRUE(onlyShape());
    const QList<QPolygonF> copies = subpaths(onlyShape()->getShape());
    ASSERT_EQ(copies.size(), 3);
    const double radii[] = {10.0, 30.0, 50.0};
    for (int i = 0; i < 3; ++i) {
        // Copy i is turned by 15 x i degrees. The third has radius 50 and tilt 30, so its first
        // vertex lies near (43.3, 25).
        const double tilt = 15.0 * i * std::numbers::pi / 180.0;
        ASSERT_EQ(copies[i].size(), 4);
        const QPointF first = copies[i].first();
        EXPECT_NEAR(first.x(), std::cos(tilt) * radii[i], 0.5) << i;
        EXPECT_NEAR(first.y(), std::sin(tilt) * radii[i], 0.5) << i;
    }
}

TEST_F(RegularPolygonTest, TheSpiralGrowsFromTheCentreToThePointer)
{
    ASSERT_TRUE(polygon);
    polygon->setStyle(RegularShapeBuilder::SPIRAL);
    press({300, 300});
    dragTo({360, 380});
    const GeneralPath spiral = drawnShape();
    // One move followed by eight cubic curves.
    ASSERT_EQ(spiral.segmentCount(), 9);
    EXPECT_EQ(spiral.segmentType(0), GeneralPath::SEG_MOVETO);
    for (qsizetype i = 1; i < spiral.segmentCount(); ++i)
        EXPECT_EQ(spiral.segmentType(i), GeneralPath::SEG_CUBICTO) << i;
    const QList<QPolygonF> parts = subpaths(spiral);
    EXPECT_EQ(parts.first().first(), QPointF(0, 0));
    // The pointer is (60, 80) from the press, a distance of 100, and the spiral's last end point
    // must reach that far.
    EXPECT_NEAR(QLineF(QPointF(0, 0), parts.first().last()).length(), 100.0, 1.0);
    release({360, 380});
}

TEST_F(RegularPolygonTest, AFixedAngleReplacesThePointersDirection)
{
    ASSERT_TRUE(polygon);
    polygon->setSides(4);
    polygon->setFollowMouse(false);
    // The fixed angle is in radians. The pointer to the right still sets the radius of 10, but the
    // first vertex goes straight down to (0, 10).
    polygon->setFixedAngle(float(std::numbers::pi / 2.0));
    press({300, 300});
    dragTo({310, 300});
    EXPECT_EQ(subpaths(drawnShape()).first().first(), QPointF(0, 10));
    EXPECT_TRUE(messageLine.text().endsWith(QStringLiteral("tilt angle: 90 degree")));
    release({310, 300});
}

struct ClosureCase {
    int style;
    bool closed;
};

// Needs no tool or canvas, so it does without the shape tool fixture.
class StyleClosure : public ::testing::TestWithParam<ClosureCase>
{
};

TEST_P(StyleClosure, OnlyTheSpiralSpikeAndTheSpiralStayOpen)
{
    RegularShapeBuilder::Params params;
    params.innerRadius = 30.0;
    params.outerRadius = 100.0;
    const GeneralPath shape = RegularShapeBuilder::build(GetParam().style, params);
    ASSERT_FALSE(shape.isEmpty());
    // Comparing the test for a close segment with the expected flag covers open and closed styles
    // in one check.
    EXPECT_EQ(shape.segmentType(shape.segmentCount() - 1) == GeneralPath::SEG_CLOSE, GetParam().closed);
    // Every point lies within the outer radius, rounding aside.
    for (const QPolygonF &part : subpaths(shape))
        for (const QPointF &p : part)
            EXPECT_LE(std::hypot(p.x(), p.y()), 100.8);
}

// Styles are listed by number here, so an added style needs its own entry, unlike in EveryStyle.
INSTANTIATE_TEST_SUITE_P(Styles, StyleClosure,
                         ::testing::Values(ClosureCase{0, true}, ClosureCase{1, true}, ClosureCase{2, true},
                                           ClosureCase{3, true}, ClosureCase{4, false}, ClosureCase{5, true},
                                           ClosureCase{6, false}));

} // namespace
