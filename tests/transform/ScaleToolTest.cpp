/*
 * Checks how the scale tool derives its pull and its factors from the pointer's place relative to
 * the target's bounds. Where the pointer is decides between horizontal, vertical and uniform
 * scaling and sets the two signs; the fixed point is the pointer's mirror image through the
 * centre. A drag then scales the target itself, or with the tracer on fills a group with scaled
 * copies. The expected values are computed from the bounds and a clone taken before the gesture.
 */
#include "TransformToolFixture.h"

#include "action/ActionScale.h"
#include "xcomponent/XCompound.h"

#include <gtest/gtest.h>

namespace {

class ScaleToolTest : public TransformToolTest
{
protected:
    ScaleToolTest()
    {
        useTool(ActionScale::key());
        shape = addRect(100, 100, 100, 60);
        start = shape->clone();
        b = shape->getHitBounds();
    }

    // The cast is unchecked and relies on the constructor having selected the scale tool.
    ActionScale &scale() { return static_cast<ActionScale &>(*tool); }
    // Not the same as QRect::center(), which works from the inclusive right and bottom edges: for
    // x = 100 and width 100 it gives 149, this gives 150. The anchor doubles the centre, so the
    // difference would grow to two pixels there.
    QPoint centre() const { return {b.x() + b.width() / 2, b.y() + b.height() / 2}; }
    // The mirror image of the point through the centre, as the tool takes it.
    QPointF anchorFor(QPoint at) const { return QPointF(2 * centre().x() - at.x(), 2 * centre().y() - at.y()); }
    // The outline of the 8 x 8 marker centred on the point.
    static QRectF markerAt(QPointF at) { return QRectF(at.x() - 4, at.y() - 4, 8, 8); }
    // R's first transform scaled by (sx, sy) about the point.
    QTransform scaledAbout(double sx, double sy, QPointF about) const
    {
        return changed(start, [&](XComponent &copy) { copy.scaleAbout(sx, sy, about.x(), about.y()); });
    }

    std::shared_ptr<XShape> shape;
    XComponentPtr start;
    // The bounds before any gesture; once the shape has been scaled, they have to be asked for
    // again.
    QRect b;
};

} // namespace

TEST_F(ScaleToolTest, PullingTheRightSideDoublesTheWidthAboutItsMirrorImage)
{
    const QPoint at(b.x() + b.width(), b.y() + b.height() / 2);
    hover(at);
    press(at);
    EXPECT_EQ(canvas.cursor().shape(), Qt::SizeHorCursor);
    EXPECT_EQ(scale().getMode(), ActionScale::HORIZONTAL);
    const QPointF anchor = anchorFor(at);
    // Written out because of the integer division. With x = 100 and width 100 the anchor is 2 *
    // 150 - 200 = 100, the left side itself; with width 101 it is 2 * 150 - 201 = 99, one pixel
    // beyond.
    EXPECT_EQ(anchor.x(), 2 * (b.x() + b.width() / 2) - (b.x() + b.width()));
    ASSERT_EQ(canvas.getXorShapes().size(), 1);
    EXPECT_EQ(canvas.getXorShapes().first().boundingRect(), markerAt(anchor));

    // The factor is 1 + dx / (width + 1), so a pull of width + 1 gives exactly 2. The vertical
    // factor stays 1 in horizontal mode.
    dragTo(at + QPoint(b.width() + 1, 0));
    EXPECT_EQ(message(), QStringLiteral("object scaled by x'=x*2,y'=y*1"));
    release(at + QPoint(b.width() + 1, 0));

    const QTransform t = shape->getTransform();
    EXPECT_EQ(t.m11(), 2.0);
    EXPECT_EQ(t.m22(), 1.0);
    // The anchor's page x maps onto itself.
    EXPECT_EQ(t.map(QPointF(anchor.x() - 100, 0)).x(), anchor.x());
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Scale (1)"));
    EXPECT_TRUE(overlayEmpty());
    EXPECT_EQ(canvas.cursor().shape(), Qt::ArrowCursor);
    // The bounds noted for the gesture are dropped at its end, so the next one cannot work with
    // old ones.
    EXPECT_FALSE(scale().getStartBounds().has_value());
}

