/*
 * Drives the move tool through hover, press, drag and release and checks the object, the overlay,
 * the message and the undo list after it. A plain drag shifts the target itself. With the tracer
 * enabled, the press puts a group in the target's place on the page, the drag fills it with
 * copies, and the release either records the group as one edit or, for a mere click, puts the
 * target back. The tracer must be enabled before the press.
 */
#include "TransformToolFixture.h"

#include "CanvasPaintRecorder.h"
#include "action/ActionMove.h"
#include "action/DrawingConstraints.h"
#include "filter/FilterDefinition.h"
#include "filter/GaussianBlurParam.h"
#include "xcomponent/XCompound.h"

#include <QRegion>
#include <QTransform>

#include <gtest/gtest.h>

#include <numbers>

namespace {

class MoveToolTest : public TransformToolTest
{
protected:
    MoveToolTest() { useTool(ActionMove::key()); }

    // The shape (0, 0, 100, 60) at translate(100, 100), then turned by 30
    // degrees about (150, 130).
    std::shared_ptr<XShape> addRotatedRect()
    {
        auto shape = addRect(100, 100, 100, 60);
        shape->rotateAbout(std::numbers::pi / 6.0, 150, 130);
        return shape;
    }

    // Repeat mode with a copy each 20 pixels at angle 0. The settings live in one shared instance,
    // so they reach the tool without being passed to it, and a test wanting freehand must switch
    // it on after this call, which turns it off.
    static void enableTracer()
    {
        DrawingConstraints &tracer = DrawingConstraints::getInstance();
        tracer.setSpacingAndAngle(20.0, 0.0);
        tracer.setFreehandTrace(false);
        tracer.setEnabled(true);
    }
};

} // namespace

TEST_F(MoveToolTest, MovesARotatedObjectByThePointersOffsetInPageSpace)
{
    // The turn makes page and local axes differ. An offset of (30, 20) wrongly applied along the
    // local axes would shift the object by about (16.0, 32.3) on the page: 30 cos 30° - 20 sin 30°
    // and 30 sin 30° + 20 cos 30°.
    auto shape = addRotatedRect();
    const QTransform before = shape->getTransform();
    const QRect bounds = shape->getHitBounds();

    hover({150, 130});
    ASSERT_EQ(tool->getTarget(), shape);
    EXPECT_EQ(canvas.getXorRects(), QList<QRect>{bounds});
    EXPECT_EQ(canvas.cursor().shape(), Qt::SizeAllCursor);

    press({150, 130});
    dragTo({160, 137});
    dragTo({170, 144});
    dragTo({180, 150});
    EXPECT_EQ(message(), QStringLiteral("object translated by delta x: 30 pixel, delta y: 20 pixel"));
    EXPECT_EQ(canvas.getXorShapes().size(), 1);
    release({180, 150});

    EXPECT_EQ(shape->getHitBounds(), bounds.translated(30, 20));
    const QTransform after = shape->getTransform();
    // Compared without tolerance: the translation grows by whole pixels, and the four matrix
    // entries checked next must not change at all.
    EXPECT_EQ(after.dx(), before.dx() + 30.0);
    EXPECT_EQ(after.dy(), before.dy() + 20.0);
    EXPECT_EQ(QTransform(after.m11(), after.m12(), after.m21(), after.m22(), 0, 0),
              QTransform(before.m11(), before.m12(), before.m21(), before.m22(), 0, 0));
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Move (1)"));
    EXPECT_TRUE(overlayEmpty());
    EXPECT_EQ(tool->getTarget(), nullptr);
    EXPECT_FALSE(tool->isPressed());

    undoManager.undo();
    EXPECT_EQ(shape->getTransform(), before);
    EXPECT_EQ(shape->getHitBounds(), bounds);
}

TEST_F(MoveToolTest, EachStepRepaintsTheObjectsAreaBeforeAndAfterAndNoMore)
{
    auto shape = addRect(100, 100, 60, 40);
    CanvasPaintRecorder painted(canvas);
    hover({120, 120});
    press({120, 120});
    dragTo({125, 121});
    // Discards what the first step painted, when hover frame and press give way to the drag
    // preview, so that the loop looks at ordinary steps only.
    painted.flush();

    for (const QPoint step : {QPoint(140, 130), QPoint(190, 170)}) {
        // Has to be read before the drag, since the step changes the bounds.
        const QRect before = viewRect(shape->getRepaintBounds());
        dragTo(step);
        const QRect after = viewRect(shape->getRepaintBounds());
        const QRegion region = painted.flush();
        EXPECT_TRUE(region.contains(before)) << "old pixels left behind";
        EXPECT_TRUE(region.contains(after));
        // The outline preview lies within the object's area.
        EXPECT_TRUE(QRegion(before.united(after)).contains(region.boundingRect()))
            << "painted more than the object's area";
    }
    release({190, 170});
}

TEST_F(MoveToolTest, ReleaseAtThePressPointRecordsNothing)
{
    auto shape = addRect(100, 100, 60, 40);
    const QTransform before = shape->getTransform();
    // The pointer goes 30 pixels out and comes back, so the net offset is zero although real drag
    // steps took place. The bare name "Undo", with no edit or count in it, shows that nothing was
    // recorded.
    hoverAndDrag({120, 120}, {{150, 120}, {120, 120}});
    EXPECT_EQ(shape->getTransform(), before);
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo"));
    EXPECT_TRUE(overlayEmpty());
}

