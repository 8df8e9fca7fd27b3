/*
 * Synthetic mouse events on a test canvas drive the arc tool through its three-click gesture, and
 * the tests then read back the preview, the status message, the page and the undo list. The
 * fixture chooses the tool on construction, its helpers place the clicks, and the tests look at
 * the result through the shared canvas and page. The first click fixes P0, the second ends the
 * baseline, and the third adds the shape and returns the tool to phase 0. A test that stops before
 * the third click must reset the tool before it starts another shape. Coordinates are round
 * numbers, so that expected bounds and angles can be worked out by hand.
 */
#include "ShapeToolFixture.h"

#include "CanvasTool.h"
#include "MouseDrag.h"

#include "action/ActionDraw3PArc.h"
#include "action/OrderPopupMenu.h"
#include "util/UnitFormatter.h"
#include "gui/CanvasOverlay.h"
#include "xundo/UndoAtom.h"

#include <QTest>

#include <cmath>
#include <numbers>

namespace {

class ThreePointArcTest : public ShapeToolTest
{
protected:
    // The default initializer of arc runs before this body, so the pointer assigned here is the
    // one that stays.
    ThreePointArcTest() { arc = chooseTool<ActionDraw3PArc>(); }

    // Press and release fall on the same pixel, so no drag comes between them. Tests that need a
    // drag send the press and the release themselves.
    void click(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(&canvas, button, Qt::NoModifier, at);
        QTest::mouseRelease(&canvas, button, Qt::NoModifier, at);
    }
    void hover(QPoint at) { mouseHover(&canvas, at); }
    // The first two clicks, then the pointer at `third`.
    void baseline(QPoint p0, QPoint p1, QPoint third)
    {
        // The third click is left to the caller: after this the tool is in phase 2 and the preview
        // can be read, or a click at the third point finishes the shape.
        click(p0);
        hover(p1);
        click(p1);
        hover(third);
    }
    // Only valid during a gesture, because getElement() is null while the tool is idle.
    QRectF previewBounds() const { return arc->getElement()->getTransformedShape().getBounds2D(); }
    int overlayItems() { return canvas.getOverlay().transientItemCount(); }

