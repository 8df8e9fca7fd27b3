/*
 * Tests the extrude tool, which builds a group from the target, a scaled far face and the lines
 * that join the two outlines. Most tests drag on a 100 x 50 rectangle at (100, 100) and then read
 * the group that has taken the target's index on the page. The scaling centre is the press point
 * mirrored through the target's centre, and the expected coordinates follow from it. Two helpers
 * take the joining lines apart and measure how far a point lies from an ellipse.
 */
#include "TransformToolFixture.h"

#include "action/ExtrudeTool.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XCompound.h"

#include <QLineF>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Line = std::pair<QPointF, QPointF>;

// The side element's path as (start, end) pairs; a path that is not made of
// move-line pairs gives none.
QList<Line> linesOf(const XComponent &side)
{
    QList<Line> lines;
    const GeneralPath path = side.getShape();
    // Steps in pairs and leaves out a single segment at the end; ten segments give five lines and
    // an empty path gives none.
    for (qsizetype i = 0; i + 1 < path.segmentCount(); i += 2) {
        // One wrong pair empties the whole answer, so a caller's check of the count fails instead
        // of passing on part of a path.
        if (path.segmentType(i) != GeneralPath::SEG_MOVETO || path.segmentType(i + 1) != GeneralPath::SEG_LINETO)
            return {};
        lines.append({path.segment(i).endPoint(), path.segment(i + 1).endPoint()});
    }
    return lines;
}

// The distance of p from the ellipse centred on c with the radii, along the
// ray from the centre (close enough for points near the ellipse).
double offEllipse(QPointF p, QPointF c, double rx, double ry)
{
    // Dividing by the radii turns the ellipse into a unit circle, so `r` is 1 on the curve, below
    // 1 inside and above 1 outside.
    const double dx = (p.x() - c.x()) / rx;
    const double dy = (p.y() - c.y()) / ry;
    const double r = std::hypot(dx, dy);
    // The centre has no direction, and the division by `r` below would fail.
    if (r == 0.0)
        return rx;
    // The second factor is the length of the ray from the centre to the curve. With radii 100 and
    // 50, a point 110 to the right of the centre has r = 1.1 and lies 0.1 x 100 = 10 off.
    return std::abs(r - 1.0) * std::hypot(dx / r * rx, dy / r * ry);
}

class ExtrudeToolTest : public TransformToolTest
{
protected:
    // The tool is chosen before the target is added. The rectangle's centre, (150, 125), is what
    // the expected signs and anchors refer to.
    ExtrudeToolTest()
    {
        useTool(ExtrudeTool::key());
        shape = addRect(100, 100, 100, 50);
    }

    // The cast holds because the constructor has just made the extrude tool the current one.
    ExtrudeTool &extrude() { return static_cast<ExtrudeTool &>(*tool); }
    // The result standing at the target's index.
    std::shared_ptr<XCompound> resultAt(int index)
    {
        // Null both for an index past the end and for an element that is no group, so callers
        // assert on the result before using it.
        const XComponentList &objects = page->getElements();
        return index < objects.size() ? std::dynamic_pointer_cast<XCompound>(objects[index]) : nullptr;
    }
    // Extrudes the target from `from` to `to` and answers the result.
    std::shared_ptr<XCompound> extrudeTo(QPoint from, QPoint to)
    {
        // Taken before the drag, because afterwards the target is a child of the result and no
        // longer stands on the page itself.
        const int index = canvas.indexOfObject(shape);
        hoverAndDrag(from, {to});
        return resultAt(index);
    }

    std::shared_ptr<XShape> shape;
};

} // namespace

