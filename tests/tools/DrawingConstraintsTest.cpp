/*
 * Checks how DrawingConstraints thins a stream of points, moves, shapes and angles into accepted
 * steps, and what it derives from their number. A restart sets the reference position and clears
 * the count; an accepted point raises the count and becomes the new reference. The step functions
 * read that count together with the spacing and angle, so restart, accept and step must come in
 * that order. The tests work on objects of their own, so no constraint state passes between them.
 */
#include "action/DrawingConstraints.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

} // namespace

TEST(DrawingConstraints, StartsWithTheTracerOff)
{
    DrawingConstraints constraints;
    EXPECT_EQ(constraints.getMode(), 10);
    EXPECT_EQ(constraints.getSpacing(), 20.0);
    EXPECT_EQ(constraints.getAngle(), 0.0);
    EXPECT_EQ(constraints.getCount(), 0);
    EXPECT_FALSE(constraints.isEnabled());
    EXPECT_FALSE(constraints.isFreehandTrace());
    EXPECT_EQ(&DrawingConstraints::getInstance(), &DrawingConstraints::getInstance());
}

TEST(DrawingConstraints, PointsAreAcceptedAtTheSpacing)
{
    const struct
    {
        float x, y;
        bool accepted;
    } cases[] = {
        {10, 10, false},     // 200 < 400
        {19.99f, 0, false},  // just short
        {20, 0, true},       // exactly the spacing
        {0, -20, true},
        {-12, 16, true},     // 144 + 256 = 400
        {15, 15, true},      // 450
    };
    for (const auto &c : cases) {
        DrawingConstraints constraints;
        constraints.restart(0, 0);
        EXPECT_EQ(constraints.acceptPoint(c.x, c.y), c.accepted) << c.x << ", " << c.y;
        EXPECT_EQ(constraints.getCount(), c.accepted ? 1 : 0);
        // A refused point must leave the reference alone; otherwise a run of short moves would be
        // measured from one to the next and never add up to the spacing.
        EXPECT_EQ(constraints.getLastX(), c.accepted ? c.x : 0.0f);
        EXPECT_EQ(constraints.getLastY(), c.accepted ? c.y : 0.0f);
    }
}

TEST(DrawingConstraints, ATrailMeasuresFromTheLastAcceptedPoint)
{
    DrawingConstraints constraints;
    constraints.restart(5, 5);
    EXPECT_TRUE(constraints.acceptPoint(25, 5));
    EXPECT_FALSE(constraints.acceptPoint(40, 5)); // 15 from (25, 5)
    // (45, 5) is exactly 20 from (25, 5) but just 5 from the refused (40, 5), so it passes only if
    // the refusal moved nothing.
    EXPECT_TRUE(constraints.acceptPoint(45, 5));
    EXPECT_EQ(constraints.getCount(), 2);
    constraints.restart(0, 0);
    EXPECT_EQ(constraints.getCount(), 0);
    EXPECT_EQ(constraints.getLastAngle(), 0.0);
    EXPECT_EQ(constraints.getLastX(), 0.0f);
}

TEST(DrawingConstraints, FixedDistancesIgnoreTheSpacing)
{
    DrawingConstraints constraints;
    constraints.setSpacing(1000.0);
    constraints.restart(0, 0);
    EXPECT_FALSE(constraints.acceptMove100(9, 4));  // 97
    EXPECT_TRUE(constraints.acceptMove100(10, 0));  // 100
    EXPECT_FALSE(constraints.acceptMove200(20, 9));  // 10^2 + 9^2 = 181 from (10, 0)
    EXPECT_TRUE(constraints.acceptMove200(20, 10));  // 200
    EXPECT_EQ(constraints.getCount(), 2);
}

TEST(DrawingConstraints, ShapesPassOnlyWhenTheirPointIsAccepted)
{
    DrawingConstraints constraints;
    constraints.restart(0, 0);
    const int shape = 7;
    EXPECT_EQ(constraints.acceptShape(&shape, 10, 10), nullptr);
    // At distance 30 the point itself would pass, but a null shape must not use it up: the same
    // point is accepted with a real shape below.
    EXPECT_EQ(constraints.acceptShape(static_cast<const int *>(nullptr), 30, 0), nullptr);
    EXPECT_EQ(constraints.getCount(), 0);
    EXPECT_EQ(constraints.acceptShape(&shape, 30, 0), &shape);
    EXPECT_EQ(constraints.getCount(), 1);
}

