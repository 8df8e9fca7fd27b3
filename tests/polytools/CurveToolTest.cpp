// The curve tool, its segment modes and its option panel.
#include "PolyToolFixture.h"

#include "MouseDrag.h"
#include "geometry/PathText.h"

#include "action/ActionDrawRect.h"
#include "action/CurveTool.h"
#include "action/configurer/CurveActionEditorPanel.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "gui/LayerBrowser.h"
#include "util/GeneralPath.h"
#include "xundo/UndoManager.h"

#include <QTest>
#include <QToolButton>

using geometrytest::pathText;

namespace {

using Points = QList<QPoint>;
using Types = QList<int>;

// Makes the curve tool the active one before each test and drives it with mouse events on the
// canvas. Presses and drags are given in view coordinates, while the tool's points are relative to
// the first press: with the origin at (100, 100), a press at (200, 200) reads back as (100, 100).
class CurveToolTest : public PolyToolTest
{
protected:
    CurveToolTest() { curve = choose<CurveTool>(); }

    // The cast gives null when the registry holds another kind of editor for the key; callers use
    // the result unchecked.
    CurveActionEditorPanel *panel() const
    {
        return qobject_cast<CurveActionEditorPanel *>(ToolEditorRegistry::getEditor(CurveTool::key()));
    }
    // Whether the four buttons of the curve in progress are all enabled
    // (true) or all disabled (false); fails when they differ.
    bool progressButtonsEnabled() const
    {
        const QList<QToolButton *> buttons{panel()->deleteLastButton(), panel()->closeButton(),
                                           panel()->finishButton(), panel()->cancelButton()};
        // The first button is the yardstick: a differing one is reported by its tooltip, and the
        // first one's state is still returned.
        const bool first = buttons.first()->isEnabled();
        for (QToolButton *button : buttons)
            EXPECT_EQ(button->isEnabled(), first) << button->toolTip().toStdString();
        return first;
    }
    // A press at `from`, moves to half way and to `to` with the button
    // held, the release at `to`; without moves when the two are equal.
    void gesture(QPoint from, QPoint to, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        // The keys go with the press and the release only, not with the moves. A gesture from
        // (100, 100) to (150, 100) moves through (125, 100).
        QTest::mousePress(canvas, Qt::LeftButton, keys, from);
        if (to != from) {
            dragTo((from + to) / 2);
            dragTo(to);
        }
        QTest::mouseRelease(canvas, Qt::LeftButton, keys, to);
    }
    // The first curve of the task's walk through: a tangent, a cubic, a
    // line and a smooth cubic, origin (100, 100).
    void drawSampleCurve()
    {
        gesture({100, 100}, {150, 100});
        gesture({200, 200}, {250, 200});
        // Press and release on one spot give a straight line, even in cubic mode.
        gesture({300, 200}, {300, 200});
        gesture({300, 300}, {300, 350});
    }