TEST_F(ScaleToolTest, APressAtTheCentreScalesBothAxesByTheSmallerPullAboutTheCentre)
{
    hover(centre());
    press(centre());
    EXPECT_EQ(scale().getMode(), ActionScale::UNIFORM);
    EXPECT_EQ(scale().getXSign(), 1);
    EXPECT_EQ(scale().getYSign(), 1);
    EXPECT_EQ(canvas.cursor().shape(), Qt::SizeFDiagCursor);
    EXPECT_EQ(QPointF(scale().getAnchorX(), scale().getAnchorY()), QPointF(centre()));

    dragTo(centre() + QPoint(50, 10));
    release(centre() + QPoint(50, 10));
    // The smaller of the two pulls counts for both axes. For bounds of 100 by 60 they would be 50
    // / 101 = 0.495 and 10 / 61 = 0.164, so the vertical one sets a factor of about 1.164.
    const double factor = 1.0 + 10.0 / (b.height() + 1);
    const QTransform t = shape->getTransform();
    EXPECT_NEAR(t.m11(), factor, 1e-6);
    EXPECT_NEAR(t.m22(), factor, 1e-6);
    // Float factors: the centre stays within the float rounding of the
    // translation.
    EXPECT_TRUE(transformsNear(t, scaledAbout(factor, factor, QPointF(centre())), 1e-4));
}

// The hover asks for the cursor and so sets the pull; the press asks again
// from its own point.
TEST_F(ScaleToolTest, WhereThePointerIsDecidesThePull)
{
    struct Case {
        const char *where;
        QPoint at;
        int mode;
        int xSign;
        int ySign;
        Qt::CursorShape cursor;
    };
    const int left = b.x();
    const int top = b.y();
    const int right = b.x() + b.width();
    const int bottom = b.y() + b.height();
    const QPoint c = centre();
    // Corners win over strips and strips over the inside. A side strip reaches 6 pixels inwards:
    // right - 6 still pulls horizontally, right - 7 is already uniform. Inside, the quadrant sets
    // the signs, and a pointer level with the centre counts as right of it or below it, hence +1.
    const Case cases[] = {
        {"NW corner", {left - 5, top + 5}, ActionScale::UNIFORM, -1, -1, Qt::SizeFDiagCursor},
        {"NE corner", {right + 5, top - 5}, ActionScale::UNIFORM, 1, -1, Qt::SizeBDiagCursor},
        {"SW corner", {left, bottom}, ActionScale::UNIFORM, -1, 1, Qt::SizeBDiagCursor},
        {"SE corner", {right + 5, bottom + 5}, ActionScale::UNIFORM, 1, 1, Qt::SizeFDiagCursor},
        {"top strip", {c.x(), top - 6}, ActionScale::VERTICAL, 1, -1, Qt::SizeVerCursor},
        {"bottom strip", {c.x() + 10, bottom + 5}, ActionScale::VERTICAL, 1, 1, Qt::SizeVerCursor},
        {"left strip", {left + 5, c.y()}, ActionScale::HORIZONTAL, -1, 1, Qt::SizeHorCursor},
        {"right strip", {right - 6, c.y() + 10}, ActionScale::HORIZONTAL, 1, 1, Qt::SizeHorCursor},
        {"just inside of the right strip", {right - 7, c.y() - 10}, ActionScale::UNIFORM, 1, -1,
         Qt::SizeBDiagCursor},
        {"NW quadrant", c + QPoint(-10, -10), ActionScale::UNIFORM, -1, -1, Qt::SizeFDiagCursor},
        {"NE quadrant", c + QPoint(10, -10), ActionScale::UNIFORM, 1, -1, Qt::SizeBDiagCursor},
        {"SW quadrant", c + QPoint(-10, 10), ActionScale::UNIFORM, -1, 1, Qt::SizeBDiagCursor},
        {"SE quadrant", c + QPoint(10, 10), ActionScale::UNIFORM, 1, 1, Qt::SizeFDiagCursor},
        {"level with the centre, left of it", c + QPoint(-10, 0), ActionScale::UNIFORM, -1, 1, Qt::SizeBDiagCursor},
        {"level with the centre, above it", c + QPoint(0, -10), ActionScale::UNIFORM, 1, -1, Qt::SizeBDiagCursor},
        {"the centre", c, ActionScale::UNIFORM, 1, 1, Qt::SizeFDiagCursor},
    };
    // Makes the shape the target first. Some of the points below lie outside it, where the target
    // is merely kept and could not be picked.
    hover(c + QPoint(20, 20));
    ASSERT_EQ(tool->getTarget(), shape);
    for (const Case &row : cases) {
        // Goes 30 pixels lower first, so that the hover on the point itself is a real move and is
        // not ignored as jitter.
        hover(row.at + QPoint(0, 30));
        hover(row.at);
        EXPECT_EQ(scale().getMode(), row.mode) << row.where;
        EXPECT_EQ(scale().getXSign(), row.xSign) << row.where;
        EXPECT_EQ(scale().getYSign(), row.ySign) << row.where;
        EXPECT_EQ(canvas.cursor().shape(), row.cursor) << row.where;
        // One marker, at the pointer's mirror image.
        ASSERT_EQ(canvas.getXorShapes().size(), 1) << row.where;
        EXPECT_EQ(canvas.getXorShapes().first().boundingRect(), markerAt(anchorFor(row.at))) << row.where;
    }

    // Hovered at the centre, pressed on the left strip: the press decides.
    press({left + 5, c.y()});
    EXPECT_EQ(scale().getMode(), ActionScale::HORIZONTAL);
    EXPECT_EQ(scale().getXSign(), -1);
    EXPECT_EQ(canvas.cursor().shape(), Qt::SizeHorCursor);
    EXPECT_EQ(canvas.getXorShapes().size(), 1) << "the hover's marker gave way to the press's";
    release({left + 5, c.y()});
}