TEST_F(MoveToolTest, RepeatModeLeavesOneGroupOfCopiesInTheTargetsPlace)
{
    // The target stands above an object of its own layer and below one of
    // a higher layer: the group has to take its index and its layer.
    auto lowest = addRect(300, 200, 20, 20, 0);
    auto neighbour = addRect(300, 10, 20, 20, 1);
    auto shape = addRect(100, 100, 40, 40, 1);
    auto above = addRect(300, 250, 20, 20, 2);
    const XComponentList order = page->getElements();
    ASSERT_EQ(order.indexOf(shape), 2);
    enableTracer();

    hover({120, 120});
    press({120, 120});
    // With a spacing of 20, offset 10 is too short for a copy, 25 reaches the one at 20, 45 the
    // one at 40 and 65 the one at 60. Together with the copy at 0 that makes four, placed at
    // multiples of the spacing and not at the pointer.
    for (const int dx : {10, 25, 45, 65})
        dragTo({120 + dx, 120});
    release({185, 120});

    const XComponentList now = page->getElements();
    ASSERT_EQ(now.size(), 4);
    auto group = std::dynamic_pointer_cast<XCompound>(now.at(2));
    ASSERT_TRUE(group);
    EXPECT_EQ(group->getDepth(), 1);
    EXPECT_FALSE(now.contains(shape));
    EXPECT_EQ(now.at(3), above);
    const XComponentList &copies = group->getChildren();
    ASSERT_EQ(copies.size(), 4);
    const double offsets[] = {0.0, 20.0, 40.0, 60.0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NE(copies.at(i), shape);
        EXPECT_EQ(copies.at(i)->getTransform(), QTransform::fromTranslate(100.0 + offsets[i], 100.0)) << i;
    }
    // The target is left where it was; the group holds copies only, which is why undo can simply
    // bring the old element list back.
    EXPECT_EQ(shape->getTransform(), QTransform::fromTranslate(100, 100));
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Move (1)"));
    EXPECT_TRUE(overlayEmpty());

    undoManager.undo();
    EXPECT_EQ(page->getElements(), order);
    undoManager.redo();
    // Redo returns the same group object, not a newly built one.
    EXPECT_EQ(page->getElements().at(2), group);
    EXPECT_EQ(group->getChildren().size(), 4);
}

TEST_F(MoveToolTest, RepeatModeClickLeavesThePageAsItWas)
{
    auto other = addRect(300, 10, 20, 20, 0);
    auto shape = addRect(100, 100, 40, 40, 2);
    const XComponentList order = page->getElements();
    enableTracer();

    hover({120, 120});
    press({120, 120});
    // The press alone already swaps the group in, so the release has to take it out again and
    // restore index and layer. Layer 2 for the target makes a layer lost on the way visible.
    EXPECT_TRUE(std::dynamic_pointer_cast<XCompound>(page->getElements().at(1)));
    release({120, 120});

    EXPECT_EQ(page->getElements(), order);
    EXPECT_EQ(shape->getDepth(), 2);
    EXPECT_EQ(other->getDepth(), 0);
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo"));
}

TEST_F(MoveToolTest, FreehandTraceLeavesCopiesAtThePointersOffsets)
{
    auto shape = addRect(100, 100, 40, 40);
    enableTracer();
    DrawingConstraints::getInstance().setFreehandTrace(true);
    // The pointer offsets are (20, 10) and (40, 30). Both steps, about 22.4 and 28.3 pixels long,
    // exceed the spacing of 20, so each leaves a copy, placed exactly at the offset and not at a
    // multiple of 20.
    hoverAndDrag({120, 120}, {{140, 130}, {160, 150}});
    // value(0) yields a null pointer on an empty page, so the assertion below fails cleanly
    // instead of an out-of-range access.
    auto group = std::dynamic_pointer_cast<XCompound>(page->getElements().value(0));
    ASSERT_TRUE(group);
    ASSERT_EQ(group->getChildren().size(), 3);
    EXPECT_EQ(group->getChildren().at(1)->getTransform(), QTransform::fromTranslate(120, 110));
    EXPECT_EQ(group->getChildren().at(2)->getTransform(), QTransform::fromTranslate(140, 130));
}

TEST_F(MoveToolTest, TheRepeatGroupsFirstCopyKeepsTheTargetsFilteredRendering)
{
    auto shape = addRect(100, 100, 40, 40);
    auto blur = std::make_shared<FilterDefinition>();
    blur->setPrimitives({std::make_shared<GaussianBlurParam>(2.0)});
    shape->setFilter(blur);
    canvas.grab();
    const auto rendering = shape->getFilterResult();
    ASSERT_TRUE(rendering);
    enableTracer();
    hover({120, 120});
    press({120, 120});
    auto group = std::dynamic_pointer_cast<XCompound>(page->getElements().value(0));
    ASSERT_TRUE(group);
    ASSERT_EQ(group->getChildren().size(), 1);
    const XComponentPtr first = group->getChildren().first();
    // The same result object, not an equal one: the first copy stands exactly where the target
    // stood, so its rendering still fits and the filter need not run again. The image bounds have
    // to come along with it.
    EXPECT_EQ(first->getFilterResult(), rendering);
    EXPECT_EQ(first->getFilterImageBounds(), shape->getFilterImageBounds());
    release({120, 120});
}
