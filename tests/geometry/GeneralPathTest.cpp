/*
 * Checks the float path GeneralPath, and its double twin where precision matters, from building
 * and appending segments to bounds, transforms and the way to QPainterPath and back. Segment lists
 * are compared as text through pathText, which prints 6 significant digits, while rounding is
 * checked with exact equality on the stored values from segmentCoords. The tests share no state,
 * but inside a test the order counts, because later lines go on with the path that earlier ones
 * changed.
 */
#include "util/GeneralPath.h"
#include "util/GeneralPathD.h"
#include "util/ShapeBuilder.h"

#include "PathText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <type_traits>

using geometrytest::pathText;

// The two precisions convert only explicitly; both are plain values.
static_assert(!std::is_convertible_v<GeneralPathD, GeneralPath>);
static_assert(!std::is_convertible_v<GeneralPath, GeneralPathD>);
static_assert(std::is_constructible_v<GeneralPath, const GeneralPathD &>);
// A move that cannot throw lets std::vector move its paths when it grows instead of copying them.
static_assert(std::is_nothrow_move_constructible_v<GeneralPath> && std::is_copy_assignable_v<GeneralPathD>);

TEST(GeneralPath, BuildingRules)
{
    GeneralPath p;
    EXPECT_TRUE(p.isEmpty());
    EXPECT_EQ(p.getWindingRule(), GeneralPath::WIND_NON_ZERO);
    EXPECT_FALSE(p.getCurrentPoint().has_value());
    // These calls need a current point and throw while there is none. They must also leave no
    // segment behind, since the text compared further down starts directly with M 2 3.
    EXPECT_THROW(p.lineTo(1, 1), std::logic_error);
    EXPECT_THROW(p.closePath(), std::logic_error);
    EXPECT_THROW(p.curveTo(1, 1, 2, 2, 3, 3), std::logic_error);

    p.moveTo(1, 1);
    p.moveTo(2, 3); // replaces the lone moveTo
    p.lineTo(5, 3);
    p.quadTo(6, 4, 5, 6);
    p.closePath();
    p.closePath(); // a second close is ignored
    EXPECT_EQ(pathText(p), std::string("M 2 3, L 5 3, Q 6 4 5 6, Z"));
    ASSERT_TRUE(p.getCurrentPoint().has_value());
    EXPECT_EQ(*p.getCurrentPoint(), QPointF(2, 3)); // after a close: the sub-path's start
    p.lineTo(9, 9);
    EXPECT_EQ(*p.getCurrentPoint(), QPointF(9, 9));

    EXPECT_THROW(p.setWindingRule(2), std::invalid_argument);
    p.setWindingRule(GeneralPath::WIND_EVEN_ODD);
    EXPECT_EQ(p.getWindingRule(), 0);
    EXPECT_EQ(GeneralPath(GeneralPath::WIND_EVEN_ODD).getWindingRule(), 0);

    // The rule is even-odd at this point, not the default, so the check after the reset can tell a
    // kept rule from a restored default.
    p.reset();
    EXPECT_TRUE(p.isEmpty());
    EXPECT_EQ(p.getWindingRule(), GeneralPath::WIND_EVEN_ODD); // reset keeps the rule
}

TEST(GeneralPath, SegmentIterationByIndexAndRange)
{
    GeneralPath p;
    p.moveTo(0, 0);
    p.curveTo(1, 2, 3, 4, 5, 6);
    p.closePath();
    ASSERT_EQ(p.segmentCount(), 3);
    EXPECT_EQ(p.segmentType(1), GeneralPath::SEG_CUBICTO);
    EXPECT_EQ(GeneralPath::pointCount(GeneralPath::SEG_CUBICTO), 3);
    // The control points come first and the end point last, so for a cubic index 2 is the point
    // that endPoint returns.
    const auto pts = p.segmentPoints(1);
    EXPECT_EQ(pts[0], QPointF(1, 2));
    EXPECT_EQ(pts[2], QPointF(5, 6));
    EXPECT_EQ(p.segment(1).endPoint(), QPointF(5, 6));
    EXPECT_EQ(p.segment(2).pointCount, 0);
    int count = 0;
    // Range iteration has to visit the segments in index order, the close included, although that
    // one carries no points.
    for (const GeneralPath::Segment &s : p) {
        EXPECT_EQ(s.type, p.segmentType(count));
        ++count;
    }
    EXPECT_EQ(count, 3);
}

