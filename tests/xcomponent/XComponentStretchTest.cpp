/*
 * Distorts shapes with XComponent::stretch and compares their page points with positions worked
 * out by hand. An envelope is a list of points along two opposite sides of a rectangle, edited
 * away from their starting places, together with the rectangle's corners and a kind that says
 * which sides they are and whether they form cubic curves or polylines. A point of the shape is
 * placed by its position within the rectangle and moved between the two edited sides. The last
 * test asks EnvelopeWarp directly, without a shape.
 */
#include "TestElements.h"

#include "util/EnvelopeWarp.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

// The lattice of (100, 100)-(200, 150) with four points a side.
QList<QPoint> topAndBottom()
{
    // The order matters to the tests: the top side from left to right, then the bottom side
    // likewise. Index 1 is thus the first inner point of the top, and index 5 the one below it.
    return {{100, 100}, {133, 100}, {166, 100}, {200, 100}, {100, 150}, {133, 150}, {166, 150}, {200, 150}};
}

QList<QPoint> leftAndRight()
{
    // Here the left side comes first, from top to bottom, so indexes 1 and 2 are its inner points
    // and 4 starts the right side.
    return {{100, 100}, {100, 116}, {100, 133}, {100, 150}, {200, 100}, {200, 116}, {200, 133}, {200, 150}};
}

// The path of the stretch tool's example: the rectangle with a vertex in the
// middle of its top and bottom sides.
GeneralPath sixPoints()
{
    // The corners coincide with the ends of the sides, which the edits leave alone, so the two
    // middle vertices are the ones that can show a warp.
    GeneralPath path;
    path.moveTo(100, 100);
    path.lineTo(150, 100);
    path.lineTo(200, 100);
    path.lineTo(200, 150);
    path.lineTo(150, 150);
    path.lineTo(100, 150);
    path.closePath();
    return path;
}

QList<QPointF> pagePoints(XComponent &element)
{
    // Lists control points as well as end points, in path order. Closing a path adds no point, so
    // sixPoints() yields six.
    QList<QPointF> points;
    for (const GeneralPathD::Segment &segment : element.getTransformedShape())
        for (int k = 0; k < segment.pointCount; ++k)
            points.append(segment.points[std::size_t(k)]);
    return points;
}

class XComponentStretchTest : public ::testing::Test
{
protected:
    TestKinds kinds;
    // The corners of the rectangle before editing. They have to match the lattice above, since a
    // point's position is measured against them.
    const QPoint upperLeft{100, 100};
    const QPoint lowerRight{200, 150};
};

} // namespace