TEST_F(ExtrudeToolTest, ADiagonalDragDoublesTheFarFaceAndJoinsTheCorners)
{
    const int index = canvas.indexOfObject(shape);
    // The hit bounds take in the line width; their centre is the outline's.
    const QRect b = shape->getHitBounds();
    ASSERT_EQ(QPoint(b.x() + b.width() / 2, b.y() + b.height() / 2), QPoint(150, 125));
    hover({190, 140});
    press({190, 140});
    // The anchor mirrors the press through the centre: 2 x 150 - 190 = 110 and 2 x 125 - 140 =
    // 110.
    EXPECT_EQ(extrude().getAnchorX(), 110.0);
    EXPECT_EQ(extrude().getAnchorY(), 110.0);
    // A pull of one width (plus one) across and two heights down: the
    // smaller growth, 1, doubles the far face.
    const QPoint end = QPoint(190, 140) + QPoint(b.width() + 1, 2 * (b.height() + 1));
    dragTo(end);
    EXPECT_EQ(message(), QStringLiteral("object scaled by x'=x*2,y'=y*2"));
    release(end);

    const auto group = resultAt(index);
    ASSERT_TRUE(group);
    ASSERT_EQ(group->getChildren().size(), 3);
    const XComponentPtr farFace = group->getChildren()[0];
    const XComponentPtr sides = group->getChildren()[1];
    EXPECT_EQ(group->getChildren()[2], shape);
    // Doubling about (110, 110) moves the left edge from 100 to 90 and the right from 200 to 290,
    // the top from 100 to 90 and the bottom from 150 to 190.
    EXPECT_EQ(farFace->getTransformedShape().getTightBounds(), QRectF(90, 90, 200, 100));
    // Four corners give five lines, because the closing edge comes back to the first corner.
    EXPECT_EQ(linesOf(*sides), (QList<Line>{{{100, 100}, {90, 90}},
                                            {{200, 100}, {290, 90}},
                                            {{200, 150}, {290, 190}},
                                            {{100, 150}, {90, 190}},
                                            {{100, 100}, {90, 90}}}));
    EXPECT_EQ(sides->getStrokePaint(), shape->getStrokePaint());
    EXPECT_FALSE(sides->getFillPaint());
    // The target itself is untouched.
    EXPECT_EQ(shape->getTransform(), QTransform::fromTranslate(100, 100));
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Extrude (1)"));
    EXPECT_TRUE(overlayEmpty());

    // One undo must bring the target itself back to its old index, not a copy of it.
    undoManager.undo();
    EXPECT_EQ(canvas.indexOfObject(shape), index);
    EXPECT_FALSE(canvas.containsObject(group));
}

TEST_F(ExtrudeToolTest, TheSmallerPullWinsAndTheFarFaceCanGoOnTop)
{
    // A level drag: the vertical growth, 0, wins and the far face keeps the
    // target's size.
    extrude().setFarFaceBelow(false);
    // The pull is 101 across and 0 down.
    const auto group = extrudeTo({190, 140}, {291, 140});
    ASSERT_TRUE(group);
    ASSERT_EQ(group->getChildren().size(), 3);
    // With the far face on top the order of the children turns round: target first, far face last,
    // the joining lines still between them.
    EXPECT_EQ(group->getChildren()[0], shape);
    EXPECT_EQ(group->getChildren()[2]->getTransformedShape().getTightBounds(), QRectF(100, 100, 100, 50));
}

TEST_F(ExtrudeToolTest, APressAndReleaseInOnePlaceChangesNothing)
{
    const XComponentList before = page->getElements();
    hover({190, 140});
    press({190, 140});
    release({190, 140});
    EXPECT_EQ(page->getElements(), before);
    // The gesture must record no edit at all, not one that changes nothing.
    EXPECT_FALSE(undoManager.canUndo());
    EXPECT_TRUE(overlayEmpty());
}

TEST_F(ExtrudeToolTest, TheSignsFollowWhereThePressLands)
{
    struct Case {
        QPoint at;
        int xSign;
        int ySign;
    };
    // Centre (150, 125).
    const Case cases[] = {
        {{100, 100}, -1, -1}, // north-west corner
        {{200, 100}, 1, -1},  // north-east corner
        {{100, 150}, -1, 1},  // south-west corner
        {{130, 110}, -1, -1}, // left of and above the centre
        {{130, 140}, -1, 1},  // left of and below
        {{170, 110}, 1, -1},  // right of and above
        {{170, 140}, 1, 1},   // right of and below
        {{150, 125}, 1, 1},   // the centre itself
    };
    for (const Case &c : cases) {
        hover(c.at);
        press(c.at);
        // Each sign is -1 before the centre on its axis and 1 from the centre on. At (130, 140),
        // 130 is less than 150 and gives -1, while 140 is more than 125 and gives 1.
        EXPECT_EQ(extrude().getXSign(), c.xSign) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(extrude().getYSign(), c.ySign) << c.at.x() << "," << c.at.y();
        release(c.at);
        // Moves the pointer off the target, so that the next case starts with a fresh hover. The
        // release without a drag has left the target on the page.
        hover({300, 280});
    }
}

