/*
 * Drives the stretch tool, which bends an object by dragging the points of a lattice laid around
 * it. A press on the object swaps it for a working copy at the same page index; lattice drags warp
 * that copy from the original geometry, and a press away ends the edit. A changed lattice is then
 * committed as one undo step, while an unchanged one puts the original object back. The tests
 * compare the copy's points with an EnvelopeWarp built from the tool's current lattice, so they
 * check which geometry was warped as well as that it moved.
 */
#include "TransformToolFixture.h"

#include "action/ActionStretch.h"
#include "paint/ColorPaintAgent.h"
#include "util/EnvelopeWarp.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XImage.h"
#include "xcomponent/XText.h"

#include <gtest/gtest.h>

namespace {

// The rectangle (100, 100)-(200, 150) with a vertex in the middle of its top
// and bottom sides.
GeneralPath sixPoints()
{
    // The point order matters to the tests: index 1 is the middle of the top, 2 the top right
    // corner and 4 the middle of the bottom.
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

// Lists the points in page coordinates, in path order. A closing segment adds no point, so
// sixPoints() yields six; a curve would add its control points too.
QList<QPointF> pagePoints(XComponent &element)
{
    QList<QPointF> points;
    for (const GeneralPathD::Segment &segment : element.getTransformedShape())
        for (int k = 0; k < segment.pointCount; ++k)
            points.append(segment.points[std::size_t(k)]);
    return points;
}

// Holds a filled shape without a stroke on the canvas. With both paints the tool would edit a
// group of two shapes, and pagePoints could not be read from one path.
class StretchToolTest : public TransformToolTest
{
protected:
    StretchToolTest()
    {
        useTool(ActionStretch::key());
        s = std::make_shared<XShape>();
        s->setShape(sixPoints());
        s->setFillPaint(std::make_shared<ColorPaintAgent>(QColor(Qt::red)));
        s->setStrokePaint(nullptr);
        canvas.addObject(s, true);
        // Kept because the shape leaves the canvas during an edit; the index is then the way to
        // reach whatever stands in its place.
        index = canvas.indexOfObject(s);
    }

    ActionStretch &stretch() const { return static_cast<ActionStretch &>(*tool); }
    // A full click on the object, which opens the edit and leaves the lattice as it was laid.
    void pressOn(QPoint at)
    {
        hover(at);
        press(at);
        release(at);
    }
    XComponentPtr atIndex() const { return page->getElements().value(index); }
    // Where the warp of the lattice as it stands takes a point of S.
    QPointF warped(QPointF point)
    {
        // Built anew on each call, so it follows the lattice after a drag. The point passed in
        // must be one of the original shape, not of the warped copy.
        const EnvelopeWarp warp(stretch().getActivePoints(), stretch().getUpperLeft(), stretch().getLowerRight(),
                                stretch().getKind());
        return warp.map(point);
    }
    // The lattice's bounds: the working copy's hit bounds (its unpainted
    // line width included).
    QRect latticeBounds() const
    {
        // QRect counts its bottom right corner as inside, hence the step back by one: corners
        // (100, 100) and (200, 150) become a rectangle 100 wide and 50 high, not 101 by 51.
        return QRect(stretch().getUpperLeft(), stretch().getLowerRight() - QPoint(1, 1));
    }
    // Raises the second top point by 30 and lets it go.
    void raiseSecondTopPoint()
    {
        // With four points a side, the second one stands a third of the way along: 100 + 100 / 3 =
        // 133. The press therefore suits only an object spanning about (100, 100) to (200, 150).
        press({133, 100});
        dragTo({133, 85});
        dragTo({133, 70});
        release({133, 70});
    }

    std::shared_ptr<XShape> s;
    int index = 0;
};

void expectNear(QPointF actual, QPointF expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-4);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-4);
}

} // namespace