    // Set by the constructor; a test that activates the tool again has to assign it anew.
    CurveTool *curve = nullptr;
};

TEST_F(CurveToolTest, CubicGesturesBuildSmoothSegments)
{
    gesture({100, 100}, {150, 100});
    // The first gesture only sets the tangent; the element is on the page.
    EXPECT_EQ(curve->getPoints(), Points({{0, 0}}));
    EXPECT_EQ(curve->getTangentPoint(), QPoint(50, 0));
    ASSERT_NE(onlyShape(), nullptr);
    EXPECT_EQ(onlyShape(), curve->getElement());
    EXPECT_EQ(onlyShape()->getTransform(), QTransform::fromTranslate(100, 100));

    gesture({200, 200}, {250, 200});
    // Control 1 is the tangent of the first gesture. Control 2 is the release mirrored about the
    // press: 2 * (200, 200) - (250, 200) = (150, 200) on the page, which is (50, 100) from the
    // origin.
    EXPECT_EQ(curve->getPoints(), Points({{0, 0}, {50, 0}, {50, 100}, {100, 100}}));
    // Type 0 is a move, 1 a line, 2 a quadratic and 3 a cubic, taking one, one, two and three
    // points.
    EXPECT_EQ(curve->getSegmentTypes(), Types({0, 3}));

    gesture({300, 200}, {300, 200});
    EXPECT_EQ(curve->getSegmentTypes(), Types({0, 3, 1}));
    EXPECT_EQ(curve->getPoints().last(), QPoint(200, 100));

    gesture({300, 300}, {300, 350});
    // Control 1 reflects (100, 100) about (200, 100); control 2 reflects
    // the release about the press.
    EXPECT_EQ(curve->getSegmentTypes(), Types({0, 3, 1, 3}));
    // The first five points belong to the move (1), the cubic (3) and the line (1), so mid(5) is
    // the last cubic.
    EXPECT_EQ(curve->getPoints().mid(5), Points({{300, 100}, {200, 150}, {200, 200}}));
    EXPECT_EQ(pathText(onlyShape()->getShape()),
              "M 0 0, C 50 0 50 100 100 100, L 200 100, C 300 100 200 150 200 200");
    // Four gestures, one undo record: the later segments extend the record of the first.
    EXPECT_EQ(undoNames(), QStringList({QStringLiteral("Curve Tool")}));
    EXPECT_EQ(messageLine.text(), CurveTool::statusMessage());
}

TEST_F(CurveToolTest, RightClicksTakeSegmentsBackUntilTheCurveIsCancelled)
{
    drawSampleCurve();
    click({500, 500}, Qt::RightButton);
    // With the last cubic gone, the tangent is again the one that follows the line: (100, 100)
    // mirrored about (200, 100) gives (300, 100).
    EXPECT_EQ(curve->getSegmentTypes(), Types({0, 3, 1}));
    EXPECT_EQ(curve->getTangentAnchor(), QPoint(200, 100));
    EXPECT_EQ(curve->getTangentPoint(), QPoint(300, 100));
    EXPECT_EQ(curve->getLastDrag(), QPoint(300, 100));
    EXPECT_EQ(pathText(onlyShape()->getShape()), "M 0 0, C 50 0 50 100 100 100, L 200 100");

    click({500, 500}, Qt::RightButton);
    EXPECT_EQ(curve->getSegmentTypes(), Types({0, 3}));
    // Kept for the undo below. The next click would leave a lone start point, so it cancels the
    // whole curve instead.
    const std::string lastPath = pathText(onlyShape()->getShape());
    click({500, 500}, Qt::RightButton);
    EXPECT_TRUE(canvas->getPage()->getElements().isEmpty());
    EXPECT_TRUE(curve->isReady());
    EXPECT_EQ(undoNames(), QStringList({QStringLiteral("Curve Tool"), QStringLiteral("Cancel Curve")}));
    EXPECT_EQ(overlayItems(), 0);
    EXPECT_FALSE(progressButtonsEnabled());

    // Undoing the cancel brings back the curve as it stood just before it, with its one cubic, not
    // the full sample.
    undoManager().undo();
    ASSERT_NE(onlyShape(), nullptr);
    EXPECT_EQ(pathText(onlyShape()->getShape()), lastPath);
}

TEST_F(CurveToolTest, ControlPressStartsADisconnectedPieceOnlyAfterASegment)
{
    gesture({100, 100}, {150, 100});
    // Right after the first point CTRL changes nothing.
    gesture({200, 200}, {250, 200}, Qt::ControlModifier);
    EXPECT_EQ(curve->getSegmentTypes(), Types({0, 3}));

    // Only the press is sent here, to show that the move is added before any drag or release and
    // that the request for a new piece is used up at once.
    QTest::mousePress(canvas, Qt::LeftButton, Qt::ControlModifier, QPoint(300, 100));
    EXPECT_EQ(curve->getSegmentTypes(), Types({0, 3, 0}));
    EXPECT_EQ(curve->getPoints().last(), QPoint(200, 0));
    EXPECT_FALSE(curve->isDiscreteNext());
    EXPECT_FALSE(curve->hasTangent());
    dragTo({350, 100});
    release({350, 100});
    // The piece's first gesture sets its tangent; the next cubic starts
    // along it.
    EXPECT_EQ(curve->getSegmentTypes(), Types({0, 3, 0}));
    // Control 1 is the piece's own tangent, (350, 100) on the page or (250, 0) from the origin;
    // nothing carries over from the cubic before the gap.
    gesture({400, 200}, {450, 200});
    EXPECT_EQ(pathText(onlyShape()->getShape()),
              "M 0 0, C 50 0 50 100 100 100, M 200 0, C 250 0 250 100 300 100");

    // A right click takes the cubic back, the next one the piece's move.
    click({500, 500}, Qt::RightButton);
    // Taking back a piece's move does not cancel the curve, since the earlier piece still has a
    // segment.
    click({500, 500}, Qt::RightButton);
    EXPECT_EQ(curve->getSegmentTypes(), Types({0, 3}));
    EXPECT_EQ(pathText(onlyShape()->getShape()), "M 0 0, C 50 0 50 100 100 100");
}

TEST_F(CurveToolTest, PressNearAPointOfTheLastCubicMovesIt)
{
    struct Case {
        QPoint press;
        QPoint dragTo;
        bool grabbed;
        int index; // of the moved point
        QPoint moved;
    };
    // The first cubic, origin (100, 100): control 1 (150, 100), control 2
    // (150, 200), end (200, 200) on the page.
    const Case cases[] = {
        {{151, 101}, {160, 90}, true, 1, {60, -10}},
        {{153, 103}, {160, 90}, true, 1, {60, -10}}, // 4.24 away
        {{152, 198}, {140, 210}, true, 2, {40, 110}},
        {{200, 203}, {220, 180}, true, 3, {120, 80}},
        {{154, 103}, {154, 103}, false, 0, {}}, // 5 away: a new segment
    };
    // The grab reaches to just under 5 units: (153, 103) is 4.24 from control 1 and takes hold of
    // it, (154, 103) is exactly 5 away and does not. The grabbed point lands on the release
    // itself, without keeping the offset of the press: (160, 90) becomes (60, -10).
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "press " << c.press.x() << "," << c.press.y());
        // Discards the curve of the previous case, so that onlyShape() finds a single shape and
        // the points start afresh.
        curve->cancelAction();
        gesture({100, 100}, {150, 100});
        gesture({200, 200}, {250, 200});
        const Points before = curve->getPoints();
        QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, c.press);
        // Grabbing is a mode for the length of one gesture; the release returns to the mode that
        // was set before.
        EXPECT_EQ(curve->getSegmentMode(), c.grabbed ? CurveTool::GRAB : CurveTool::CUBIC);
        if (c.dragTo != c.press)
            dragTo(c.dragTo);
        release(c.dragTo);
        EXPECT_EQ(curve->getSegmentMode(), CurveTool::CUBIC);
        if (!c.grabbed) {
            EXPECT_EQ(curve->getSegmentTypes(), Types({0, 3, 1}));
            continue;
        }
        Points expected = before;
        expected[c.index] = c.moved;
        EXPECT_EQ(curve->getPoints(), expected);
        EXPECT_EQ(curve->getSegmentTypes(), Types({0, 3}));
        // segmentPoints leaves out the segment's start point, so point 1 of the curve is entry 0
        // of the cubic.
        EXPECT_EQ(onlyShape()->getShape().segmentPoints(1)[std::size_t(c.index - 1)], QPointF(c.moved));
        // The tangent stays that of the last segment.
        EXPECT_EQ(curve->getTangentPoint(), QPoint(150, 100));
    }
}

