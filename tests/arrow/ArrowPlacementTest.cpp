// Placing arrowheads along outlines: position and direction on lines,
// curves, closed and broken outlines, rotation and its snapping, when a
// style is placed again and when it stays unplaced.
#include "ArrowTestSupport.h"

#include "util/ShapeBuilder.h"
#include "xcomponent/ArrowheadFactory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

using arrowtest::segments;

// Rotations are floats, so a half turn is given as the float nearest to pi, about 8.7e-8 too
// large. The exact strings below can match only because the placement snaps it.
constexpr float kPi = 3.1415927f;
constexpr double kPiD = std::numbers::pi;

// The tip is at the origin and the base corners at (-10, 4) and (-10, -4); the expected strings
// below are these three points turned and then moved to the outline.
ArrowheadPtr triangle()
{
    return ArrowheadFactory::createArrowhead(QStringLiteral("triangle"), 10, 8, Arrowhead::PAINT_OUTLINE,
                                             QColor(), Arrowhead::PAINT_OUTLINE, QColor());
}

// A unit stroke along +x from the anchor: placed, its two points give the
// point on the outline and the direction there.
ArrowheadPtr probe()
{
    // The anchor is given outright. Left out, it would be the centre of the shape, as the bar
    // further down shows, and the first point would land half a unit behind the place measured.
    return std::make_shared<const Arrowhead>(ShapeBuilder::line(0, 0, 1, 0), QPointF(0, 0),
                                             Arrowhead::PAINT_NONE, QColor(), Arrowhead::PAINT_OUTLINE,
                                             QColor());
}

struct Placement {
    QPointF point;
    double direction = 0;
};

// Places a fresh probe and reads the result back from its two segments: the first end point is the
// place, and atan2 of the step to the second is the direction, from -pi to pi, clockwise from +x
// because y runs down.
template <typename Path>
Placement probeAt(const Path &outline, float position, float rotation = 0.0f)
{
    ArrowStyle style(position, rotation, probe());
    style.placeOn(outline);
    const GeneralPathD &placed = style.getPlacedShape();
    // An unplaced style has an empty shape, so there are no segments to read. NaN makes the
    // callers' comparisons fail, where a zero point could pass by chance.
    if (placed.segmentCount() != 2)
        return {QPointF(qQNaN(), qQNaN()), qQNaN()};
    const QPointF a = placed.segment(0).endPoint();
    const QPointF b = placed.segment(1).endPoint();
    return {a, std::atan2(b.y() - a.y(), b.x() - a.x())};
}

// The text carries 17 digits, so a head turned by merely almost a right angle would show stray
// decimals and fail the comparison.
std::string placedTriangle(const GeneralPathD &outline, float position, float rotation)
{
    ArrowStyle style(position, rotation, triangle());
    style.placeOn(outline);
    return segments(style.getPlacedShape());
}

} // namespace