TEST(DrawingConstraints, AnglesAreAcceptedInDegreeSteps)
{
    DrawingConstraints constraints;
    constraints.setSpacing(15.0);
    constraints.restart(0, 0);
    // Angles come in as radians, but are kept in degrees and compared with the spacing, not with
    // the angle setting.
    EXPECT_FALSE(constraints.acceptAngle(10.0 * pi / 180.0));
    EXPECT_EQ(constraints.getCount(), 0);
    EXPECT_TRUE(constraints.acceptAngle(15.0 * pi / 180.0));
    EXPECT_NEAR(constraints.getLastAngle(), 15.0, 1e-9);
    EXPECT_EQ(constraints.getCount(), 1);
    // Backwards counts as well.
    EXPECT_FALSE(constraints.acceptAngle(5.0 * pi / 180.0));
    // From 15 to -1 is a difference of 16, which reaches the step of 15.
    EXPECT_TRUE(constraints.acceptAngle(-1.0 * pi / 180.0));
    EXPECT_EQ(constraints.getCount(), 2);
    // A negative spacing is taken by its size.
    constraints.setSpacing(-15.0);
    // The last angle is -1, so 10 is 11 away and short of 15; against a bare -15 any difference
    // would pass.
    EXPECT_FALSE(constraints.acceptAngle(10.0 * pi / 180.0));
}

TEST(DrawingConstraints, SpacingAndAngleHaveALowerSpacingBound)
{
    DrawingConstraints constraints;
    // The spacing of 0.5 is raised to 2 while the angle is stored with its sign; setSpacing below
    // has no such bound.
    constraints.setSpacingAndAngle(0.5, 30.0);
    EXPECT_EQ(constraints.getSpacing(), 2.0);
    EXPECT_EQ(constraints.getAngle(), 30.0);
    constraints.setSpacingAndAngle(2.5, -45.0);
    EXPECT_EQ(constraints.getSpacing(), 2.5);
    EXPECT_EQ(constraints.getAngle(), -45.0);
    constraints.setSpacing(0.5);
    EXPECT_EQ(constraints.getSpacing(), 0.5);
}

TEST(DrawingConstraints, StepsFollowTheCount)
{
    DrawingConstraints constraints;
    constraints.setSpacingAndAngle(20.0, 90.0);
    constraints.restart(0, 0);
    ASSERT_TRUE(constraints.acceptPoint(20, 0));
    ASSERT_TRUE(constraints.acceptPoint(40, 0));
    ASSERT_EQ(constraints.getCount(), 2);
    // The offset is count x spacing along the angle, 2 x 20 = 40 at 90 degrees, so it falls on y.
    // The scale is 1 + 2 x 20 = 41.
    const QPointF offset = constraints.stepOffset();
    EXPECT_NEAR(offset.x(), 0.0, 1e-9);
    EXPECT_NEAR(offset.y(), 40.0, 1e-9);
    EXPECT_EQ(constraints.stepScale(), 41.0);
    // (90 x 1 + 10) degrees, (20 x 1 + 10) degrees.
    EXPECT_NEAR(constraints.stepAngle(10.0), 100.0 * pi / 180.0, 1e-12);
    EXPECT_NEAR(constraints.stepSpacingAngle(10.0), 30.0 * pi / 180.0, 1e-12);

    // New settings keep the count at 2, so the offset becomes 2 x 10 = 20 at 180 degrees, or -20
    // on x.
    constraints.setSpacingAndAngle(10.0, 180.0);
    EXPECT_NEAR(constraints.stepOffset().x(), -20.0, 1e-9);
    EXPECT_NEAR(constraints.stepOffset().y(), 0.0, 1e-9);
}

TEST(DrawingConstraints, BeforeTheFirstStepTheStepsGoBack)
{
    DrawingConstraints constraints;
    constraints.setSpacingAndAngle(20.0, 30.0);
    constraints.restart(0, 0);
    // The angle uses count - 1, which at count 0 gives 30 x -1 = -30 degrees; offset and scale use
    // the count itself.
    EXPECT_NEAR(constraints.stepAngle(0.0), -30.0 * pi / 180.0, 1e-12);
    EXPECT_EQ(constraints.stepScale(), 1.0);
    EXPECT_EQ(constraints.stepOffset(), QPointF(0, 0));
}