TEST_F(CurveToolTest, GrabDistanceIsInPageUnits)
{
    // Distances are taken after rounding to whole page units: view x 157 is 78.5, rounded to 79
    // and 4 from control 1 at 75, while 159 is 79.5, rounded to 80 and 5 away.
    canvas->setZoom(2.0f);
    // View points are twice the page points: origin (50, 50), control 1
    // of the first cubic at (75, 50), (150, 100) in the view.
    gesture({100, 100}, {150, 100});
    gesture({200, 200}, {250, 200});
    // 7 pixels off is 4 units (rounded): a grab.
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(157, 100));
    EXPECT_EQ(curve->getSegmentMode(), CurveTool::GRAB);
    // A release without a move leaves control 1 at 75. Had it followed to 79, the next press would
    // be within reach and grab it.
    release({157, 100});
    // 9 pixels off is 5 units: no grab, a new segment.
    gesture({159, 100}, {159, 100});
    EXPECT_EQ(curve->getSegmentTypes(), Types({0, 3, 1}));
}

TEST_F(CurveToolTest, ClosingAddsTheClosureToThePathOnly)
{
    struct Case {
        int mode;
        QList<QPoint> clicks;
        const char *shape;
    };
    // In the cubic case the closing controls are mirrored neighbours: (100, 100) about the last
    // point (0, 100) gives (-100, 100), and (100, 0) about the first point (0, 0) gives (-100, 0).
    const Case cases[] = {
        {CurveTool::POLYLINE, {{100, 100}, {200, 100}, {200, 200}}, "M 0 0, L 100 0, L 100 100, L 0 0, Z"},
        // Two points: nothing to close, the open line is committed.
        {CurveTool::POLYLINE, {{100, 100}, {200, 100}}, "M 0 0, L 100 0"},
        {CurveTool::ORTHOGONAL, {{100, 100}, {200, 100}, {200, 200}}, "M 0 0, L 100 0, L 100 100, L 0 0, Z"},
        // Tangent, then three lines: the closing cubic leaves the last point
        // and enters the first one smoothly.
        {CurveTool::CUBIC, {{100, 100}, {200, 100}, {200, 200}, {100, 200}},
         "M 0 0, L 100 0, L 100 100, L 0 100, C -100 100 -100 0 0 0, Z"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.shape);
        curve->setSegmentMode(c.mode);
        for (const QPoint &at : c.clicks)
            gesture(at, at);
        panel()->closeButton()->click();
        EXPECT_TRUE(curve->isReady());
        // The committed curves pile up on the page from case to case, so the newest is the last
        // element and onlyShape() would not do.
        const XComponentList elements = canvas->getPage()->getElements();
        ASSERT_FALSE(elements.isEmpty());
        EXPECT_EQ(pathText(std::dynamic_pointer_cast<XShape>(elements.last())->getShape()), c.shape);
    }
    // One record for each of the four cases: closing and committing add none of their own.
    EXPECT_EQ(undoNames().size(), 4);
    EXPECT_FALSE(progressButtonsEnabled());
    EXPECT_EQ(overlayItems(), 0);
}

