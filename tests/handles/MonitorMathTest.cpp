/*
 * Presses a handle of a 100 x 100 box, drags it and compares the element's transform, the
 * monitor's running totals and the message line with values worked out by hand. createMonitor
 * chooses the monitor, drag changes the element in place, and createUndoAtom has to come before
 * finish. The monitors of a test share the fixture's element and message label, so a test that
 * needs a second press on an untouched box first puts a new one into element.
 */
#include "action/FreeTransformMonitor.h"
#include "action/RotateTransformMonitor.h"
#include "action/ScaleTransformMonitor.h"
#include "action/ShearTransformMonitor.h"
#include "action/TranslateTransformMonitor.h"
#include "gui/LayerBrowser.h"
#include "page/SlideModel.h"
#include "xcomponent/XCompound.h"
#include "xundo/UndoAtomCompound.h"

#include "HandleTestSupport.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Where the element's transform takes the point.
QPointF mapped(const XComponent &element, double x, double y)
{
    return element.getTransform().map(QPointF(x, y));
}

// A 100 x 100 box at (0, 0) whose hit bounds are exactly its outline, with
// the message line.
class MonitorMath : public ::testing::Test
{
protected:
    MonitorMath() { LayerBrowser::setMessageLabel(&messageLine); }
    // LayerBrowser is only lent a pointer to the label. It must be taken back here, because
    // messageLine is destroyed right after this body.
    ~MonitorMath() override { LayerBrowser::setMessageLabel(nullptr); }

    template <typename Monitor>
    std::shared_ptr<Monitor> pressAt(int x, int y)
    {
        // A press that gives another kind of monitor, or none, leaves null here. EXPECT only
        // records that and null is returned, so callers need their own ASSERT before using the
        // result.
        auto monitor = std::dynamic_pointer_cast<Monitor>(FreeTransformMonitor::createMonitor(x, y, element));
        EXPECT_TRUE(monitor);
        return monitor;
    }

    QLabel messageLine;
    std::shared_ptr<BareShape> element = makeBareBox(0, 0, 100, 100);
};

TEST_F(MonitorMath, TheSouthEastCornerResizesFromThePressAndDropsAZeroStep)
{
    const auto monitor = pressAt<ScaleTransformMonitor>(100, 100);
    ASSERT_TRUE(monitor);
    EXPECT_EQ(messageLine.text(), ScaleTransformMonitor::aspectRatioHint());
    EXPECT_EQ(messageLine.text(),
              QStringLiteral("You may hold down key CTRL to preserve the object's aspect ratio during resizing."));

    // The press was at x 100, so the pointer has moved 101 pixels. Growth is measured against the
    // width plus one: 101 / 101 = 1, which gives the scale 1 + 1 = 2. The height had no growth and
    // keeps the factor 1.
    monitor->drag(dragEvent(201, 100));
    EXPECT_EQ(element->getTransform(), QTransform::fromScale(2.0, 1.0));
    EXPECT_EQ(messageLine.text(), QStringLiteral("object scaled by x'=x*2, y'=y*1"));

    // Steps there and back reach the total of one step: each is relative to
    // the growth already applied.
    monitor->drag(dragEvent(150, 100));
    monitor->drag(dragEvent(260, 100));
    monitor->drag(dragEvent(201, 100));
    // The scale is a product of several step factors and may be off by rounding. The growth in
    // getPrevFx is worked out afresh from the press point, so it can be compared exactly.
    EXPECT_NEAR(element->getTransform().m11(), 2.0, 1e-12);
    EXPECT_NEAR(monitor->getTotalSx(), 2.0, 1e-12);
    EXPECT_EQ(monitor->getPrevFx(), 1.0);
    EXPECT_EQ(element->getTransform().m22(), 1.0);
    EXPECT_EQ(messageLine.text(), QStringLiteral("object scaled by x'=x*2, y'=y*1"));
    EXPECT_EQ(monitor->getName(), QStringLiteral("Resize"));
}

TEST_F(MonitorMath, AStepToZeroWidthChangesNothingAndTheNextMirrors)
{
    const auto monitor = pressAt<ScaleTransformMonitor>(100, 100);
    ASSERT_TRUE(monitor);
    // 101 pixels to the left is a growth of -1 and so a factor of 0, which would flatten the
    // element beyond recovery. The step is dropped, and the totals and the message stay as they
    // were.
    monitor->drag(dragEvent(-1, 100));
    EXPECT_EQ(element->getTransform(), QTransform());
    EXPECT_EQ(monitor->getTotalSx(), 1.0);
    EXPECT_EQ(monitor->getPrevFx(), 0.0);
    EXPECT_EQ(messageLine.text(), ScaleTransformMonitor::aspectRatioHint());

    // The growth is now -202 / 101 = -2, so the factor is 1 - 2 = -1. It is applied to the last
    // accepted state, not to the dropped one.
    monitor->drag(dragEvent(-102, 100));
    EXPECT_EQ(element->getTransform(), QTransform::fromScale(-1.0, 1.0));
    EXPECT_EQ(monitor->getTotalSx(), -1.0);
    EXPECT_EQ(monitor->getPrevFx(), -2.0);
}