TEST_F(StretchToolTest, ALatticeEditWarpsTheWorkingCopyAndCommitsAsOneStep)
{
    pressOn({150, 125});
    ASSERT_TRUE(stretch().isEditing());
    const XComponentPtr copy = atIndex();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, s);
    EXPECT_FALSE(canvas.containsObject(s));
    const QRect b = copy->getHitBounds();
    EXPECT_EQ(latticeBounds(), b);
    // The points divide the side in integers: the last one is the corner.
    const int x = b.x();
    // The product comes before the division, which matters for widths that 3 does not divide: with
    // 101, 2 * w / 3 is 67, while twice w / 3 would be 66.
    const int w = b.width();
    EXPECT_EQ(stretch().getRowPoints().mid(0, 4),
              (QList<QPoint>{{x, b.y()}, {x + w / 3, b.y()}, {x + 2 * w / 3, b.y()}, {x + w, b.y()}}));
    EXPECT_EQ(canvas.getXorColor(), QColor(59, 116, 207));
    EXPECT_EQ(canvas.getXorShapes().size(), 1);

    raiseSecondTopPoint();
    const QList<QPointF> points = pagePoints(*copy);
    ASSERT_EQ(points.size(), 6);
    // The middle of the top goes up with the dragged point, the bottom and
    // the corners stay on the lattice's straight sides.
    EXPECT_LT(points[1].y(), 92);
    EXPECT_NEAR(points[4].y(), 150, 0.25);
    for (qsizetype i = 0; i < points.size(); ++i)
        expectNear(points[i], warped(sixPoints().segment(i).endPoint()));

    // A press off the lattice and the object ends the edit; the lattice had changed, so this
    // commits.
    press({300, 300});
    EXPECT_FALSE(stretch().isEditing());
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Stretch (1)"));
    EXPECT_EQ(canvas.getXorColor(), CanvasPanel::defaultXorColor());
    EXPECT_TRUE(overlayEmpty());

    undoManager.undo();
    // The same object comes back, not an equal one, and its path is untouched: the warp was
    // applied to the copy alone.
    EXPECT_EQ(atIndex(), s);
    EXPECT_EQ(s->getShape(), sixPoints());
}

TEST_F(StretchToolTest, TwoDragsWarpFromTheOriginalNotFromTheWarpedCopy)
{
    pressOn({150, 125});
    raiseSecondTopPoint();
    // A press on the moved point and a release where it is: the copy stands
    // as after the first drag.
    press({133, 70});
    dragTo({133, 70});
    release({133, 70});
    const QList<QPointF> points = pagePoints(*atIndex());
    // The lattice has not moved since the first drag, so the original point must map to the same
    // place. Warping the already warped copy would raise it a second time.
    expectNear(points[1], warped({150, 100}));
}

TEST_F(StretchToolTest, WithMovePartnerTheOppositePointFollows)
{
    stretch().setMovePartner(true);
    pressOn({150, 125});
    raiseSecondTopPoint();
    const QList<QPointF> points = pagePoints(*atIndex());
    // Both sides bend together: the object keeps its thickness there.
    EXPECT_NEAR(points[4].y() - points[1].y(), 50, 1e-3);
    EXPECT_LT(points[1].y(), 92);
    expectNear(points[4], warped({150, 150}));
}

TEST_F(StretchToolTest, APressAwayWithoutAChangePutsTheObjectBack)
{
    pressOn({150, 125});
    press({300, 300});
    EXPECT_EQ(atIndex(), s);
    // Opening and closing an edit without moving a point must leave nothing to undo.
    EXPECT_FALSE(undoManager.canUndo());
    EXPECT_EQ(canvas.getXorColor(), CanvasPanel::defaultXorColor());
}

TEST_F(StretchToolTest, KeepOutlineAddsTheLatticeOutlineAsItsOwnStep)
{
    stretch().setKeepOutline(true);
    pressOn({150, 125});
    raiseSecondTopPoint();
    // Counted during the edit, when the working copy stands in for the original. The commit keeps
    // that number, so the one extra element is the outline, added last.
    const qsizetype before = page->getElements().size();
    press({300, 300});
    ASSERT_EQ(page->getElements().size(), before + 1);
    const XComponentPtr outline = page->getElements().last();
    const GeneralPath path = outline->getShape();
    EXPECT_EQ(path.segmentType(path.segmentCount() - 1), GeneralPath::SEG_CLOSE);
    EXPECT_TRUE(outline->getStrokePaint());
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Stretch Outline (2)"));
    // The first undo takes back the outline alone; the stretch stays as the next step.
    undoManager.undo();
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Stretch (1)"));
}

TEST_F(StretchToolTest, TheKindAndThePointsCloseAnEditAndFollowTheKind)
{
    pressOn({150, 125});
    raiseSecondTopPoint();
    // Changing the kind in the middle of an edit commits the drag made so far.
    stretch().setKind(2);
    EXPECT_FALSE(stretch().isEditing());
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Stretch (1)"));

    stretch().setKind(3);
    // Under kind 3 a request for 1 leaves two points a side, and 6 is taken as asked. Kind 1 holds
    // the count at 4: switching to it drops the 6, and asking for 6 again changes nothing.
    EXPECT_EQ(stretch().setPointsPerSide(1), 3);
    EXPECT_EQ(stretch().getPointsPerSide(), 2);
    stretch().setPointsPerSide(6);
    EXPECT_EQ(stretch().getPointsPerSide(), 6);
    stretch().setKind(1);
    EXPECT_EQ(stretch().getPointsPerSide(), 4);
    stretch().setPointsPerSide(6);
    EXPECT_EQ(stretch().getPointsPerSide(), 4);
}