TEST_F(ScaleToolTest, RepeatModeStacksSmallerCopiesBelowAndLargerOnesAbove)
{
    enableTracer(0.1, false);
    const QPoint corner(b.x() + b.width(), b.y() + b.height());
    // A step outwards adds a copy above the largest, a step inwards one below the smallest. The
    // moves out, out and back in therefore give 1.1, 1.2 and 0.9, though the pointer never gets
    // inside the corner it started from.
    hoverAndDrag(corner, {corner + QPoint(10, 10), corner + QPoint(20, 20), corner + QPoint(10, 10)});

    auto group = std::dynamic_pointer_cast<XCompound>(page->getElements().value(0));
    ASSERT_TRUE(group);
    const QPointF anchor = anchorFor(corner);
    EXPECT_EQ(anchor, QPointF(b.topLeft()));
    const XComponentList &copies = group->getChildren();
    ASSERT_EQ(copies.size(), 4);
    // Children run from smallest to largest, so the unscaled copy is at index 1 here and not at
    // the front.
    EXPECT_TRUE(transformsNear(copies.at(0)->getTransform(), scaledAbout(0.9, 0.9, anchor), 1e-12));
    EXPECT_EQ(copies.at(1)->getTransform(), QTransform::fromTranslate(100, 100));
    EXPECT_TRUE(transformsNear(copies.at(2)->getTransform(), scaledAbout(1.1, 1.1, anchor), 1e-12));
    EXPECT_TRUE(transformsNear(copies.at(3)->getTransform(), scaledAbout(1.2, 1.2, anchor), 1e-12));
    EXPECT_EQ(shape->getTransform(), QTransform::fromTranslate(100, 100));
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Scale (1)"));
    EXPECT_TRUE(overlayEmpty());
    undoManager.undo();
    EXPECT_EQ(page->getElements(), XComponentList{shape});
}