TEST_F(MonitorMath, ControlKeepsTheAspectRatioWithTheSmallerGrowth)
{
    const auto monitor = pressAt<ScaleTransformMonitor>(100, 100);
    ASSERT_TRUE(monitor);
    // The growth is 1 across and 0 down. With CTRL the smaller one applies to both axes, so
    // nothing changes until the pointer has also moved down.
    monitor->drag(dragEvent(201, 100, CMouseEvent::CTRL_MASK));
    EXPECT_EQ(element->getTransform(), QTransform());
    monitor->drag(dragEvent(201, 201, CMouseEvent::CTRL_MASK));
    EXPECT_EQ(element->getTransform(), QTransform::fromScale(2.0, 2.0));
}

TEST_F(MonitorMath, TheNorthWestCornerAndTheTopBarPullAwayFromTheOppositeSide)
{
    const auto corner = pressAt<ScaleTransformMonitor>(0, 0);
    ASSERT_TRUE(corner);
    EXPECT_EQ(messageLine.text(), ScaleTransformMonitor::aspectRatioHint());
    corner->drag(dragEvent(-101, -101));
    // The anchor (100, 100) stays in place while the element doubles, so the pressed corner lands
    // at 100 - 2 * 100 = -100 on both axes.
    EXPECT_EQ(mapped(*element, 100, 100), QPointF(100, 100));
    EXPECT_EQ(mapped(*element, 0, 0), QPointF(-100, -100));

    // pressAt uses whatever element holds at the time, so a new box gives the second press an
    // untransformed start.
    element = makeBareBox(0, 0, 100, 100);
    messageLine.setText(QStringLiteral("kept"));
    const auto bar = pressAt<ScaleTransformMonitor>(50, 0);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->getMode(), ScaleTransformMonitor::VERTICAL);
    // The bars leave the message line as it was.
    EXPECT_EQ(messageLine.text(), QStringLiteral("kept"));
    // The 40 pixels sideways must have no effect, since the top bar scales only vertically.
    bar->drag(dragEvent(90, -101));
    // This is y' = 2y - 100: the bottom edge at 100 stays, and the top edge moves from 0 to -100.
    EXPECT_EQ(element->getTransform(), QTransform(1, 0, 0, 2, 0, -100));
    EXPECT_EQ(messageLine.text(), QStringLiteral("object scaled by x'=x*1, y'=y*2"));
}

TEST_F(MonitorMath, RotationTurnsOneRadianPerFiftyPixelsDown)
{
    const auto monitor = pressAt<RotateTransformMonitor>(104, -6);
    ASSERT_TRUE(monitor);
    EXPECT_EQ(QPoint(monitor->getCentreX(), monitor->getCentreY()), QPoint(50, 50));
    // 50 pixels down make one radian, which the message gives as 57.296 degrees.
    monitor->drag(dragEvent(104, 44));
    EXPECT_EQ(monitor->getTotalAngle(), 1.0f);
    QTransform expected;
    // QTransform applies the call written last to a point first: the centre is moved to the
    // origin, the turn is made, and the centre is moved back.
    expected.translate(50, 50).rotateRadians(1.0).translate(-50, -50);
    const QTransform &t = element->getTransform();
    EXPECT_NEAR(t.m11(), expected.m11(), 1e-12);
    EXPECT_NEAR(t.m12(), expected.m12(), 1e-12);
    EXPECT_NEAR(t.m21(), expected.m21(), 1e-12);
    EXPECT_NEAR(t.m22(), expected.m22(), 1e-12);
    // The offsets carry products with the centre's 50, so they get a wider tolerance than the
    // matrix entries.
    EXPECT_NEAR(t.dx(), expected.dx(), 1e-9);
    EXPECT_NEAR(t.dy(), expected.dy(), 1e-9);
    EXPECT_EQ(messageLine.text(), QStringLiteral("object rotated by 57.296 degree"));
    EXPECT_EQ(monitor->getName(), QStringLiteral("Rotate"));

    // A step left turns the same way at half the rate, in float.
    monitor->drag(dragEvent(79, 44));
    // 25 pixels to the left add 25 * 0.5 / 50 = 0.25, for a total of 1.25. These values are exact
    // in float, so they can be compared without a tolerance.
    EXPECT_EQ(monitor->getTotalAngle(), 1.0f + 25.0f * 0.5f / 50.0f);
}