TEST_F(CurveToolTest, ClosingClosesTheLastPiece)
{
    curve->setSegmentMode(CurveTool::POLYLINE);
    gesture({100, 100}, {100, 100});
    gesture({200, 100}, {200, 100});
    // The control key starts a second piece at (200, 200) from the origin. Closing has to count
    // and join the points of this piece, not those of the whole curve.
    gesture({300, 300}, {300, 300}, Qt::ControlModifier);
    gesture({400, 300}, {400, 300});
    // Two points in the piece: nothing to close yet.
    curve->closeAndCommit();
    EXPECT_EQ(pathText(onlyShape()->getShape()), "M 0 0, L 100 0, M 200 200, L 300 200");

    curve->cancelAction();
    gesture({100, 100}, {100, 100});
    gesture({200, 100}, {200, 100});
    gesture({300, 300}, {300, 300}, Qt::ControlModifier);
    gesture({400, 300}, {400, 300});
    gesture({400, 400}, {400, 400});
    // With three points the closing line runs back to the piece's start at (200, 200), not to the
    // curve's origin, and the first piece stays open.
    curve->closeAndCommit();
    const XComponentList elements = canvas->getPage()->getElements();
    ASSERT_FALSE(elements.isEmpty());
    EXPECT_EQ(pathText(std::dynamic_pointer_cast<XShape>(elements.last())->getShape()),
              "M 0 0, L 100 0, M 200 200, L 300 200, L 300 300, L 200 200, Z");
}

TEST_F(CurveToolTest, AxisParallelSegmentsFollowTheLongerSide)
{
    struct Case {
        QPoint release;
        QPoint end;
    };
    // Each release is an offset from the first point. The horizontal direction wins only when its
    // distance is strictly larger, so (31, 30) gives (31, 0) but (30, 30) gives (0, 30).
    const Case cases[] = {
        {{30, 30}, {0, 30}}, // a tie is vertical
        {{31, 30}, {31, 0}},
        {{-31, 30}, {-31, 0}},
        {{30, -31}, {0, -31}},
    };
    // Set once before the loop: cancelling a curve keeps the segment mode.
    curve->setSegmentMode(CurveTool::ORTHOGONAL);
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.release.x() << "," << c.release.y());
        curve->cancelAction();
        gesture({100, 100}, {100, 100});
        EXPECT_EQ(curve->getPoints(), Points({{0, 0}}));
        const QPoint at = QPoint(100, 100) + c.release;
        // The press is 5 units off the release on both axes, which shows that the end is taken
        // from the release: using the press would give (26, 0) instead of (31, 0).
        gesture(at - QPoint(5, 5), at);
        EXPECT_EQ(curve->getPoints(), Points({{0, 0}, c.end}));
        EXPECT_EQ(curve->getSegmentTypes(), Types({0, 1}));
    }
    // Released on the last point: nothing.
    gesture({100, 69}, {100, 69});
    // The last case ended at (0, -31), which is (100, 69) on the page, so a segment to there would
    // have no length.
    EXPECT_EQ(curve->getSegmentTypes(), Types({0, 1}));
}