    ActionDraw3PArc *arc = nullptr;
};

// The point at `degrees` (counter-clockwise on screen) and `radius` from
// (300, 300), to the nearest pixel.
QPoint onCircle(double degrees, double radius = 100.0)
{
    const double theta = degrees * std::numbers::pi / 180.0;
    // Screen y grows downwards, so the sine is subtracted to make positive degrees turn
    // counter-clockwise. For 45 degrees and radius 100 the offsets are 70.71, which gives (371,
    // 229).
    return QPoint(int(std::lround(300.0 + radius * std::cos(theta))),
                  int(std::lround(300.0 - radius * std::sin(theta))));
}

bool near(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < 0.01 && std::abs(a.y() - b.y()) < 0.01;
}

TEST_F(ThreePointArcTest, ThreeClicksMakeTheQuarterArcAsOneUndoableStep)
{
    ASSERT_TRUE(arc);
    EXPECT_EQ(arc->getDescription(), QStringLiteral("Three-Point Arc"));
    // P0 is the centre, P1 lies 100 to its right and so sets radius 100 and start angle 0, and the
    // pointer straight above P0 makes a quarter turn. The message shows this turn as -90, while
    // the finished shape stores an extent of +90.
    baseline({300, 300}, {400, 300}, {300, 200});
    EXPECT_EQ(messageLine.text(),
              QStringLiteral("start angle:0, extent:-90; half width: 100 pixel, half height: 100 pixel"));
    click({300, 200});

    const std::shared_ptr<XShape> shape = onlyShape();
    ASSERT_TRUE(shape);
    const QPainterPath outline = shape->getTransformedShape().toPainterPath();
    // Guards the index elementCount() - 1 below and rules out a path with nothing but its starting
    // move.
    ASSERT_GT(outline.elementCount(), 1);
    EXPECT_EQ(outline.elementAt(0).type, QPainterPath::MoveToElement);
    EXPECT_TRUE(near(outline.elementAt(0), QPointF(400, 300)));
    EXPECT_TRUE(near(outline.elementAt(outline.elementCount() - 1), QPointF(300, 200)));
    // On the upper right quarter circle.
    EXPECT_TRUE(near(outline.pointAtPercent(0.5), QPointF(300 + 100 * std::sqrt(0.5), 300 - 100 * std::sqrt(0.5))));
    // The bounds cover just the swept quarter, x 300 to 400 and y 200 to 300, and not the whole
    // circle.
    EXPECT_EQ(shape->getTransformedShape().getBounds2D().toRect(), QRect(300, 200, 100, 100));
    // Kept as an arc, so that files write it as one.
    EXPECT_EQ(shape->getShapeOrigin().kind(), ShapeOrigin::Kind::Arc);
    EXPECT_EQ(shape->getShapeOrigin().angleExtent(), 90.0f);
    EXPECT_EQ(arc->getClickPhase(), 0);
    EXPECT_FALSE(arc->getElement());
    EXPECT_EQ(overlayItems(), 0);

    // Three clicks leave one undo entry, so a single undo empties the page again.
    ASSERT_EQ(undoManager.getUndoList().size(), 1);
    EXPECT_EQ(undoManager.getUndoList().last()->getPresentationName(), QStringLiteral("Three-Point Arc"));
    undoManager.undo();
    EXPECT_TRUE(page->getElements().isEmpty());
}

TEST_F(ThreePointArcTest, ThePieAndTheChordCloseTheArc)
{
    arc->setShapeKind(ActionDraw3PArc::PIE);
    baseline({300, 300}, {400, 300}, {300, 200});
    click({300, 200});
    ASSERT_TRUE(onlyShape());
    const QPainterPath pie = onlyShape()->getTransformedShape().toPainterPath();
    // (350, 250) is about 70.7 from the centre and lies in the swept upper right quarter. (350,
    // 350) is just as far away but below the centre, outside the sweep.
    EXPECT_TRUE(pie.contains(QPointF(350, 250)));
    EXPECT_FALSE(pie.contains(QPointF(350, 350)));
    // Near the centre, inside the pie but outside the chord's segment.
    EXPECT_TRUE(pie.contains(QPointF(310, 290)));

    // No reset is needed here, because the third click above left the tool idle. The page now
    // collects a second shape, which is why the chord is read with last() and not with
    // onlyShape().
    arc->setShapeKind(ActionDraw3PArc::CHORD);
    baseline({300, 300}, {400, 300}, {300, 200});
    click({300, 200});
    ASSERT_EQ(page->getElements().size(), 2);
    const QPainterPath chord = page->getElements().last()->getTransformedShape().toPainterPath();
    // The chord joins (400, 300) and (300, 200), the line where x - y is 100. (360, 250) gives 110
    // and is 78.1 from the centre, so it lies between chord and arc; (310, 290) gives 20 and is on
    // the centre's side.
    EXPECT_TRUE(chord.contains(QPointF(360, 250)));
    EXPECT_FALSE(chord.contains(QPointF(310, 290)));
}

TEST_F(ThreePointArcTest, TheSweepStaysContinuousAcrossTheSeam)
{
    // The pointer circles P0 from the baseline through more than half a
    // turn and back; the extent follows it without jumping by a turn.
    const double path[] = {10, 60, 120, 170, 190, 270, 190, 170, 120, 60};
    // The bases move the place where the pointer's own angle wraps at 180 degrees. From base 0 it
    // wraps between the sweeps 170 and 190, from base 120 it is already at 180 for sweep 60, and
    // from base -120 it runs through 0 up to 150 without wrapping.
    for (const double base : {0.0, 120.0, -120.0}) {
        SCOPED_TRACE(base);
        // The gesture of the previous round is still waiting for its third click, so without the
        // reset the next click would finish that arc.
        arc->resetAction();
        click({300, 300});
        const QPoint p1 = onCircle(base);
        hover(p1);
        click(p1);
        // The order of the sweeps matters. 190 and -170 are the same pointer position, and only
        // the preceding 170 makes 190 the continuous answer.
        for (const double sweep : path) {
            hover(onCircle(base + sweep));
            // P1 and the pointer are both rounded to whole pixels, each up to about 0.71 pixel
            // off, or 0.4 degrees at radius 100. The tolerance of 1.5 covers both.
            EXPECT_NEAR(arc->getLastExtent(), sweep, 1.5) << sweep;
            EXPECT_TRUE(messageLine.text().contains(
                QStringLiteral("extent:") + UnitFormatter::getInstance().formatNumber(-arc->getLastExtent())));
        }
    }
    EXPECT_TRUE(page->getElements().isEmpty());
}

TEST_F(ThreePointArcTest, TheBaselineShapesLieOnThePointersSide)
{
    // The kind is a plain int so that a row can pass 42, for which the same bounds and status as
    // for RECTANGLE are expected.
    struct Case {
        int kind;
        QPoint mouse;
        QRectF bounds;
        const char *status;
    };
    // The baseline runs 100 up from (300, 300), hence the angle -90. A pointer at x 250 is 50 to
    // its left, so the rectangle spans x 250 to 300. The ellipse has P0 at the middle of its
    // height, so radius a is 100 and the height 200, while the 50 across is its full width and
    // radius b is 25. A pointer in line with the baseline gives width 0.
    const Case cases[] = {
        {ActionDraw3PArc::RECTANGLE, {250, 250}, {250, 200, 50, 100},
         "tilt angle: -90; length : 100 pixel; width: 50 pixel"},
        {ActionDraw3PArc::RECTANGLE, {350, 250}, {300, 200, 50, 100},
         "tilt angle: -90; length : 100 pixel; width: 50 pixel"},
        {42, {350, 250}, {300, 200, 50, 100}, "tilt angle: -90; length : 100 pixel; width: 50 pixel"},
        {ActionDraw3PArc::ROUND_RECTANGLE, {250, 250}, {250, 200, 50, 100},
         "tilt angle: -90; length : 100 pixel; width: 50 pixel"},
        {ActionDraw3PArc::ELLIPSE, {250, 250}, {250, 200, 50, 200},
         "start angle:-90; radius a: 100 pixel; radius b: 25 pixel"},
        {ActionDraw3PArc::ELLIPSE, {350, 250}, {300, 200, 50, 200},
         "start angle:-90; radius a: 100 pixel; radius b: 25 pixel"},
        {ActionDraw3PArc::RECTANGLE, {300, 150}, {300, 200, 0, 100},
         "tilt angle: -90; length : 100 pixel; width: 0 pixel"},
        {ActionDraw3PArc::ELLIPSE, {300, 400}, {300, 200, 0, 200},
         "start angle:-90; radius a: 100 pixel; radius b: 0 pixel"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        SCOPED_TRACE(c.mouse.x());
        arc->resetAction();
        arc->setShapeKind(c.kind);
        baseline({300, 300}, {300, 200}, c.mouse);
        const QRectF bounds = previewBounds();
        EXPECT_NEAR(bounds.x(), c.bounds.x(), 0.01);
        EXPECT_NEAR(bounds.y(), c.bounds.y(), 0.01);
        EXPECT_NEAR(bounds.width(), c.bounds.width(), 0.01);
        EXPECT_NEAR(bounds.height(), c.bounds.height(), 0.01);
        EXPECT_TRUE(isFinite(arc->getElement()->getTransformedShape()));
        EXPECT_EQ(messageLine.text(), QString::fromLatin1(c.status));
    }
}

TEST_F(ThreePointArcTest, TheRoundRectangleTakesTheCornerArcs)
{
    // Counts the curved segments, each true comparison adding 1. An outline of straight lines
    // gives 0.
    const auto curves = [](const GeneralPath &path) {
        int count = 0;
        for (const auto &segment : path)
            count += segment.type == GeneralPath::SEG_CUBICTO || segment.type == GeneralPath::SEG_QUADTO;
        return count;
    };
    arc->setShapeKind(ActionDraw3PArc::ROUND_RECTANGLE);
    EXPECT_EQ(arc->getCornerArcWidth(), 15.0f);
    EXPECT_EQ(arc->getCornerArcHeight(), 15.0f);
    baseline({100, 100}, {300, 100}, {200, 40});
    EXPECT_GT(curves(drawnShape()), 0);
    const QRectF rounded = previewBounds();

    arc->setCornerArc(0.0f, 0.0f);
    // The pointer moves one pixel off and back, so the preview is built from moves made after the
    // corner change and ends at the same point. That allows the exact comparison of the bounds
    // with the earlier ones.
    hover({200, 41});
    hover({200, 40});
    EXPECT_EQ(curves(drawnShape()), 0);
    EXPECT_EQ(previewBounds(), rounded);
    EXPECT_EQ(rounded, QRectF(100, 40, 200, 60));
}

TEST_F(ThreePointArcTest, AZeroBaselineDegeneratesWithoutHarm)
{
    for (const bool circular : {true, false}) {
        SCOPED_TRACE(circular);
        arc->setCircular(circular);
        click({300, 300});
        // A second click on P0 still counts and gives a baseline of length 0. A circular arc takes
        // its radius from that, so both halves are 0; otherwise the half height follows the
        // pointer, 50 pixels away.
        click({300, 300});
        EXPECT_EQ(arc->getClickPhase(), 2);
        hover({350, 300});
        EXPECT_EQ(messageLine.text(), circular ? QStringLiteral("start angle:0, extent:0; half width: 0 pixel, "
                                                                "half height: 0 pixel")
                                               : QStringLiteral("start angle:0, extent:0; half width: 0 pixel, "
                                                                "half height: 50 pixel"));
        EXPECT_TRUE(isFinite(arc->getElement()->getTransformedShape()));
        click({350, 300});
    }
    EXPECT_EQ(page->getElements().size(), 2);
    EXPECT_EQ(undoManager.getUndoList().size(), 2);
}

TEST_F(ThreePointArcTest, OnlyLeftPressesAdvanceTheGesture)
{
    // The release at P0 after the first press, drags between the clicks
    // and right presses change nothing.
    QTest::mousePress(&canvas, Qt::LeftButton, Qt::NoModifier, {300, 300});
    // The phase advances on the press, and the release leaves it alone.
    EXPECT_EQ(arc->getClickPhase(), 1);
    QTest::mouseRelease(&canvas, Qt::LeftButton, Qt::NoModifier, {300, 300});
    EXPECT_EQ(arc->getClickPhase(), 1);
    click({300, 300}, Qt::RightButton);
    EXPECT_EQ(arc->getClickPhase(), 1);
    ASSERT_TRUE(arc->getElement());

    // The baseline ends where the button goes down, at (400, 300), even though the button is
    // released elsewhere. The drag only moves the third point, so the message reads start angle 0
    // and extent -90, as it does after a hover to (300, 200).
    QTest::mousePress(&canvas, Qt::LeftButton, Qt::NoModifier, {400, 300});
    dragTo({420, 280});
    dragTo({300, 200});
    QTest::mouseRelease(&canvas, Qt::LeftButton, Qt::NoModifier, {300, 200});
    EXPECT_EQ(arc->getClickPhase(), 2);
    click({300, 200}, Qt::RightButton);
    EXPECT_EQ(arc->getClickPhase(), 2);
    EXPECT_TRUE(page->getElements().isEmpty());
    EXPECT_TRUE(undoManager.getUndoList().isEmpty());
    EXPECT_EQ(arc->getContextMenu(), nullptr);
    EXPECT_TRUE(messageLine.text().startsWith(QStringLiteral("start angle:0, extent:-90")));
}

TEST_F(ThreePointArcTest, ARightPressWhileIdleOpensTheObjectsMenu)
{
    addFilledRect(canvas, QRectF(100, 100, 80, 60), 0, Qt::red);
    // Right after a finished arc the tool is idle again.
    baseline({300, 300}, {400, 300}, {300, 200});
    click({300, 200});
    ASSERT_EQ(page->getElements().size(), 2);
    // The centre of the red rectangle, well away from the arc.
    click({140, 130}, Qt::RightButton);
    OrderPopupMenu *menu = arc->getContextMenu();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->isVisible());
    menu->close();
    EXPECT_EQ(arc->getClickPhase(), 0);
    EXPECT_EQ(page->getElements().size(), 2);
}

TEST_F(ThreePointArcTest, ThePreviewIsTheOutlineAndAResetTakesItAllDown)
{
    click({300, 300});
    // Taken after the first click, as there is no preview element before it. The later moves must
    // keep this same fill.
    const PaintAgentPtr fill = arc->getElement()->getFillPaint();
    hover({400, 300});
    click({400, 300});
    const int shown = overlayItems();
    EXPECT_GE(shown, 2);
    for (const QPoint at : {QPoint(380, 250), QPoint(300, 200), QPoint(250, 280)}) {
        hover(at);
        EXPECT_EQ(arc->getElement()->getFillPaint(), fill);
        // A constant count shows that a move replaces the preview's overlay items and does not
        // pile up new ones.
        EXPECT_EQ(overlayItems(), shown);
    }
    // Another tool mid-gesture.
    choose(ActionDraw3PArc::key());
    EXPECT_EQ(overlayItems(), 0);
    EXPECT_FALSE(arc->getElement());
    EXPECT_TRUE(messageLine.text().isEmpty());
    EXPECT_EQ(arc->getClickPhase(), 0);
    EXPECT_EQ(arc->getLastExtent(), 0.0f);
    EXPECT_TRUE(page->getElements().isEmpty());
}

TEST_F(ThreePointArcTest, WithAutoEditTheArcKeepsItsHandles)
{
    // A static flag, so it also reaches the tool that the constructor has already chosen.
    DrawAction::autoEditMode = true;
    baseline({300, 300}, {400, 300}, {300, 200});
    click({300, 200});
    ASSERT_TRUE(onlyShape());
    EXPECT_TRUE(arc->isEditMode());
    EXPECT_EQ(canvas.getXorRects().size(), 1);
    EXPECT_EQ(overlayItems(), 0);
    // A press away from the handles starts the next shape.
    click({100, 400});
    // The one press does two things: it leaves edit mode, which removes the handles, and it sets
    // P0 of the next shape.
    EXPECT_FALSE(arc->isEditMode());
    EXPECT_EQ(arc->getClickPhase(), 1);
    EXPECT_TRUE(canvas.getXorRects().isEmpty());
}

TEST_F(ThreePointArcTest, RibbonModeCreatesTheStrokedArea)
{
    arc->setRibbonMode(true);
    baseline({300, 300}, {400, 300}, {300, 200});
    click({300, 200});
    ASSERT_TRUE(onlyShape());
    // The stroked area is an outline of its own, so its origin is general and not an arc.
    EXPECT_TRUE(onlyShape()->getShapeOrigin().isGeneral());
    const QPainterPath area = onlyShape()->getTransformedShape().toPainterPath();
    // The 9 wide band along the quarter circle.
    EXPECT_TRUE(area.contains(onCircle(45.0)));
    // A width of 9 reaches 4.5 to each side of radius 100, from 95.5 to 104.5. So 103 is inside
    // and 90 is not.
    EXPECT_TRUE(area.contains(onCircle(45.0, 103.0)));
    EXPECT_FALSE(area.contains(onCircle(45.0, 90.0)));
}

} // namespace