TEST_F(ExtrudeToolTest, TheFixedKindScalesByTheFactorsAndFollowsThePointer)
{
    extrude().setFixedKind(true);
    extrude().setFixedScaleX(0.5f);
    extrude().setFixedScaleY(0.5f);
    const auto group = extrudeTo({190, 140}, {240, 140});
    ASSERT_TRUE(group);
    const QTransform t = group->getChildren()[0]->getTransform();
    // The press gives the anchor (110, 110) again. Halved about it, the corner (100, 100) goes to
    // (105, 105), and the pointer's way of (50, 0) takes it to (155, 105). The opposite corner
    // (200, 150) goes to (155, 130) and then to (205, 130).
    EXPECT_EQ(t.map(QPointF(0, 0)), QPointF(155, 105));
    EXPECT_EQ(t.map(QPointF(100, 50)), QPointF(205, 130));
}

TEST_F(ExtrudeToolTest, AGroupGivesOneSideElementPerMember)
{
    auto other = addRect(220, 100, 40, 40);
    // Both leave the canvas before they join the group, so neither is on the page twice.
    canvas.removeObject(shape);
    canvas.removeObject(other);
    auto members = std::make_shared<XCompound>();
    members->setChildren({shape, other});
    canvas.addObject(members, true);
    const int index = canvas.indexOfObject(members);
    // The press lands on the second member, which covers 220 to 260 and 100 to 140, yet the whole
    // group is extruded.
    hoverAndDrag({240, 120}, {QPoint(300, 60)});
    const auto group = resultAt(index);
    ASSERT_TRUE(group);
    ASSERT_EQ(group->getChildren().size(), 3);
    // For a group the middle child is a group as well, with its side elements in the order of the
    // members.
    const XComponentList &sides = group->getChildren()[1]->getChildren();
    ASSERT_EQ(sides.size(), 2);
    EXPECT_EQ(linesOf(*sides[0]).size(), 5);
    EXPECT_EQ(linesOf(*sides[1]).size(), 5);
    // The lines start at each member's own first corner in page coordinates.
    EXPECT_EQ(linesOf(*sides[0]).first().first, QPointF(100, 100));
    EXPECT_EQ(linesOf(*sides[1]).first().first, QPointF(220, 100));
}

TEST_F(ExtrudeToolTest, AnEllipseIsFlattenedWithTheFlatness)
{
    canvas.removeObject(shape);
    auto ellipse = std::make_shared<XShape>();
    ellipse->setShape(ShapeBuilder::ellipse(0, 0, 200, 100));
    ellipse->setTransform(QTransform::fromTranslate(100, 100));
    canvas.addObject(ellipse, true);
    const QPointF centre(200, 150);
    // Calls the tool's line builder directly, with a far face shifted by (10, 10), so each line
    // must end at its start plus that shift. It also leaves the given flatness set on the tool.
    const auto sideLinesWith = [&](float flatness) {
        extrude().setFlatness(flatness);
        return linesOf(*ExtrudeTool::sideLinesOf(*ellipse, QTransform::fromTranslate(10, 10), flatness));
    };
    const QList<Line> coarse = sideLinesWith(0.4f);
    // More than the five lines of a rectangle, so the curve really was split.
    ASSERT_GT(coarse.size(), 5);
    for (qsizetype i = 0; i < coarse.size(); ++i) {
        const QPointF start = coarse[i].first;
        EXPECT_LT(offEllipse(start, centre, 100, 50), 0.05) << i;
        EXPECT_NEAR(coarse[i].second.x(), start.x() + 10, 1e-4);
        EXPECT_NEAR(coarse[i].second.y(), start.y() + 10, 1e-4);
        if (i > 0) {
            // The middle of a chord is near where it strays furthest from the curve, so this is
            // the point to hold against the flatness of 0.4. The starts above must lie on the
            // curve almost exactly.
            const QPointF middle = (coarse[i - 1].first + start) / 2.0;
            EXPECT_LT(offEllipse(middle, centre, 100, 50), 0.4) << i;
        }
    }
    EXPECT_GT(sideLinesWith(0.1f).size(), coarse.size());

    // Through the gesture as well.
    const int index = canvas.indexOfObject(ellipse);
    // The last call of the lambda left 0.1 on the tool; without this line the drag would give more
    // lines than `coarse` has.
    extrude().setFlatness(0.4f);
    hoverAndDrag({290, 150}, {QPoint(320, 170)});
    const auto group = resultAt(index);
    ASSERT_TRUE(group);
    // The far face differs from the one used above, but the count depends on the ellipse and the
    // flatness alone.
    EXPECT_EQ(linesOf(*group->getChildren()[1]).size(), coarse.size());
}
