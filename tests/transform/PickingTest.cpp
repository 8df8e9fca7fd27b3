/*
 * Checks which object a tool picks under the pointer, mostly with the move tool, and how a context
 * menu or a deactivation ends the tool's hold on it. Picking has a memory: the present target and
 * the last handled pointer position both influence the next hover, so the order of the hovers in a
 * test matters. The parameterized test at the end cuts off a drag half way for several tools, with
 * and without the tracer, and compares the page with its state before the press.
 */
#include "TransformToolFixture.h"

#include "action/ActionMove.h"
#include "action/ActionCopy.h"
#include "action/DrawingConstraints.h"
#include "action/OrderPopupMenu.h"
#include "xcomponent/XCompound.h"

#include <QTest>
#include <QTransform>

#include <gtest/gtest.h>

namespace {

// A move tool that passes over one object.
class SkippingMove : public ActionMove
{
public:
    bool skipsObject(const XComponentPtr &object) const override { return object == skipped; }
    // Null until a test sets it, which matches no real object; it is consulted while picking, so
    // it may be set after the tool is in use.
    XComponentPtr skipped;
};

class PickingTest : public TransformToolTest
{
protected:
    PickingTest() { useTool(ActionMove::key()); }

    // The context menu the tool opened, while it is open.
    OrderPopupMenu *openMenu() const
    {
        OrderPopupMenu *menu = tool->getContextMenu();
        return menu && menu->isVisible() ? menu : nullptr;
    }
};

} // namespace

TEST_F(PickingTest, LockedObjectsAreNeverHoveredButGetTheirContextMenu)
{
    auto below = addRect(100, 100, 60, 60);
    // Added later at the same place, so it lies on top; a hover has to look through it to reach
    // the object below.
    auto locked = addRect(100, 100, 60, 60);
    locked->setLocked(true);

    hover({120, 120});
    EXPECT_EQ(tool->getTarget(), below);
    EXPECT_EQ(tool->pickTarget(130, 130, true), locked) << "a locked object is pickable on request";

    // Lets go of the target before it leaves the canvas; otherwise the next hover would start from
    // an object no longer there.
    tool->resetAction();
    canvas.removeObject(below);
    hover({130, 130});
    EXPECT_EQ(tool->getTarget(), nullptr);
    // The menu opens though no target is set: the right press looks for an object itself and
    // accepts locked ones.
    press({130, 130}, Qt::RightButton);
    OrderPopupMenu *menu = openMenu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->getObject(), locked);
    EXPECT_EQ(menu->getTool(), tool.get());
    EXPECT_EQ(locked->getTransform(), QTransform::fromTranslate(100, 100));
    menu->close();
}

TEST_F(PickingTest, InsideTheTargetOnlyAnObjectWhollyWithinItTakesOver)
{
    auto big = addRect(50, 50, 200, 150);
    auto inner = addRect(100, 100, 30, 30);
    auto straddling = addRect(230, 60, 60, 40);

    struct Step {
        QPoint at;
        XComponentPtr target;
        const char *why;
    };
    // The steps build on one another, as each starts with the target the former one left. The big
    // object covers (50, 50) to (250, 200) and the straddling one (230, 60) to (290, 100), so
    // (240, 80) lies in both and keeps the big one, while (280, 70) is outside the big one and
    // frees the choice.
    const Step steps[] = {
        {{60, 180}, big, "only the big object is here"},
        {{190, 80}, big, "inside the target, on nothing else"},
        {{240, 80}, big, "a higher object reaching out of the target's bounds is passed over"},
        {{115, 115}, inner, "a higher object wholly inside the target's bounds takes over"},
        {{60, 180}, big, "outside the new target's bounds, the object below comes back"},
        {{280, 70}, straddling, "outside the target's bounds any object is picked"},
        {{350, 250}, straddling, "over empty canvas the target stays"},
    };
    for (const Step &step : steps) {
        hover(step.at);
        EXPECT_EQ(tool->getTarget(), step.target) << step.why;
        EXPECT_EQ(canvas.getXorRects(), QList<QRect>{step.target->getHitBounds()}) << step.why;
    }
}

TEST_F(PickingTest, PointerJitterOfThreePixelsDoesNotPickAgain)
{
    auto left = addRect(90, 90, 10, 10);
    auto right = addRect(104, 95, 20, 20);

    // The left object ends at x=100 and the right one begins at 104, so four pixels to the right
    // another object is due.
    hover({100, 100});
    ASSERT_EQ(tool->getTarget(), left);
    hover({103, 103});
    EXPECT_EQ(tool->getTarget(), left) << "moved by 3 in both axes";
    // The ignored jitter must not become the new reference point. From (100, 100) this is a move
    // of 4 and picks again; measured from (103, 103) it would be only 1 and 3, and the target
    // would stay.
    hover({104, 100});
    EXPECT_EQ(tool->getTarget(), right) << "moved by 4 from the last handled point";
}