TEST_F(StretchToolTest, APolylineLatticeEndsOnTheCorners)
{
    // Both settings come before the press, since changing the kind closes an open edit.
    stretch().setKind(4);
    stretch().setPointsPerSide(4);
    pressOn({150, 125});
    const QList<QPoint> &points = stretch().getActivePoints();
    // Four points for the top come first, then four for the bottom, both from left to right, so 3
    // and 7 are the right hand corners.
    ASSERT_EQ(points.size(), 8);
    const QRect b = latticeBounds();
    EXPECT_EQ(points[3], QPoint(b.x() + b.width(), b.y()));
    EXPECT_EQ(points[7], QPoint(b.x() + b.width(), b.y() + b.height()));
    // An unchanged lattice warps nothing, the far side included.
    press(points[1]);
    release(points[1]);
    expectNear(pagePoints(*atIndex())[2], QPointF(200, 100));
}

TEST_F(StretchToolTest, ImagesAreSkippedAndTextsAreEditedThroughTheirOutline)
{
    auto image = std::make_shared<XImage>();
    EXPECT_TRUE(stretch().skipsObject(image));
    EXPECT_FALSE(stretch().skipsObject(s));

    auto text = std::make_shared<XText>();
    text->setText(QStringLiteral("Stretch"));
    text->setFillPaint(std::make_shared<ColorPaintAgent>(QColor(Qt::blue)));
    const XComponentPtr copy = ActionStretch::workingCopyOf(text);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getTypeName(), XShape::typeName());
    EXPECT_FALSE(copy->getShape().isEmpty());
}

TEST_F(StretchToolTest, AStrokedAndFilledObjectBecomesAGroupOfFillAndStroke)
{
    auto both = std::make_shared<XShape>();
    // The stroke paint is left at its default, which is not null, so this object has both paints.
    both->setShape(ShapeBuilder::rectangle(0, 0, 50, 50));
    both->setFillPaint(std::make_shared<ColorPaintAgent>(QColor(Qt::red)));
    const XComponentPtr copy = ActionStretch::workingCopyOf(both);
    ASSERT_EQ(copy->getTypeName(), XCompound::typeName());
    ASSERT_EQ(copy->getChildren().size(), 2);
    // The fill comes first and so lies beneath. The stroke becomes an area of its own, filled with
    // the old stroke paint and carrying no stroke.
    EXPECT_EQ(copy->getChildren()[0]->getFillPaint(), both->getFillPaint());
    EXPECT_EQ(copy->getChildren()[1]->getFillPaint(), both->getStrokePaint());
    EXPECT_FALSE(copy->getChildren()[1]->getStrokePaint());
}

TEST_F(StretchToolTest, UndoingAGroupStretchRestoresItsMembersExactly)
{
    canvas.removeObject(s);
    auto a = addRect(100, 100, 50, 50);
    auto b = addRect(150, 100, 50, 50);
    canvas.removeObject(a);
    canvas.removeObject(b);
    // The two squares sit side by side over the same area as the six point shape, so the presses
    // in raiseSecondTopPoint still fit.
    auto group = std::make_shared<XCompound>();
    group->setChildren({a, b});
    canvas.addObject(group, true);
    const GeneralPath shapeA = a->getShape();
    const GeneralPath shapeB = b->getShape();
    const QTransform placeA = a->getTransform();
    const QTransform placeB = b->getTransform();
    // The fixture's index belonged to the shape just removed, and atIndex() must now find the
    // group.
    index = canvas.indexOfObject(group);

    pressOn({125, 125});
    ASSERT_TRUE(stretch().isEditing());
    raiseSecondTopPoint();
    press({300, 300});
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Stretch (1)"));
    undoManager.undo();
    EXPECT_EQ(atIndex(), group);
    // Compared without tolerance: the members must return exactly, not merely close to where they
    // were.
    EXPECT_EQ(a->getShape(), shapeA);
    EXPECT_EQ(b->getShape(), shapeB);
    EXPECT_EQ(a->getTransform(), placeA);
    EXPECT_EQ(b->getTransform(), placeB);
}

TEST_F(StretchToolTest, AnotherToolPutsTheXorColourBack)
{
    pressOn({150, 125});
    // The lattice is unchanged here, so leaving the tool puts the original object back as well as
    // the colour.
    tool->deactivate();
    EXPECT_EQ(canvas.getXorColor(), CanvasPanel::defaultXorColor());
    EXPECT_EQ(atIndex(), s);
}