TEST_F(ScaleToolTest, RepeatModeLeavesOutACopyScaledToNothing)
{
    // One step in is -1 x 1 + 1 = 0; two steps in mirror the copy.
    enableTracer(1.0, false);
    const QPoint corner(b.x() + b.width(), b.y() + b.height());
    // The step whose copy is left out still counts: the next one uses -2 x 1 + 1 = -1 and not 0
    // again.
    hoverAndDrag(corner, {corner + QPoint(-10, -10), corner + QPoint(-20, -20)});
    auto group = std::dynamic_pointer_cast<XCompound>(page->getElements().value(0));
    ASSERT_TRUE(group);
    const XComponentList &copies = group->getChildren();
    ASSERT_EQ(copies.size(), 2);
    EXPECT_TRUE(transformsNear(copies.at(0)->getTransform(), scaledAbout(-1.0, -1.0, anchorFor(corner)), 1e-12));
    EXPECT_EQ(copies.at(1)->getTransform(), QTransform::fromTranslate(100, 100));
}

TEST_F(ScaleToolTest, FreehandTraceCopiesAtTheScaleReached)
{
    enableTracer(0.1, true);
    const QPoint at(b.x() + b.width(), b.y() + b.height() / 2);
    hoverAndDrag(at, {at + QPoint(5, 0), at + QPoint(b.width() + 1, 0)});
    auto group = std::dynamic_pointer_cast<XCompound>(page->getElements().value(0));
    ASSERT_TRUE(group);
    // The first step lies within 10 pixels of the press.
    ASSERT_EQ(group->getChildren().size(), 2);
    // The copy takes the factor the pointer has reached, 1 + (width + 1) / (width + 1) = 2, not a
    // multiple of the spacing. The tolerance is wider than in repeat mode because the factor
    // passes through float.
    EXPECT_TRUE(transformsNear(group->getChildren().at(1)->getTransform(), scaledAbout(2.0, 1.0, anchorFor(at)), 1e-4));
}

// A step that would flatten the target is dropped; the anchor's marker and
// the preview stay as they were, in this gesture and the next.
TEST_F(ScaleToolTest, AStepToAFactorOfNothingChangesNothing)
{
    const QPoint at(b.x() + b.width(), b.y() + b.height() / 2);
    hover(at);
    press(at);
    const QPainterPath marker = canvas.getXorShapes().value(0);
    // An ordinary step first, so that a preview exists and the dropped step has a transform and an
    // overlay to leave alone.
    dragTo(at + QPoint(-10, 0));
    const QTransform before = shape->getTransform();
    const QList<QPainterPath> shown = canvas.getXorShapes();
    ASSERT_EQ(shown.size(), 2);
    // The factor would be 1 - (width + 1) / (width + 1) = 0, a matrix that cannot be inverted. Ten
    // pixels further it is -10 / (width + 1), small but negative, and the drag goes on from there.
    dragTo(at - QPoint(b.width() + 1, 0));
    EXPECT_EQ(shape->getTransform(), before);
    EXPECT_EQ(canvas.getXorShapes(), shown);
    dragTo(at - QPoint(b.width() + 11, 0));
    EXPECT_LT(shape->getTransform().m11(), 0.0) << "beyond the anchor the target is mirrored";
    EXPECT_EQ(canvas.getXorShapes().value(0), marker);
    release(at - QPoint(b.width() + 11, 0));

    // The next gesture's first step keeps its marker too.
    const QPoint middle = shape->getHitBounds().center();
    hover(middle + QPoint(10, 10));
    hover(middle);
    press(middle);
    ASSERT_EQ(canvas.getXorShapes().size(), 1);
    const QPainterPath next = canvas.getXorShapes().first();
    dragTo(middle + QPoint(10, 10));
    ASSERT_EQ(canvas.getXorShapes().size(), 2);
    // The first step must add its preview behind the marker and not take the marker's place, even
    // after a gesture in which a step was dropped.
    EXPECT_EQ(canvas.getXorShapes().first(), next);
    release(middle + QPoint(10, 10));
}