TEST_F(PickingTest, SkippedObjectsArePassedOver)
{
    auto own = std::make_shared<SkippingMove>();
    useTool(own);
    auto below = addRect(100, 100, 60, 60);
    own->skipped = addRect(100, 100, 60, 60);
    hover({120, 120});
    EXPECT_EQ(tool->getTarget(), below);
}

TEST_F(PickingTest, RightPressOutsideTheTargetClearsTheFrameAndOpensNoMenu)
{
    auto shape = addRect(100, 100, 60, 60);
    hover({120, 120});
    ASSERT_EQ(tool->getTarget(), shape);
    // Over empty canvas the target survives the hover, so the press below meets a tool that still
    // has a target, but not under the pointer.
    hover({300, 250});
    ASSERT_EQ(tool->getTarget(), shape);
    press({300, 250}, Qt::RightButton);
    EXPECT_EQ(openMenu(), nullptr);
    EXPECT_EQ(tool->getTarget(), nullptr);
    EXPECT_TRUE(overlayEmpty());
    EXPECT_EQ(canvas.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(PickingTest, ClosingTheContextMenuResetsTheTool)
{
    auto shape = addRect(100, 100, 60, 60);
    hover({120, 120});
    press({120, 120}, Qt::RightButton);
    OrderPopupMenu *menu = openMenu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->getObject(), shape);
    // No hover while the menu is open.
    hover({300, 250});
    // The frame still surrounds the object the menu belongs to, even though the pointer is far
    // outside it.
    EXPECT_EQ(canvas.getXorRects(), QList<QRect>{shape->getHitBounds()});

    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_EQ(openMenu(), nullptr);
    EXPECT_EQ(tool->getTarget(), nullptr);
    EXPECT_TRUE(overlayEmpty());
    EXPECT_EQ(shape->getTransform(), QTransform::fromTranslate(100, 100));
}

namespace {

struct MidDragCase {
    const char *name;
    const char *key;
    bool tracer;
};

class DeactivateMidDrag : public PickingTest, public ::testing::WithParamInterface<MidDragCase>
{
};

} // namespace

// Another tool taking over in the middle of a drag ends the gesture: no
// overlay item, no pressed state, and the page as it was at the press.
TEST_P(DeactivateMidDrag, LeavesNoTraceOfTheGesture)
{
    const MidDragCase &c = GetParam();
    useTool(QString::fromLatin1(c.key));
    auto other = addRect(300, 10, 20, 20);
    auto shape = addRect(100, 100, 60, 60);
    // Taken before the press, because in repeat mode the press replaces the target by a group;
    // comparing lists also catches a target put back at the wrong index.
    const XComponentList order = page->getElements();
    DrawingConstraints::getInstance().setEnabled(c.tracer);

    hover({120, 120});
    press({120, 120});
    dragTo({150, 130});
    dragTo({190, 140});
    // Makes sure the gesture is really under way with something on the overlay; otherwise the
    // checks after the deactivation would prove nothing.
    ASSERT_TRUE(tool->isPressed());
    ASSERT_FALSE(canvas.getXorShapes().isEmpty());

    tool->deactivate();
    EXPECT_TRUE(overlayEmpty());
    EXPECT_FALSE(tool->isPressed());
    EXPECT_EQ(tool->getTarget(), nullptr);
    EXPECT_EQ(page->getElements(), order);
    EXPECT_EQ(shape->getTransform(), QTransform::fromTranslate(100, 100));
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo"));
    // The text shown during the drag has to go too, since it reports a change that was taken back.
    EXPECT_EQ(message(), QString());
}

INSTANTIATE_TEST_SUITE_P(Tools, DeactivateMidDrag,
                         ::testing::Values(MidDragCase{"Move", "MoveTool", false},
                                           MidDragCase{"RepeatMove", "MoveTool", true},
                                           MidDragCase{"Duplicate", "DuplicateTool", false},
                                           MidDragCase{"Rotate", "RotateTool", false},
                                           MidDragCase{"RepeatRotate", "RotateTool", true},
                                           MidDragCase{"Scale", "ScaleTool", false},
                                           MidDragCase{"RepeatScale", "ScaleTool", true},
                                           MidDragCase{"Skew", "SkewTool", false},
                                           MidDragCase{"RepeatSkew", "SkewTool", true}),
                         [](const auto &info) { return std::string(info.param.name); });
