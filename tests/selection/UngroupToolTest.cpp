/*
 * Hovers and clicks over a page that holds a group between two plain shapes. A hover makes the
 * unlocked group the tool's target and frames it, and a left click replaces the group by its
 * members. The other tests check that a locked group, a drag or another button leaves the page as
 * it is.
 */
#include "SelectionToolFixture.h"

#include "action/OrderPopupMenu.h"
#include "action/UngroupTool.h"
#include "xcomponent/XCompound.h"

#include <gtest/gtest.h>

namespace {

// The page [X, G, Y]: X on layer 0, G = [A, B] on layer 1 with its members,
// Y on layer 2.
class UngroupToolTest : public SelectionToolTest
{
protected:
    UngroupToolTest()
    {
        x = addRect(20, 20, 40, 40);
        a = addRect(100, 100, 50, 50, 1);
        b = addRect(200, 100, 50, 50, 1);
        // addRect has put both shapes on the page; they are taken off before they join the group,
        // or they would be there twice.
        canvas.removeObjects({a, b});
        group->addChild(a);
        group->addChild(b);
        group->setDepth(1);
        canvas.addObject(group, true);
        y = addRect(400, 300, 40, 40, 2);
        ungroup = useTool<UngroupTool>();
    }

    std::shared_ptr<XShape> x;
    std::shared_ptr<XShape> y;
    std::shared_ptr<XCompound> group = std::make_shared<XCompound>();
    UngroupTool *ungroup = nullptr;
};

} // namespace

TEST_F(UngroupToolTest, AClickOnAGroupPutsItsMembersInItsPlace)
{
    ASSERT_EQ(pageObjects(), (XComponentList{x, group, y}));
    hover({120, 120});
    // The point lies in A, but the target is the group that holds it.
    EXPECT_EQ(ungroup->getTarget(), group);
    EXPECT_EQ(canvas.getXorRects(), QList<QRect>{group->getHitBounds()});

    click({120, 120});
    EXPECT_EQ(pageObjects(), (XComponentList{x, a, b, y}));
    EXPECT_EQ(a->getDepth(), 1);
    EXPECT_EQ(b->getDepth(), 1);
    EXPECT_EQ(message(), QStringLiteral("Objects ungrouped."));
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Ungroup (1)"));
    EXPECT_EQ(ungroup->getTarget(), nullptr);
    EXPECT_TRUE(canvas.getXorRects().isEmpty());

    undoManager.undo();
    EXPECT_EQ(pageObjects(), (XComponentList{x, group, y}));
}

TEST_F(UngroupToolTest, OnlyUnlockedGroupsAreFramedAndOnlyAClickUngroups)
{
    hover({30, 30});
    EXPECT_EQ(ungroup->getTarget(), nullptr) << "not a group";
    group->setLocked(true);
    hover({120, 120});
    EXPECT_EQ(ungroup->getTarget(), nullptr) << "a locked group";
    EXPECT_TRUE(canvas.getXorRects().isEmpty());

    group->setLocked(false);
    hover({130, 130});
    ASSERT_EQ(ungroup->getTarget(), group);
    // Over X, which is no group, the group stays the target.
    hover({30, 30});
    // The group is still the target here, so ungrouping on the press or on the release alone would
    // change the page and fail the test.
    press({30, 30});
    dragTo({60, 60});
    release({60, 60});
    EXPECT_EQ(pageObjects(), (XComponentList{x, group, y})) << "a press, a drag and a release are no click";
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(UngroupToolTest, AnotherButtonsClickOpensTheObjectMenuAndUngroupsNothing)
{
    hover({120, 120});
    click({120, 120}, Qt::RightButton);
    OrderPopupMenu *menu = openObjectMenu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->getObject(), group);
    // The frame goes when the menu opens, although the group stays on the page.
    EXPECT_TRUE(canvas.getXorRects().isEmpty());
    EXPECT_EQ(pageObjects(), (XComponentList{x, group, y}));
    menu->close();
}
