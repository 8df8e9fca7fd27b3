// Node lists of outlines, outlines rebuilt from node lists, and the smoothing
// of freehand point lists.
#include "geometry/PathText.h"
#include "util/GraphicUtilities.h"
#include "util/ShapeBuilder.h"

#include <gtest/gtest.h>

#include <stdexcept>

using geometrytest::matchesSegments;
using geometrytest::pathText;

namespace {

// The first point becomes the move and each further one a line, so an empty list gives an empty
// path.
GeneralPath polyline(const QList<QPointF> &points)
{
    GeneralPath path;
    for (qsizetype i = 0; i < points.size(); ++i) {
        if (i == 0)
            path.moveTo(points[i]);
        else
            path.lineTo(points[i]);
    }
    return path;
}

} // namespace

TEST(CollectPathPoints, RectangleGivesItsCornersAndAClose)
{
    QList<QPointF> points;
    const QList<int> kinds = GraphicUtilities::collectPathPoints(&points, ShapeBuilder::rectangle(10, 20, 30, 40));
    EXPECT_EQ(kinds, (QList<int>{0, 1, 1, 1, 1, 4}));
    EXPECT_EQ(points, (QList<QPointF>{{10, 20}, {40, 20}, {40, 60}, {10, 60}, {10, 20}}));
}

TEST(CollectPathPoints, CurvesGiveControlPointsBeforeTheirEndAndPointsAreMapped)
{
    GeneralPathD path;
    path.moveTo(0, 0);
    path.quadTo(1, 2, 3, 4);
    path.curveTo(5, 6, 7, 8, 9, 10);
    path.closePath();
    QList<QPointF> points{{-1, -1}}; // appended to, never cleared
    const QList<int> kinds =
        GraphicUtilities::collectPathPoints(&points, path, QTransform::fromTranslate(100, 200));
    // The kinds fix how many points belong to each segment: one for the move, two for the quad
    // (2), three for the cubic (3) and none for the close. Six points are therefore added behind
    // the one already there, each mapped by the transform, as (1, 2) to (101, 202).
    EXPECT_EQ(kinds, (QList<int>{0, 2, 3, 4}));
    EXPECT_EQ(points, (QList<QPointF>{{-1, -1}, {100, 200}, {101, 202}, {103, 204}, {105, 206}, {107, 208}, {109, 210}}));
}

TEST(CollectPathPoints, WalksAtMostTenThousandSegments)
{
    GeneralPath path;
    path.moveTo(0, 0);
    // With the move this makes 10002 segments, two over the limit. The walk keeps the move and the
    // lines up to i = 9999, whose y is 9999 % 2 = 1.
    for (int i = 1; i <= 10001; ++i)
        path.lineTo(i, i % 2);
    QList<QPointF> points;
    const QList<int> kinds = GraphicUtilities::collectPathPoints(&points, path);
    EXPECT_EQ(kinds.size(), 10000);
    EXPECT_EQ(points.size(), 10000);
    EXPECT_EQ(points.last(), QPointF(9999, 1));
}

TEST(CollectPathPoints, NothingWithoutAList)
{
    // A null list yields no kinds either, so it can't be used to ask for the kinds alone.
    EXPECT_TRUE(GraphicUtilities::collectPathPoints(nullptr, ShapeBuilder::rectangle(0, 0, 1, 1)).isEmpty());
    QList<QPointF> points;
    EXPECT_TRUE(GraphicUtilities::collectPathPoints(&points, GeneralPath()).isEmpty());
    EXPECT_TRUE(points.isEmpty());
}

TEST(BuildPath, GivesTheCollectedPathBack)
{
    // Two subpaths, one of curves from the ellipse and one left open, cover a second move in the
    // middle of the list.
    GeneralPath path = ShapeBuilder::ellipse(3, 4, 50, 20);
    path.moveTo(1, 1);
    path.quadTo(2, 5, 7, 1);
    path.lineTo(9, 9);
    // The rule is set to even-odd because the node list has no place for it: the rebuilt path
    // comes out non-zero whatever the source had. It is then made equal so that the whole paths
    // can be compared.
    path.setWindingRule(GeneralPath::WIND_EVEN_ODD);
    QList<QPointF> points;
    const QList<int> kinds = GraphicUtilities::collectPathPoints(&points, path);
    const GeneralPath rebuilt = GraphicUtilities::buildPath(kinds, points);
    EXPECT_EQ(rebuilt.getWindingRule(), GeneralPath::WIND_NON_ZERO);
    path.setWindingRule(GeneralPath::WIND_NON_ZERO);
    EXPECT_EQ(rebuilt, path) << pathText(rebuilt);
}