TEST(ArrowPlacement, TriangleOnStraightLines)
{
    // A direction of atan2(0.5, 100), about 0.005, and a rotation of -0.009 both end as 0, so the
    // base stays exactly upright while the tip keeps the true end (100, 0.5). A quarter turn takes
    // (x, y) to (-y, x): the corner (-10, 4) becomes (-4, -10), and on the line ending at (0, 100)
    // it lands at (-4, 90).
    const struct {
        const char *what;
        GeneralPathD line;
        float position;
        float rotation;
        // Leftward lines reach the half turn from both sides: ending at -0.0 gives atan2(-0.0,
        // -100), which is -pi and not pi, yet the points have to be the same. Turned back by
        // another half turn, the sum of 2 pi has to act as 0.
        std::string placed;
    } cases[] = {
        {"end", ShapeBuilder::lineD(0, 50, 100, 50), 1.0f, 0.0f, "M 100 50, L 90 54, L 90 46, Z"},
        {"start turned back (pi snapped)", ShapeBuilder::lineD(0, 50, 100, 50), 0.0f, kPi,
         "M 0 50, L 10 46, L 10 54, Z"},
        {"middle", ShapeBuilder::lineD(0, 50, 100, 50), 0.5f, 0.0f, "M 50 50, L 40 54, L 40 46, Z"},
        {"a quarter", ShapeBuilder::lineD(0, 50, 100, 50), 0.25f, 0.0f, "M 25 50, L 15 54, L 15 46, Z"},
        {"nearly horizontal: snapped to 0", ShapeBuilder::lineD(0, 0, 100, 0.5), 1.0f, 0.0f,
         "M 100 0.5, L 90 4.5, L 90 -3.5, Z"},
        {"a rotation within 0.01 of 0", ShapeBuilder::lineD(0, 50, 100, 50), 1.0f, -0.009f,
         "M 100 50, L 90 54, L 90 46, Z"},
        {"leftward: snapped to pi", ShapeBuilder::lineD(100, 0, 0, 0), 1.0f, 0.0f,
         "M 0 0, L 10 -4, L 10 4, Z"},
        {"leftward with a falling zero", ShapeBuilder::lineD(100, 0, 0, -0.0), 1.0f, 0.0f,
         "M 0 0, L 10 -4, L 10 4, Z"},
        {"nearly leftward", ShapeBuilder::lineD(100, 0.5, 0, 0), 1.0f, 0.0f, "M 0 0, L 10 -4, L 10 4, Z"},
        {"leftward start turned back", ShapeBuilder::lineD(100, 0, 0, 0), 0.0f, kPi,
         "M 100 0, L 90 4, L 90 -4, Z"},
        {"downward: a quarter turn", ShapeBuilder::lineD(0, 0, 0, 100), 1.0f, 0.0f,
         "M 0 100, L -4 90, L 4 90, Z"},
        {"upward", ShapeBuilder::lineD(0, 100, 0, 0), 1.0f, 0.0f, "M 0 0, L 4 10, L -4 10, Z"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(placedTriangle(c.line, c.position, c.rotation), c.placed) << c.what;
}

TEST(ArrowPlacement, DirectionFollowsTheLineAndTheRotation)
{
    const struct {
        GeneralPathD line;
        float position;
        float rotation;
        QPointF point;
        // The direction of the line plus the rotation, written as atan2 returns it: downward with
        // a half turn is pi / 2 + pi = 3 pi / 2, which reads back as -pi / 2.
        double direction;
    } cases[] = {
        // y runs down: a line towards (+10, +10) points a quarter of pi clockwise.
        {ShapeBuilder::lineD(0, 0, 10, 10), 1.0f, 0.0f, QPointF(10, 10), kPiD / 4},
        {ShapeBuilder::lineD(10, 10, 0, 0), 1.0f, 0.0f, QPointF(0, 0), -3 * kPiD / 4},
        {ShapeBuilder::lineD(0, 0, 100, -20), 0.5f, 0.0f, QPointF(50, -10), std::atan2(-20.0, 100.0)},
        {ShapeBuilder::lineD(0, 0, 100, 0), 1.0f, 0.5f, QPointF(100, 0), 0.5},
        {ShapeBuilder::lineD(0, 0, 100, 0), 0.0f, -1.25f, QPointF(0, 0), -1.25},
        {ShapeBuilder::lineD(0, 0, 0, 100), 0.0f, kPi, QPointF(0, 0), -kPiD / 2},
    };
    for (const auto &c : cases) {
        const Placement p = probeAt(c.line, c.position, c.rotation);
        EXPECT_NEAR(p.point.x(), c.point.x(), 1e-9);
        EXPECT_NEAR(p.point.y(), c.point.y(), 1e-9);
        EXPECT_NEAR(p.direction, c.direction, 1e-6) << c.rotation;
    }
}

TEST(ArrowPlacement, PositionIsClampedToTheOutline)
{
    const GeneralPathD line = ShapeBuilder::lineD(0, 0, 100, 0);
    // No outline is involved yet, so the style itself has to hold the clamped value.
    EXPECT_EQ(ArrowStyle(-0.5f, 0.0f, probe()).getPosition(), 0.0f);
    EXPECT_EQ(ArrowStyle(2.0f, 0.0f, probe()).getPosition(), 1.0f);
    EXPECT_EQ(probeAt(line, -0.5f).point, QPointF(0, 0));
    EXPECT_EQ(probeAt(line, 2.0f).point, QPointF(100, 0));
    // NaN counts as the start. Comparing it with 0 and 1 is false both times, so a clamp made of
    // comparisons can let it through; a style left unplaced would give a NaN point here and fail.
    EXPECT_EQ(probeAt(line, std::numeric_limits<float>::quiet_NaN()).point, QPointF(0, 0));
}

TEST(ArrowPlacement, CurvesAreMeasuredAlongTheirLength)
{
    // A quadratic arch: its apex is halfway along it, running level.
    GeneralPathD arch;
    // At t = 0.5 the curve is at 0.25 (0, 0) + 0.5 (50, 100) + 0.25 (100, 0) = (50, 50), and by
    // symmetry that is also half of its length.
    arch.moveTo(0, 0);
    arch.quadTo(50, 100, 100, 0);
    const Placement start = probeAt(arch, 0.0f);
    EXPECT_EQ(start.point, QPointF(0, 0));
    // The tangent at the start points to the control point (50, 100). The tolerance leaves room
    // for a curve measured in short straight pieces.
    EXPECT_NEAR(start.direction, std::atan2(100.0, 50.0), 0.02);
    const Placement apex = probeAt(arch, 0.5f);
    EXPECT_NEAR(apex.point.x(), 50, 0.01);
    EXPECT_NEAR(apex.point.y(), 50, 0.01);
    EXPECT_NEAR(apex.direction, 0.0, 0.03);
    const Placement end = probeAt(arch, 1.0f);
    EXPECT_EQ(end.point, QPointF(100, 0));
    EXPECT_NEAR(end.direction, std::atan2(-100.0, 50.0), 0.02);

    // A circle of radius 50 starts at its right-hand point and runs down
    // first (clockwise on the page).
    const GeneralPathD circle = ShapeBuilder::ellipseD(0, 0, 100, 100);
    // Equal parts of the length are equal parts of the turn: 0.125 is 45 degrees past the start,
    // at about (85.36, 85.36), with the direction pi / 2 + pi / 4. Position 1 comes back to the
    // starting point.
    const struct {
        float position;
        QPointF point;
        double direction;
    } around[] = {
        {0.0f, QPointF(100, 50), kPiD / 2},
        {0.125f, QPointF(50 + 50 * std::cos(kPiD / 4), 50 + 50 * std::sin(kPiD / 4)), 3 * kPiD / 4},
        {0.25f, QPointF(50, 100), kPiD},
        {0.5f, QPointF(0, 50), -kPiD / 2},
        {0.75f, QPointF(50, 0), 0.0},
        {1.0f, QPointF(100, 50), kPiD / 2},
    };
    for (const auto &a : around) {
        const Placement p = probeAt(circle, a.position);
        EXPECT_NEAR(p.point.x(), a.point.x(), 0.05) << a.position;
        EXPECT_NEAR(p.point.y(), a.point.y(), 0.05) << a.position;
        // pi and -pi are the same direction, and atan2 may give either one at the bottom of the
        // circle. The remainder brings a difference of 2 pi back to 0.
        EXPECT_NEAR(std::remainder(p.direction - a.direction, 2 * kPiD), 0.0, 0.03) << a.position;
    }

    // A cubic S-curve ends in the direction of its last control point.
    GeneralPathD s;
    s.moveTo(0, 0);
    s.curveTo(100, 0, 0, 100, 100, 100);
    const Placement sEnd = probeAt(s, 1.0f);
    EXPECT_EQ(sEnd.point, QPointF(100, 100));
    EXPECT_NEAR(sEnd.direction, 0.0, 0.02);
}

TEST(ArrowPlacement, ACloseCountsAsALineBackToTheStart)
{
    // A right triangle without its closing line: 100 + 100 + 141.42.
    GeneralPathD closed;
    closed.moveTo(0, 0);
    closed.lineTo(100, 0);
    closed.lineTo(100, 100);
    closed.closePath();
    // Half of 341.42 is 170.71: the first side takes 100 of it, which leaves the middle 70.71 down
    // the second side. If the closing line did not count, the middle would be the corner (100, 0).
    const double total = 200 + 100 * std::numbers::sqrt2;

    const Placement end = probeAt(closed, 1.0f);
    EXPECT_NEAR(end.point.x(), 0, 1e-9);
    EXPECT_NEAR(end.point.y(), 0, 1e-9);
    EXPECT_NEAR(end.direction, -3 * kPiD / 4, 1e-9);

    const Placement middle = probeAt(closed, 0.5f);
    EXPECT_NEAR(middle.point.x(), 100, 1e-9);
    EXPECT_NEAR(middle.point.y(), total / 2 - 100, 1e-4);
    EXPECT_NEAR(middle.direction, kPiD / 2, 1e-9);

    // After a close the next sub-path starts where the closed one started.
    GeneralPathD twice = closed;
    // From (0, 0) this line runs straight up. Continued from (100, 100), the last point before the
    // close, it would slope to the left.
    twice.lineTo(0, -100);
    const Placement last = probeAt(twice, 1.0f);
    EXPECT_EQ(last.point, QPointF(0, -100));
    EXPECT_NEAR(last.direction, -kPiD / 2, 1e-9);

    // A corner belongs to the side that arrives at it.
    GeneralPathD square;
    square.moveTo(0, 0);
    square.lineTo(100, 0);
    square.lineTo(100, 100);
    square.lineTo(0, 100);
    square.closePath();
    // Half of the perimeter of 400 is 200, exactly the corner (100, 100). The side arriving there
    // runs down, pi / 2; the side leaving it would give pi.
    const Placement corner = probeAt(square, 0.5f);
    EXPECT_EQ(corner.point, QPointF(100, 100));
    EXPECT_NEAR(corner.direction, kPiD / 2, 1e-9);
}

TEST(ArrowPlacement, GapsBetweenSubpathsDoNotCount)
{
    // The length is 100 + 100 = 200, so 0.75 is 50 into the second line. If the jump of about
    // 111.8 between the lines counted, the point would come out near (22, 50).
    GeneralPathD twoLines;
    twoLines.moveTo(0, 0);
    twoLines.lineTo(100, 0);
    twoLines.moveTo(0, 50);
    twoLines.lineTo(100, 50);
    EXPECT_EQ(probeAt(twoLines, 0.75f).point, QPointF(50, 50));
    EXPECT_EQ(probeAt(twoLines, 0.25f).point, QPointF(50, 0));
    // Both the end of the first line and the start of the second lie at length 100; the line that
    // arrives wins.
    EXPECT_EQ(probeAt(twoLines, 0.5f).point, QPointF(100, 0));
    // Zero-length pieces at the start and the end are passed over.
    GeneralPathD padded;
    // A zero-length piece has no direction of its own: atan2(0, 0) is 0 and would point the head
    // to the right, not down.
    padded.moveTo(0, 0);
    padded.lineTo(0, 0);
    padded.lineTo(0, 50);
    padded.lineTo(0, 50);
    const Placement start = probeAt(padded, 0.0f);
    EXPECT_EQ(start.point, QPointF(0, 0));
    EXPECT_NEAR(start.direction, kPiD / 2, 1e-12);
    const Placement end = probeAt(padded, 1.0f);
    EXPECT_EQ(end.point, QPointF(0, 50));
    EXPECT_NEAR(end.direction, kPiD / 2, 1e-12);
}

TEST(ArrowPlacement, TheAnchorIsThePointPutOnTheOutline)
{
    // A bar of 10 x 8 ending at its own origin, anchored at its centre.
    const auto bar = std::make_shared<const Arrowhead>(ShapeBuilder::rectangle(-10, -4, 10, 8), std::nullopt,
                                                       Arrowhead::PAINT_OUTLINE, QColor(),
                                                       Arrowhead::PAINT_NONE, QColor());
    ASSERT_EQ(bar->getAnchor(), QPointF(-5, 0));
    // These lines all end at (100, 100), so the bar's centre has to land there whatever the
    // direction or rotation. With the shape's own origin put there, the centre would be 5 units
    // off.
    const struct {
        GeneralPathD line;
        float rotation;
    } cases[] = {
        {ShapeBuilder::lineD(0, 100, 100, 100), 0.0f},
        {ShapeBuilder::lineD(100, 0, 100, 100), 0.0f},
        {ShapeBuilder::lineD(0, 0, 100, 100), 0.0f},
        {ShapeBuilder::lineD(0, 100, 100, 100), 1.0f},
    };
    for (const auto &c : cases) {
        ArrowStyle style(1.0f, c.rotation, bar);
        style.placeOn(c.line);
        const QPointF centre = style.getPlacedPath().boundingRect().center();
        EXPECT_NEAR(centre.x(), 100, 1e-9) << c.rotation;
        EXPECT_NEAR(centre.y(), 100, 1e-9) << c.rotation;
    }
}

TEST(ArrowPlacement, AnUnchangedOutlineIsNotMeasuredAgain)
{
    ArrowStyle style(1.0f, 0.0f, triangle());
    const GeneralPathD line = ShapeBuilder::lineD(0, 50, 100, 50);
    // The counter is shared by the styles and keeps running, so only the difference from a value
    // read just before means something.
    std::uint64_t before = ArrowStyle::measureCount();
    style.placeOn(line);
    EXPECT_EQ(ArrowStyle::measureCount() - before, 1u);
    ASSERT_TRUE(style.getPlacedOn());
    EXPECT_EQ(*style.getPlacedOn(), line);

    // An equal outline, another object, in either precision: kept.
    before = ArrowStyle::measureCount();
    style.placeOn(ShapeBuilder::lineD(0, 50, 100, 50));
    // 0, 50 and 100 are exact as floats, so this outline equals the one in double precision.
    style.placeOn(ShapeBuilder::line(0, 50, 100, 50));
    EXPECT_EQ(ArrowStyle::measureCount() - before, 0u);

    // A changed outline, however slightly, places it again.
    before = ArrowStyle::measureCount();
    // Near 50, neighbouring floats are about 3.8e-6 apart, so this change of 1e-9 shows only when
    // outlines are compared as doubles.
    style.placeOn(ShapeBuilder::lineD(0, 50, 100, 50.000000001));
    EXPECT_EQ(ArrowStyle::measureCount() - before, 1u);
    style.placeOn(ShapeBuilder::lineD(0, 50, 200, 50));
    EXPECT_EQ(ArrowStyle::measureCount() - before, 2u);
    EXPECT_EQ(segments(style.getPlacedShape()), "M 200 50, L 190 54, L 190 46, Z");
    GeneralPathD longer = ShapeBuilder::lineD(0, 50, 200, 50);
    longer.lineTo(200, 150);
    style.placeOn(longer);
    EXPECT_EQ(segments(style.getPlacedShape()), "M 200 150, L 196 140, L 204 140, Z");
    // Only the latest outline is remembered: going back to the first one is the fourth measurement
    // of this group.
    style.placeOn(line);
    EXPECT_EQ(segments(style.getPlacedShape()), "M 100 50, L 90 54, L 90 46, Z");
    EXPECT_EQ(ArrowStyle::measureCount() - before, 4u);

    // Copies are unplaced and measure for themselves.
    ArrowStyle copy = style.copy();
    EXPECT_FALSE(copy.getPlacedOn());
    EXPECT_TRUE(copy.getPlacedShape().isEmpty());
    before = ArrowStyle::measureCount();
    copy.placeOn(line);
    EXPECT_EQ(ArrowStyle::measureCount() - before, 1u);
    EXPECT_EQ(copy.getPlacedShape(), style.getPlacedShape());
}

TEST(ArrowPlacement, AnOutlineWithoutLengthLeavesTheStyleUnplaced)
{
    GeneralPathD onlyMove;
    onlyMove.moveTo(5, 5);
    // The NaN end makes the length NaN, and a check for a length equal to zero would not catch
    // that.
    GeneralPathD notANumber = ShapeBuilder::lineD(0, 0, qQNaN(), 0);
    const GeneralPathD outlines[] = {ShapeBuilder::lineD(10, 10, 10, 10), GeneralPathD(), onlyMove, notANumber};
    for (const GeneralPathD &outline : outlines) {
        ArrowStyle style(1.0f, 0.0f, triangle());
        style.placeOn(outline);
        EXPECT_TRUE(style.getPlacedShape().isEmpty()) << segments(outline);
        EXPECT_FALSE(style.getPlacedOn()) << segments(outline);
        // Once the outline has a length the style is placed.
        style.placeOn(ShapeBuilder::lineD(10, 10, 20, 10));
        EXPECT_EQ(segments(style.getPlacedShape()), "M 20 10, L 10 14, L 10 6, Z");
    }

    // A placed style whose outline shrinks to nothing keeps no head behind.
    ArrowStyle style(1.0f, 0.0f, triangle());
    style.placeOn(ShapeBuilder::lineD(0, 0, 100, 0));
    style.placeOn(ShapeBuilder::lineD(0, 0, 0, 0));
    EXPECT_TRUE(style.getPlacedShape().isEmpty());
    EXPECT_TRUE(style.getPlacedPath().isEmpty());
    // The remembered outline has to go together with the head. Otherwise the line to (100, 0)
    // would count as unchanged when it comes back below, and the shape would stay empty.
    EXPECT_FALSE(style.getPlacedOn());
    style.placeOn(ShapeBuilder::lineD(0, 0, 100, 0));
    EXPECT_EQ(segments(style.getPlacedShape()), "M 100 0, L 90 4, L 90 -4, Z");

    // Without an arrowhead there is nothing to place.
    ArrowStyle empty(1.0f, 0.0f, nullptr);
    const std::uint64_t before = ArrowStyle::measureCount();
    empty.placeOn(ShapeBuilder::lineD(0, 0, 100, 0));
    EXPECT_TRUE(empty.getPlacedShape().isEmpty());
    // This outline does have a length, so the unmoved counter shows that the missing arrowhead
    // ends the placing before anything is measured.
    EXPECT_EQ(ArrowStyle::measureCount(), before);
}