TEST(GeneralPath, AppendConnectedAndNot)
{
    GeneralPath tail;
    tail.moveTo(10, 0);
    tail.lineTo(10, 10);
    tail.moveTo(20, 20);
    tail.lineTo(30, 30);

    struct Case {
        const char *name;
        bool closeFirst;
        double endX;
        bool connect;
        const char *expected;
    };
    // Connecting turns the tail's first moveTo into a line, and drops it when the current point is
    // already 10 0. After a close the current point is back at 0 0, so the line to 10 0 stays even
    // though the last line drawn ended there. The tail's second moveTo, 20 20, is never turned
    // into a line.
    const Case cases[] = {
        {"not connected", false, 5, false, "M 0 0, L 5 0, M 10 0, L 10 10, M 20 20, L 30 30"},
        {"connected by a line", false, 5, true, "M 0 0, L 5 0, L 10 0, L 10 10, M 20 20, L 30 30"},
        {"connected, already there", false, 10, true, "M 0 0, L 10 0, L 10 10, M 20 20, L 30 30"},
        {"connected after a close", true, 10, true, "M 0 0, L 10 0, Z, L 10 0, L 10 10, M 20 20, L 30 30"},
    };
    for (const Case &c : cases) {
        // The tail has the default non-zero rule, so an even-odd receiver shows that append leaves
        // the receiver's own rule alone.
        GeneralPath p(GeneralPath::WIND_EVEN_ODD);
        p.moveTo(0, 0);
        p.lineTo(c.endX, 0);
        if (c.closeFirst)
            p.closePath();
        p.append(tail, c.connect);
        EXPECT_EQ(pathText(p), std::string(c.expected)) << c.name;
        EXPECT_EQ(p.getWindingRule(), GeneralPath::WIND_EVEN_ODD) << c.name;
    }
    GeneralPath empty;
    // With no current point there is nothing to connect to, so the tail's first moveTo stays a
    // moveTo even though connect is true.
    empty.append(tail, true);
    EXPECT_EQ(empty, tail);

    // A double path appended to a float one is rounded to float; its winding rule is not taken over.
    GeneralPathD precise(GeneralPathD::WIND_EVEN_ODD);
    precise.moveTo(0.1, 0);
    precise.lineTo(1, 0.3);
    GeneralPath f;
    f.append(precise, false);
    EXPECT_EQ(f.segmentCoords(0)[0], 0.1f);
    EXPECT_EQ(f.segmentCoords(1)[1], 0.3f);
    EXPECT_EQ(f.getWindingRule(), GeneralPath::WIND_NON_ZERO);
}

TEST(GeneralPath, BoundsIncludeControlPoints)
{
    GeneralPath p;
    // A path without points reports a zero rectangle at the origin, so these bounds alone do not
    // tell an empty path from a single point at 0 0.
    EXPECT_EQ(p.getBounds2D(), QRectF(0, 0, 0, 0));
    p.moveTo(0, 0);
    p.curveTo(0, -10, 10, -10, 10, 0);
    EXPECT_EQ(p.getBounds2D(), QRectF(0, -10, 10, 10));
    const QRectF tight = p.getTightBounds();
    // Both control points have y = -10 and weigh 3/8 each at t = 0.5, so the curve itself only
    // reaches 2 * 3/8 * -10 = -7.5.
    EXPECT_NEAR(tight.top(), -7.5, 1e-9);
    EXPECT_NEAR(tight.width(), 10, 1e-9);
    // A trailing moveTo counts.
    p.moveTo(20, 5);
    EXPECT_EQ(p.getBounds2D(), QRectF(0, -10, 20, 15));
    // Width in float arithmetic.
    const GeneralPath f = ShapeBuilder::rectangle(0.1, 0.2, 0.3, 0.4);
    // The right edge is summed in double and rounded to float before the left edge is taken off in
    // float. Subtracting the widened values in double could give a different last digit.
    EXPECT_EQ(f.getBounds2D().width(), double(static_cast<float>(0.1 + 0.3) - 0.1f));
}