TEST_F(CurveToolTest, QuadraticSegmentsReflectTheRelease)
{
    curve->setSegmentMode(CurveTool::QUADRATIC);
    gesture({100, 100}, {120, 100});
    EXPECT_EQ(curve->getSegmentTypes(), Types({0}));
    // As in cubic mode, a gesture without a drag adds a line, not a curve.
    gesture({200, 100}, {200, 100});
    EXPECT_EQ(curve->getSegmentTypes(), Types({0, 1}));
    gesture({300, 200}, {320, 230});
    EXPECT_EQ(curve->getSegmentTypes(), Types({0, 1, 2}));
    // The control is the release mirrored about the press: 2 * (300, 200) - (320, 230) = (280,
    // 170) on the page, or (180, 70) from the origin.
    EXPECT_EQ(curve->getPoints().mid(2), Points({{180, 70}, {200, 100}}));
    EXPECT_EQ(pathText(onlyShape()->getShape()), "M 0 0, L 100 0, Q 180 70 200 100");
}

TEST_F(CurveToolTest, UnknownSegmentModeGivesCubic)
{
    curve->setSegmentMode(CurveTool::POLYLINE);
    // An unknown number counts as a real switch to cubic, so the mode before it is remembered as
    // the previous one.
    curve->setSegmentMode(7);
    EXPECT_EQ(curve->getSegmentMode(), CurveTool::CUBIC);
    EXPECT_EQ(curve->getPreviousMode(), CurveTool::POLYLINE);
}

TEST_F(CurveToolTest, FinishCommitsOrCancels)
{
    // One point only: finishing cancels.
    gesture({100, 100}, {150, 100});
    panel()->finishButton()->click();
    EXPECT_TRUE(canvas->getPage()->getElements().isEmpty());
    EXPECT_EQ(undoNames(), QStringList({QStringLiteral("Curve Tool"), QStringLiteral("Cancel Curve")}));

    // With auto-edit the finished curve stays in edit mode.
    DrawAction::autoEditMode = true;
    drawSampleCurve();
    panel()->finishButton()->click();
    EXPECT_TRUE(curve->isEditMode());
    EXPECT_EQ(messageLine.text(), curve->getEditHint());
    EXPECT_FALSE(progressButtonsEnabled());
    // A right press ends the edit; the curve stays with one record.
    click({700, 500}, Qt::RightButton);
    EXPECT_TRUE(curve->isReady());
    EXPECT_EQ(canvas->getPage()->getElements().size(), 1);
    // Two records come from the cancelled single point and one from this curve; the edit adds
    // none.
    EXPECT_EQ(undoNames().size(), 3);
}

TEST_F(CurveToolTest, RibbonModeCommitsTheRibbonArea)
{
    curve->setRibbonMode(true);
    curve->setSegmentMode(CurveTool::POLYLINE);
    gesture({100, 100}, {100, 100});
    gesture({300, 100}, {300, 100});
    curve->commit();
    ASSERT_NE(onlyShape(), nullptr);
    // The bare line is 200 wide and has no height, so a height above 8 and a width above 200 show
    // that the area around it was committed in its place.
    const QRectF bounds = onlyShape()->getShape().getBounds2D();
    EXPECT_GT(bounds.height(), 8.0);
    EXPECT_GT(bounds.width(), 200.0);
}

TEST_F(CurveToolTest, SwitchingToolsMidCurve)
{
    drawSampleCurve();
    // The button stays down while the tool is switched, so the preview of an unfinished segment is
    // on the overlay and has to be removed.
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
    dragTo({450, 320});
    EXPECT_GT(overlayItems(), 0);
    choose<ActionDrawRect>();
    EXPECT_EQ(overlayItems(), 0);
    // The curve stays as built, covered by its one record.
    ASSERT_NE(onlyShape(), nullptr);
    // Move, cubic, line and cubic: the gesture cut short adds no segment.
    EXPECT_EQ(onlyShape()->getShape().segmentCount(), 4);
    EXPECT_EQ(undoNames(), QStringList({QStringLiteral("Curve Tool")}));
}