TEST(BuildPath, RefusesBrokenNodeLists)
{
    // The move uses one of the three points and leaves two, which is too few for a cubic. The
    // kinds 7 and -1 stand for no segment at all.
    const QList<QPointF> three{{0, 0}, {1, 1}, {2, 2}};
    EXPECT_THROW(GraphicUtilities::buildPath({0, 3}, three), std::invalid_argument); // cubic needs 3 more
    EXPECT_THROW(GraphicUtilities::buildPath({0, 7}, three), std::invalid_argument);
    EXPECT_THROW(GraphicUtilities::buildPath({0, -1}, three), std::invalid_argument);
    // The exception type is wider here. Since std::invalid_argument derives from std::logic_error,
    // this check accepts both.
    EXPECT_THROW(GraphicUtilities::buildPath({1, 1}, three), std::logic_error); // no move first
    // Without kinds the points are ignored, so left-over points alone are no error.
    EXPECT_TRUE(GraphicUtilities::buildPath({}, three).isEmpty());
}

TEST(SmoothFreehand, KeepsTheRightPointsStartsAtTheFirstAndEndsWithALeftOverPoint)
{
    QList<QPointF> straight;
    for (int x = 0; x <= 100; ++x)
        straight << QPointF(x, 0);
    QList<QPointF> corner;
    for (int x = 0; x <= 50; ++x)
        corner << QPointF(x, 0);
    // Starting at 1 keeps the corner point (50, 0) from being entered twice.
    for (int y = 1; y <= 50; ++y)
        corner << QPointF(50, y);

    // After the move, the kept points are used in pairs as control and end of a quad, and an odd
    // last one becomes a line. The 101 points of the straight line shrink to x = 6, 98, 99 and
    // 100, which make two quads. Three points leave (12, 10) over, which ends as a line.
    const struct {
        const char *name;
        QList<QPointF> points;
        const char *expected;
    } cases[] = {
        {"two close points", {{3, 3}, {5, 5}}, "M 3 3, Q 3 3 5 5"},
        {"three points", {{10, 10}, {11, 10}, {12, 10}}, "M 10 10, Q 10 10 11 10, L 12 10"},
        {"straight line", straight, "M 0 0, Q 6 0 98 0, Q 99 0 100 0"},
        {"corner", corner, "M 0 0, Q 6 0 50 2, Q 50 8 50 48, Q 50 49 50 50"},
        {"not starting at the origin", {{40, 30}, {40, 30}, {41, 31}, {60, 30}}, "M 40 30, Q 40 30 41 31, L 60 30"},
    };
    for (const auto &c : cases) {
        const GeneralPath smooth = GraphicUtilities::smoothFreehand(polyline(c.points));
        EXPECT_TRUE(matchesSegments(smooth, c.expected)) << c.name << ": " << pathText(smooth);
        EXPECT_EQ(smooth.getWindingRule(), GeneralPath::WIND_NON_ZERO) << c.name;
    }
}

TEST(SmoothFreehand, FollowsTheTransformAndLeavesShortOutlinesAsTheyAre)
{
    // The transform reaches every point of the result, the control point included: x = 3 becomes
    // 13 in both places.
    const GeneralPath moved =
        GraphicUtilities::smoothFreehand(polyline({{3, 3}, {5, 5}}), QTransform::fromTranslate(10, 0));
    EXPECT_TRUE(matchesSegments(moved, "M 13 3, Q 13 3 15 5")) << pathText(moved);

    // A single point can't be smoothed, so the outline comes back as it is. It even keeps its
    // even-odd rule, whereas smoothed outlines come out non-zero.
    GeneralPath one(GeneralPath::WIND_EVEN_ODD);
    one.moveTo(7, 8);
    EXPECT_EQ(GraphicUtilities::smoothFreehand(one), one);
    EXPECT_TRUE(GraphicUtilities::reducePoints(GeneralPath()).isEmpty());
}