TEST_F(MonitorMath, TheTopStripSlantsSidewaysAboutTheCentre)
{
    const auto monitor = pressAt<ShearTransformMonitor>(20, 0);
    ASSERT_TRUE(monitor);
    EXPECT_EQ(monitor->getMode(), ShearTransformMonitor::HORIZONTAL);
    // 150 pixels sideways make a shear factor of 1, which is the 45 degrees in the message. Points
    // at the centre height, y 50, don't move.
    monitor->drag(dragEvent(170, 0));
    const QTransform &t = element->getTransform();
    // x' = x + (y - 50), y' = y.
    EXPECT_EQ(t, QTransform(1, 0, 1, 1, -50, 0));
    EXPECT_EQ(t.m12(), 0.0);
    EXPECT_EQ(messageLine.text(), QStringLiteral("Object skewed by angle  45 degree"));
    EXPECT_EQ(monitor->getName(), QStringLiteral("Skew"));

    // Each step's factor comes from the current bounds, in float.
    element = makeBareBox(0, 0, 100, 100);
    const auto side = pressAt<ShearTransformMonitor>(0, 20);
    ASSERT_TRUE(side);
    side->drag(dragEvent(0, 27));
    // The expected value is divided in float and then widened, as the step is. A division in
    // double would differ in the last digits and fail the exact comparison.
    EXPECT_EQ(side->getTotalShearY(), double(7.0f / 150.0f));
    EXPECT_EQ(side->getTotalShearX(), 0.0);
}

TEST_F(MonitorMath, TheCentreMovesByThePointersSteps)
{
    const auto monitor = pressAt<TranslateTransformMonitor>(50, 50);
    ASSERT_TRUE(monitor);
    monitor->drag(dragEvent(60, 55));
    // The steps are (10, 5) and then (20, 15). The transform and the message both show their sum,
    // (30, 20).
    monitor->drag(dragEvent(80, 70));
    EXPECT_EQ(element->getTransform(), QTransform::fromTranslate(30, 20));
    EXPECT_EQ(messageLine.text(), QStringLiteral("object translated by delta x: 30 pixel, delta y: 20 pixel"));
    EXPECT_FALSE(monitor->isScrolled());
}

TEST_F(MonitorMath, TheRecordIsTakenBeforeFinishLetsGoOfTheCopy)
{
    const SlideModelPtr page = SlideModel::createDefault();
    const auto monitor = pressAt<ScaleTransformMonitor>(100, 100);
    ASSERT_TRUE(monitor);
    monitor->drag(dragEvent(201, 100));

    const UndoAtomPtr record = monitor->createUndoAtom(page);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->getPresentationName(), QStringLiteral("Resize"));
    // Finishing releases the copy of the starting state that createUndoAtom depends on, which is
    // why the record was taken first.
    monitor->finish(element);
    EXPECT_FALSE(monitor->getStartCopy());
    // Too late: nothing to record from any more, and no failure.
    EXPECT_FALSE(monitor->createUndoAtom(page));
    // A drag after finish must do no harm, and must not reach the record: redo below still
    // restores the scale of 2 that was in force when the record was made.
    monitor->drag(dragEvent(300, 100));

    record->undo();
    EXPECT_EQ(element->getTransform(), QTransform());
    record->redo();
    EXPECT_EQ(element->getTransform(), QTransform::fromScale(2.0, 1.0));
}

TEST_F(MonitorMath, AGroupIsRecordedMemberByMemberUnderTheOperationsName)
{
    auto group = std::make_shared<XCompound>();
    // The press at (50, 50) falls into the gap between the members, x 40 to 60, and must still
    // move the group as a whole.
    group->setChildren({makeBareBox(0, 0, 40, 100), makeBareBox(60, 0, 40, 100)});
    const std::shared_ptr<FreeTransformMonitor> monitor = FreeTransformMonitor::createMonitor(50, 50, group);
    ASSERT_TRUE(std::dynamic_pointer_cast<TranslateTransformMonitor>(monitor));
    monitor->drag(dragEvent(70, 50));
    const UndoAtomPtr record = monitor->createUndoAtom(SlideModel::createDefault());
    ASSERT_TRUE(std::dynamic_pointer_cast<UndoAtomCompound>(record));
    EXPECT_EQ(record->getPresentationName(), QStringLiteral("Translate"));
    // The move keeps its references after finishing.
    monitor->finish(group);
    // Releasing the starting copy in finish is thus not common to all monitors: the scale monitor
    // above gives it up, and this one doesn't.
    EXPECT_TRUE(monitor->getStartCopy());
    // The check looks at each member because the move is undone on the members, each of which must
    // be back at its own starting transform.
    record->undo();
    for (const XComponentPtr &member : group->getChildren())
        EXPECT_EQ(member->getTransform(), QTransform());
}

} // namespace
