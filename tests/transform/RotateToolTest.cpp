/*
 * Checks how the rotate tool turns pointer movement into an angle and applies it about the press
 * point. Each drag step adds (dy - dx / 2) / 50 radians, and in normal mode the steps turn the
 * target itself. With the tracer on, the target stays as it is and a group of turned copies takes
 * its place, either at whole multiples of the spacing in degrees or, in freehand mode, at the
 * angle reached. Expected matrices come from turning a copy in the same way.
 */
#include "TransformToolFixture.h"

#include "CanvasPaintRecorder.h"
#include "action/ActionRotate.h"
#include "action/ToolCursors.h"
#include "xcomponent/XCompound.h"

#include <QPixmap>
#include <QRegion>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

class RotateToolTest : public TransformToolTest
{
protected:
    RotateToolTest() { useTool(ActionRotate::key()); }

    // The rectangle (0, 0, 100, 60) at translate(100, 100).
    std::shared_ptr<XShape> addR(int layer = 0) { return addRect(100, 100, 100, 60, layer); }

    // R's transform turned by the angle about (150, 130).
    QTransform turned(const XComponentPtr &shape, double angle)
    {
        // The lambda works on a copy, so the shape passed in keeps its transform and can serve for
        // several expected values.
        return changed(shape, [&](XComponent &copy) { copy.rotateAbout(angle, 150, 130); });
    }
};

} // namespace

TEST_F(RotateToolTest, AHorizontalDragTurnsTheTargetAboutThePressPoint)
{
    auto shape = addR();
    hover({150, 130});
    ASSERT_EQ(tool->getTarget(), shape);
    const QCursor shown = canvas.cursor();
    EXPECT_EQ(shown.shape(), Qt::BitmapCursor);
    EXPECT_EQ(shown.pixmap().cacheKey(), owner.toolCursors()->imageCursor(ToolCursor::SeRotate).pixmap().cacheKey());

    press({150, 130});
    ASSERT_EQ(canvas.getXorShapes().size(), 1);
    // The marker is 8 by 8 pixels, centred on the press point (150, 130).
    EXPECT_EQ(canvas.getXorShapes().first().boundingRect(), QRectF(146, 126, 8, 8));
    const QPainterPath marker = canvas.getXorShapes().first();
    // dx = 100 and dy = 0 give (0 - 50) / 50 = -1 radian, which is the -57.296 degrees of the
    // message; m12 is the sine of the angle and therefore -sin(1).
    dragTo({250, 130});
    EXPECT_EQ(message(), QStringLiteral("object rotated by delta theta: -57.296 degree"));
    ASSERT_EQ(canvas.getXorShapes().size(), 2);
    EXPECT_EQ(canvas.getXorShapes().first(), marker) << "the marker stays under the preview";
    release({250, 130});

    const QTransform t = shape->getTransform();
    // The local point (50, 30) is the one under the press at (150, 130). It must stay there,
    // whatever the angle.
    const QPointF fixed = t.map(QPointF(50, 30));
    EXPECT_NEAR(fixed.x(), 150.0, 1e-9);
    EXPECT_NEAR(fixed.y(), 130.0, 1e-9);
    EXPECT_NEAR(t.m11(), std::cos(1.0), 1e-6);
    EXPECT_NEAR(t.m12(), -std::sin(1.0), 1e-6);
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Rotate (1)"));
    EXPECT_TRUE(overlayEmpty());
    EXPECT_EQ(tool->getTarget(), nullptr);

    undoManager.undo();
    EXPECT_EQ(shape->getTransform(), QTransform::fromTranslate(100, 100));
}

TEST_F(RotateToolTest, StepsAddUpAndEachRepaintsOnlyTheTargetsAreaBeforeAndAfter)
{
    auto shape = addR();
    // Cloned before the press, as the steps change the shape's own transform and the expected
    // matrix has to start from the untouched one.
    const XComponentPtr start = shape->clone();
    CanvasPaintRecorder painted(canvas);
    hover({150, 130});
    press({150, 130});
    dragTo({150, 140});
    painted.flush();

    const QRect before = viewRect(shape->getRepaintBounds());
    dragTo({140, 165});
    const QRect after = viewRect(shape->getRepaintBounds());
    const QRegion region = painted.flush();
    EXPECT_TRUE(region.contains(before)) << "old pixels left behind";
    EXPECT_TRUE(region.contains(after));
    EXPECT_TRUE(QRegion(before.united(after)).contains(region.boundingRect())) << "painted more than the object's area";
    EXPECT_EQ(canvas.getXorShapes().size(), 2) << "one marker and one preview";

    // 10 / 50 radians, then (25 + 10 / 2) / 50 more.
    EXPECT_FLOAT_EQ(static_cast<ActionRotate *>(tool.get())->getTotalAngle(), 0.8f);
    EXPECT_EQ(message(), QStringLiteral("object rotated by delta theta: 45.837 degree"));
    release({140, 165});
    const XComponentPtr first = start->clone();
    // The expected value repeats the two steps one after the other with float angles widened to
    // double. One turn by the double 0.8 would differ by the float rounding, which is more than
    // the tolerance of 1e-9 allows.
    first->setTransform(turned(start, double(0.2f)));
    EXPECT_TRUE(transformsNear(shape->getTransform(), turned(first, double(0.6f)), 1e-9));
    EXPECT_EQ(undoManager.getUndoList().size(), 1);
}