TEST_F(XComponentStretchTest, WarpsEveryPointBetweenTheEditedSides)
{
    // At the middle of a cubic side the four points weigh 1, 3, 3 and 1 eighths. Raising the
    // second one to y = 70 gives y = (100 + 210 + 300 + 100) / 8 = 88.75, and x = (100 + 399 + 498
    // + 200) / 8 = 149.625. The x is not 150 because the lattice is rounded to whole numbers,
    // which is why the middle of an unedited side shifts too.
    QList<QPoint> cubicTop = topAndBottom();
    cubicTop[1] = {133, 70};
    QList<QPoint> bothSides = cubicTop;
    // On the bottom side y becomes (150 + 360 + 450 + 150) / 8 = 138.75.
    bothSides[5] = {133, 120};
    QList<QPoint> cubicLeft = leftAndRight();
    cubicLeft[1] = {70, 116};
    cubicLeft[2] = {70, 133};
    // Three points a side, the middle of the top raised by 20.
    const QList<QPoint> polyline{{100, 100}, {150, 80}, {200, 100}, {100, 150}, {150, 150}, {200, 150}};
    const QList<QPoint> polyLeft{{100, 100}, {80, 125}, {100, 150}, {200, 100}, {200, 125}, {200, 150}};
    struct Case {
        const char *name;
        QList<QPoint> points;
        int kind;
        // In the order in which sixPoints() adds its vertices.
        QList<QPointF> expected;
    };
    const QList<Case> cases{
        {"cubic top", cubicTop, EnvelopeWarp::CUBIC_TOP_BOTTOM,
         {{100, 100}, {149.625, 88.75}, {200, 100}, {200, 150}, {149.625, 150}, {100, 150}}},
        {"cubic top and bottom together", bothSides, EnvelopeWarp::CUBIC_TOP_BOTTOM,
         {{100, 100}, {149.625, 88.75}, {200, 100}, {200, 150}, {149.625, 138.75}, {100, 150}}},
        // s runs down the sides: the middle points sit at s = 0 and 1, untouched.
        {"cubic left", cubicLeft, EnvelopeWarp::CUBIC_LEFT_RIGHT,
         {{100, 100}, {150, 100}, {200, 100}, {200, 150}, {150, 150}, {100, 150}}},
        {"polyline top", polyline, EnvelopeWarp::POLYLINE_TOP_BOTTOM,
         {{100, 100}, {150, 80}, {200, 100}, {200, 150}, {150, 150}, {100, 150}}},
        {"polyline left", polyLeft, EnvelopeWarp::POLYLINE_LEFT_RIGHT,
         {{100, 100}, {150, 100}, {200, 100}, {200, 150}, {150, 150}, {100, 150}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto shape = TestShape::make(sixPoints());
        XComponent::stretch(shape, c.points, upperLeft, lowerRight, c.kind);
        const QList<QPointF> points = pagePoints(*shape);
        // Must stop the test on a mismatch, because the loop indexes both lists by the same
        // number.
        ASSERT_EQ(points.size(), c.expected.size());
        for (qsizetype i = 0; i < points.size(); ++i) {
            EXPECT_NEAR(points[i].x(), c.expected[i].x(), 1e-4) << i;
            EXPECT_NEAR(points[i].y(), c.expected[i].y(), 1e-4) << i;
        }
    }
}

TEST_F(XComponentStretchTest, APointHalfwayDownALeftSideFollowsIt)
{
    // The left polyline bulges out by 20 at its middle: a point at the
    // middle of the left side goes with it, one at the centre half as far.
    const QList<QPoint> polyLeft{{100, 100}, {80, 125}, {100, 150}, {200, 100}, {200, 125}, {200, 150}};
    GeneralPath path;
    path.moveTo(100, 125);
    path.lineTo(150, 125);
    auto shape = TestShape::make(path);
    XComponent::stretch(shape, polyLeft, upperLeft, lowerRight, EnvelopeWarp::POLYLINE_LEFT_RIGHT);
    // The second point lies halfway between the left side, now at x = 80, and the right side at
    // 200, which gives (80 + 200) / 2 = 140.
    EXPECT_EQ(pagePoints(*shape), (QList<QPointF>{{80, 125}, {140, 125}}));
}

TEST_F(XComponentStretchTest, ControlPointsAreWarpedAndTheTransformStays)
{
    QList<QPoint> points = topAndBottom();
    points[1] = {133, 70};
    GeneralPath path;
    path.moveTo(0, 0);
    path.curveTo(50, 0, 50, 50, 100, 50);
    auto shape = TestShape::make(path);
    // The path's own coordinates start at (0, 0), and the translation brings them onto the
    // envelope. The warp works on page positions, while the result is stored in own coordinates,
    // so the transform can stay as it was.
    shape->translate(100, 100);
    XComponent::stretch(shape, points, upperLeft, lowerRight, EnvelopeWarp::CUBIC_TOP_BOTTOM);
    EXPECT_EQ(shape->getTransform(), QTransform::fromTranslate(100, 100));
    const QList<QPointF> page = pagePoints(*shape);
    ASSERT_EQ(page.size(), 4);
    EXPECT_EQ(page[0], QPointF(100, 100));
    // The control point (150, 100) lies on the top side at its middle.
    EXPECT_NEAR(page[1].x(), 149.625, 1e-4);
    EXPECT_NEAR(page[1].y(), 88.75, 1e-4);
    EXPECT_EQ(page[3], QPointF(200, 150));
}

TEST_F(XComponentStretchTest, GroupMembersAreWarpedThroughTheirOwnTransforms)
{
    QList<QPoint> points = topAndBottom();
    points[1] = {133, 70};
    auto turned = TestShape::rectangle(0, 0, 50, 50);
    // The quarter turn takes the square to (-50, 0)-(0, 50), and the translation then moves that
    // onto the right half of the envelope.
    turned->rotateAbout(std::numbers::pi / 2, 0, 0);
    turned->translate(200, 100); // page (150, 100)-(200, 150)
    auto flat = TestShape::make(sixPoints());
    // A zero matrix cannot be inverted, so there is no way to turn warped page points back into
    // own coordinates.
    flat->setTransform(QTransform(0, 0, 0, 0, 0, 0));
    auto plain = TestShape::make(sixPoints());
    auto group = std::make_shared<TestGroup>();
    group->setChildren({turned, flat});
    // The flat member's page outline is a point; it keeps its warped page
    // points under the identity.
    const QList<QPointF> flatBefore = pagePoints(*flat);
    XComponent::stretch(group, points, upperLeft, lowerRight, EnvelopeWarp::CUBIC_TOP_BOTTOM);
    XComponent::stretch(plain, points, upperLeft, lowerRight, EnvelopeWarp::CUBIC_TOP_BOTTOM);

    const QRectF turnedBounds = turned->getTransformedShape().getTightBounds();
    EXPECT_NEAR(turnedBounds.right(), 200, 1e-4);
    EXPECT_NEAR(turnedBounds.bottom(), 150, 1e-4);
    // The corner at (150, 100) rises to y = 88.75, while the corners on the right side stay in
    // place.
    EXPECT_LT(turnedBounds.top(), 100);
    EXPECT_EQ(flat->getTransform(), QTransform());
    // The flat member's points all lie at (0, 0), outside the rectangle, so the expected place is
    // taken from a warp built with the same arguments.
    const EnvelopeWarp warp(points, upperLeft, lowerRight, EnvelopeWarp::CUBIC_TOP_BOTTOM);
    const QList<QPointF> flatAfter = pagePoints(*flat);
    ASSERT_EQ(flatAfter.size(), flatBefore.size());
    for (qsizetype i = 0; i < flatAfter.size(); ++i) {
        EXPECT_NEAR(flatAfter[i].x(), warp.map(flatBefore[i]).x(), 1e-3);
        EXPECT_NEAR(flatAfter[i].y(), warp.map(flatBefore[i]).y(), 1e-3);
    }
}

TEST_F(XComponentStretchTest, PointsThatMakeNoEnvelopeChangeNothing)
{
    // A cubic kind needs four points a side, eight in all; this list lacks the last one.
    const QList<QPoint> seven = topAndBottom().mid(0, 7);
    // One point a side leaves a polyline without a piece to run along.
    const QList<QPoint> two{{100, 100}, {100, 150}};
    struct Case {
        const char *name;
        QList<QPoint> points;
        int kind;
    };
    const QList<Case> cases{{"kind 0", topAndBottom(), 0},
                            {"kind 5", topAndBottom(), 5},
                            {"cubic with 7 points", seven, EnvelopeWarp::CUBIC_TOP_BOTTOM},
                            {"polyline of one point a side", two, EnvelopeWarp::POLYLINE_TOP_BOTTOM},
                            {"no points", {}, EnvelopeWarp::POLYLINE_LEFT_RIGHT}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto shape = TestShape::make(sixPoints());
        const QList<QPointF> before = pagePoints(*shape);
        XComponent::stretch(shape, c.points, upperLeft, lowerRight, c.kind);
        EXPECT_EQ(pagePoints(*shape), before);
    }
    // A null component has to be ignored; the check is that the call returns.
    XComponent::stretch(nullptr, topAndBottom(), upperLeft, lowerRight, EnvelopeWarp::CUBIC_TOP_BOTTOM);
}

TEST(EnvelopeWarpTest, AFlatRectangleMapsAcrossToTheFirstSide)
{
    // Zero height: every point is at u = 0 on the top side.
    const EnvelopeWarp warp({{0, 0}, {10, -10}, {20, 0}, {0, 0}, {10, 0}, {20, 0}}, QPoint(0, 0), QPoint(20, 0),
                            EnvelopeWarp::POLYLINE_TOP_BOTTOM);
    // With no height there is no fraction to go down, so y = 5 has no effect. Halfway across lies
    // the middle vertex (10, -10).
    EXPECT_EQ(warp.map(QPointF(10, 5)), QPointF(10, -10));
    // Beyond the right end the last piece carries on.
    EXPECT_EQ(warp.map(QPointF(30, 0)), QPointF(30, 10));
}