TEST(GeneralPath, PainterPathRoundTrip)
{
    // Shapes whose sub-paths end at their start come back segment for segment.
    for (const GeneralPath &shape : {ShapeBuilder::rectangle(10, 20, 30, 40), ShapeBuilder::ellipse(0, 0, 100, 50),
                                     ShapeBuilder::roundRectangle(0, 0, 100, 50, 20, 10),
                                     ShapeBuilder::arc(0, 0, 100, 50, 30, 100, ShapeBuilder::ARC_OPEN)}) {
        // These closed outlines draw back to their start before the close, so Qt has no closing
        // line of its own to add. The open arc has no close at all.
        EXPECT_EQ(GeneralPath::fromPainterPath(shape.toPainterPath()), shape) << pathText(shape);
    }
    // A chord: Qt's closing line stays, then the close.
    EXPECT_EQ(pathText(GeneralPath::fromPainterPath(
                  ShapeBuilder::arc(0, 0, 100, 50, 0, 90, ShapeBuilder::ARC_CHORD).toPainterPath())),
              std::string("M 100 25, C 100 11.1929 77.6142 0 50 0, L 100 25, Z"));

    // Quads are Qt cubics; closes are closeSubpath; a segment after a close starts at the sub-path's start.
    GeneralPath p;
    p.moveTo(0, 0);
    p.quadTo(3, 3, 6, 0);
    p.closePath();
    p.lineTo(0, 9);
    const QPainterPath qp = p.toPainterPath();
    // One move, three elements for the cubic, Qt's closing line, the new move and the last line
    // make 7.
    ASSERT_EQ(qp.elementCount(), 7);
    EXPECT_EQ(qp.elementAt(1).type, QPainterPath::CurveToElement);
    // A quad's control point becomes two cubic ones, each two thirds of the way from an end to it:
    // 0 + 2/3 * 3 = 2 for the first, 6 - 2/3 * 3 = 4 for the x of the second.
    EXPECT_EQ(QPointF(qp.elementAt(1)), QPointF(2, 2));
    EXPECT_EQ(QPointF(qp.elementAt(4)), QPointF(0, 0)); // Qt's closing line
    EXPECT_EQ(qp.elementAt(5).type, QPainterPath::MoveToElement);
    EXPECT_EQ(QPointF(qp.elementAt(5)), QPointF(0, 0));
    // The way back is not the identity here: the quad stays a cubic, and Qt's closing line and
    // extra moveTo become segments.
    EXPECT_EQ(pathText(GeneralPath::fromPainterPath(qp)),
              std::string("M 0 0, C 2 2 4 2 6 0, L 0 0, Z, M 0 0, L 0 9"));
}