TEST_F(CurveToolTest, SwitchingToolsOnTheFirstPointLeavesNothingBehind)
{
    gesture({100, 100}, {150, 100});
    // A start point without a segment is no curve worth keeping, so here the switch cancels, where
    // a curve with segments stays on the page.
    choose<ActionDrawRect>();
    EXPECT_TRUE(canvas->getPage()->getElements().isEmpty());
    EXPECT_EQ(undoNames(), QStringList({QStringLiteral("Curve Tool"), QStringLiteral("Cancel Curve")}));
    EXPECT_EQ(overlayItems(), 0);
}

TEST_F(CurveToolTest, RightPressWithoutACurveOpensNothingOnAnEmptyPage)
{
    click({300, 300}, Qt::RightButton);
    EXPECT_TRUE(curve->isReady());
    EXPECT_TRUE(canvas->getPage()->getElements().isEmpty());
    EXPECT_TRUE(undoNames().isEmpty());
}

TEST_F(CurveToolTest, PanelButtonsFollowTheCurveInProgress)
{
    EXPECT_FALSE(progressButtonsEnabled());
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    // Enabled from the press on, before the first gesture is complete.
    EXPECT_TRUE(progressButtonsEnabled());
    release({150, 100});
    gesture({200, 200}, {250, 200});
    // Works like the right click: without its only cubic the curve would be a lone point, so it is
    // cancelled and the buttons go off.
    panel()->deleteLastButton()->click();
    EXPECT_TRUE(canvas->getPage()->getElements().isEmpty());
    EXPECT_FALSE(progressButtonsEnabled());

    gesture({100, 100}, {150, 100});
    EXPECT_TRUE(progressButtonsEnabled());
    panel()->cancelButton()->click();
    EXPECT_FALSE(progressButtonsEnabled());
    EXPECT_TRUE(curve->isReady());
    // The toggles stay usable.
    EXPECT_TRUE(panel()->segmentToggle(CurveTool::POLYLINE)->isEnabled());
}

TEST_F(CurveToolTest, SegmentTogglesChooseTheMode)
{
    QToolButton *line = panel()->segmentToggle(CurveTool::ORTHOGONAL);
    QToolButton *cubic = panel()->segmentToggle(CurveTool::CUBIC);
    EXPECT_TRUE(cubic->isChecked());
    // The border has to follow the checked state: the chosen toggle is drawn lowered, and the one
    // it replaces goes back to plain.
    EXPECT_EQ(cubic->styleSheet(), CurveActionEditorPanel::loweredBorder());
    line->click();
    EXPECT_EQ(curve->getSegmentMode(), CurveTool::ORTHOGONAL);
    EXPECT_EQ(line->styleSheet(), CurveActionEditorPanel::loweredBorder());
    EXPECT_EQ(cubic->styleSheet(), CurveActionEditorPanel::plainBorder());
    cubic->click();
    EXPECT_EQ(curve->getSegmentMode(), CurveTool::CUBIC);
    EXPECT_EQ(curve->getPreviousMode(), CurveTool::ORTHOGONAL);
    EXPECT_FALSE(line->isChecked());
    EXPECT_EQ(line->styleSheet(), CurveActionEditorPanel::plainBorder());
}

TEST_F(CurveToolTest, ActivatingAgainKeepsTheKindAndEndsRibbonMode)
{
    panel()->segmentToggle(CurveTool::POLYLINE)->click();
    panel()->ribbonToggle()->click();
    EXPECT_TRUE(curve->isRibbonMode());
    choose<ActionDrawRect>();
    // The segment mode outlives the change of tools, whereas ribbon mode is switched off, and the
    // panel's toggles have to show both.
    curve = choose<CurveTool>();
    EXPECT_EQ(curve->getSegmentMode(), CurveTool::POLYLINE);
    EXPECT_TRUE(panel()->segmentToggle(CurveTool::POLYLINE)->isChecked());
    EXPECT_FALSE(curve->isRibbonMode());
    EXPECT_FALSE(panel()->ribbonToggle()->isChecked());
    EXPECT_FALSE(progressButtonsEnabled());
}

} // namespace