TEST_F(RotateToolTest, RepeatModeLeavesCopiesTurnedBySpacingStepsInOneGroup)
{
    auto below = addRect(300, 200, 20, 20, 0);
    auto shape = addR(1);
    auto above = addRect(300, 10, 20, 20, 2);
    const XComponentList order = page->getElements();
    enableTracer(30.0, false);

    // Two steps of (10, 10) leave two copies, at 30 and 60 degrees. The plain angle rule would
    // have reached only 0.1 + 0.1 radians, about 11.5 degrees, so in repeat mode the steps count,
    // not the angle.
    hoverAndDrag({150, 130}, {{160, 140}, {170, 150}});

    const XComponentList now = page->getElements();
    ASSERT_EQ(now.size(), 3);
    EXPECT_EQ(now.at(0), below);
    EXPECT_EQ(now.at(2), above);
    auto group = std::dynamic_pointer_cast<XCompound>(now.at(1));
    ASSERT_TRUE(group);
    EXPECT_EQ(group->getDepth(), 1);
    const XComponentList &copies = group->getChildren();
    ASSERT_EQ(copies.size(), 3);
    EXPECT_NE(copies.at(0), shape);
    EXPECT_EQ(copies.at(0)->getTransform(), QTransform::fromTranslate(100, 100));
    EXPECT_TRUE(transformsNear(copies.at(1)->getTransform(), turned(shape, std::numbers::pi / 6), 1e-12));
    EXPECT_TRUE(transformsNear(copies.at(2)->getTransform(), turned(shape, std::numbers::pi / 3), 1e-12));
    EXPECT_EQ(shape->getTransform(), QTransform::fromTranslate(100, 100)) << "the target itself is not turned";
    EXPECT_EQ(undoManager.getUndoList().size(), 1);
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Rotate (1)"));
    EXPECT_TRUE(overlayEmpty());

    // One undo takes back the whole group with its copies, and the target returns to its place
    // between the two other objects.
    undoManager.undo();
    EXPECT_EQ(page->getElements(), order);
}

TEST_F(RotateToolTest, AQuarterTurnCopyStaysExact)
{
    auto shape = addR();
    enableTracer(90.0, false);
    hoverAndDrag({150, 130}, {{160, 140}});
    auto group = std::dynamic_pointer_cast<XCompound>(page->getElements().value(0));
    ASSERT_TRUE(group);
    ASSERT_EQ(group->getChildren().size(), 2);
    const QTransform quarter = group->getChildren().at(1)->getTransform();
    // Compared exactly on purpose: the cosine of pi / 2 computed in double is about 6e-17 and not
    // 0, so a matrix filled straight from sine and cosine would fail here.
    EXPECT_EQ(quarter.m11(), 0.0);
    EXPECT_EQ(quarter.m12(), 1.0);
    EXPECT_EQ(quarter.m21(), -1.0);
    EXPECT_EQ(quarter.m22(), 0.0);
}

TEST_F(RotateToolTest, FreehandTraceCopiesWhenTheAngleHasGrownBySpacing)
{
    auto shape = addR();
    enableTracer(30.0, true);
    hover({150, 130});
    press({150, 130});
    for (const int y : {140, 150, 160, 170})
        dragTo({150, y});
    // 0.2 radians a step: 34.4 degrees after the third, 11.5 more after the
    // fourth.
    auto *rotate = static_cast<ActionRotate *>(tool.get());
    // Read before the release, which sets both angles back to zero.
    EXPECT_FLOAT_EQ(rotate->getTotalAngle(), 0.8f);
    // Added up in float, step by step, so that it can be compared without tolerance. The copy
    // keeps the angle really reached, 34.4 degrees, not the spacing of 30; the next 11.5 degrees
    // fall short of another 30, so no further copy follows.
    const float third = 0.2f + 0.2f + 0.2f;
    EXPECT_EQ(rotate->getLastCopyAngle(), third);
    release({150, 170});

    auto group = std::dynamic_pointer_cast<XCompound>(page->getElements().value(0));
    ASSERT_TRUE(group);
    ASSERT_EQ(group->getChildren().size(), 2);
    EXPECT_TRUE(transformsNear(group->getChildren().at(1)->getTransform(), turned(shape, double(third)), 1e-12));
    EXPECT_EQ(rotate->getTotalAngle(), 0.0f);
    EXPECT_EQ(rotate->getLastCopyAngle(), 0.0f);
}