TEST(GeneralPath, WindingRuleMapsToFillRule)
{
    GeneralPath p = ShapeBuilder::rectangle(0, 0, 10, 10);
    EXPECT_EQ(p.toPainterPath().fillRule(), Qt::WindingFill);
    p.setWindingRule(GeneralPath::WIND_EVEN_ODD);
    EXPECT_EQ(p.toPainterPath().fillRule(), Qt::OddEvenFill);

    QPainterPath q;
    q.addRect(0, 0, 1, 1);
    EXPECT_EQ(GeneralPath::fromPainterPath(q).getWindingRule(), GeneralPath::WIND_EVEN_ODD); // Qt's default
    q.setFillRule(Qt::WindingFill);
    EXPECT_EQ(GeneralPathD::fromPainterPath(q).getWindingRule(), GeneralPath::WIND_NON_ZERO);

    // Two same-direction squares, one inside the other: non-zero fills the middle, even-odd leaves a hole.
    GeneralPath nested = ShapeBuilder::rectangle(0, 0, 30, 30);
    nested.append(ShapeBuilder::rectangle(10, 10, 10, 10), false);
    EXPECT_TRUE(nested.contains(QPointF(15, 15)));
    nested.setWindingRule(GeneralPath::WIND_EVEN_ODD);
    EXPECT_FALSE(nested.contains(QPointF(15, 15)));
    EXPECT_TRUE(nested.contains(QPointF(5, 5)));
    // The rectangle starts inside the hole but runs on to x = 32, so it crosses the filled ring
    // between x = 20 and x = 30.
    EXPECT_TRUE(nested.intersects(QRectF(12, 12, 20, 1)));
}

TEST(GeneralPath, TransformAndPrecisionConversions)
{
    GeneralPath p = ShapeBuilder::rectangle(1, 2, 3, 4);
    const GeneralPath moved = p.transformed(QTransform::fromTranslate(0.1, 0));
    EXPECT_EQ(moved.segmentCoords(0)[0], static_cast<float>(1.0 + 0.1));
    EXPECT_EQ(p.segmentCoords(0)[0], 1.0f); // the copy left p alone
    p.transform(QTransform::fromScale(2, 2));
    EXPECT_EQ(pathText(p), std::string("M 2 4, L 8 4, L 8 12, L 2 12, L 2 4, Z"));

    GeneralPathD d = ShapeBuilder::rectangleD(0.1, 0, 1, 1);
    d.setWindingRule(GeneralPathD::WIND_EVEN_ODD);
    // Converting a whole path takes over its winding rule, unlike append, which takes only the
    // segments.
    const GeneralPath f(d);
    EXPECT_EQ(f.segmentCoords(0)[0], 0.1f);
    EXPECT_EQ(f.getWindingRule(), GeneralPath::WIND_EVEN_ODD);
    // Widening is exact but brings no digits back: the result is the double value of 0.1f, not
    // 0.1.
    EXPECT_EQ(GeneralPathD(f).segmentCoords(0)[0], double(0.1f));

    // Doubles beyond float's range round to infinity (or to FLT_MAX below the halfway point).
    GeneralPath big;
    big.moveTo(1e300, -1e300);
    EXPECT_EQ(big.segmentCoords(0)[0], std::numeric_limits<float>::infinity());
    EXPECT_EQ(big.segmentCoords(0)[1], -std::numeric_limits<float>::infinity());
    // This replaces the lone moveTo, so index 0 is read again. The factor exceeds 1 by 1e-9, less
    // than the roughly 3e-8 at which rounding would tip over to infinity.
    big.moveTo(static_cast<double>(FLT_MAX) * (1 + 1e-9), 0);
    EXPECT_EQ(big.segmentCoords(0)[0], FLT_MAX);
}

// An empty outline is nowhere: it neither contains nor touches the origin.
TEST(GeneralPath, EmptyPathTouchesNothing)
{
    for (const int rule : {GeneralPath::WIND_EVEN_ODD, GeneralPath::WIND_NON_ZERO}) {
        const GeneralPath empty(rule);
        const QPainterPath qt = empty.toPainterPath();
        EXPECT_EQ(qt.elementCount(), 0);
        // The zero bounds of an empty path lie inside this rectangle, so a test on bounds alone
        // would report a hit.
        EXPECT_FALSE(empty.intersects(QRectF(-1, -1, 2, 2)));
        EXPECT_FALSE(empty.contains(QPointF(0, 0)));
    }
}
