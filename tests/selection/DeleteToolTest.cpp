/*
 * Hovers, presses and releases the mouse over three rectangles and checks the page's object list,
 * the tool's target and the undo history after each gesture. Hovering picks the target that a left
 * press and release then deletes, so both tests hover before they click.
 */
#include "SelectionToolFixture.h"

#include "action/DeleteTool.h"
#include "action/OrderPopupMenu.h"

#include <gtest/gtest.h>

namespace {

class DeleteToolTest : public SelectionToolTest
{
protected:
    DeleteToolTest()
    {
        a = addRect(100, 100, 50, 50);
        b = addRect(200, 100, 50, 50);
        e = addRect(300, 100, 50, 50);
        remover = useTool<DeleteTool>();
    }

    std::shared_ptr<XShape> e;
    DeleteTool *remover = nullptr;
};

} // namespace

TEST_F(DeleteToolTest, AClickOnTheHoveredObjectDeletesItAsOneStep)
{
    // The point lies in b, which covers x 200 to 250 and y 100 to 150.
    hover({220, 120});
    ASSERT_EQ(remover->getTarget(), b);
    click({220, 120});
    EXPECT_EQ(pageObjects(), (XComponentList{a, e}));
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Delete (1)"));
    EXPECT_EQ(remover->getTarget(), nullptr);
    EXPECT_TRUE(canvas.getXorRects().isEmpty());

    undoManager.undo();
    // The comparison is ordered: undo must put b back between a and e, not at the end.
    EXPECT_EQ(pageObjects(), (XComponentList{a, b, e}));
}

TEST_F(DeleteToolTest, NothingIsDeletedWithoutALeftPressOnATarget)
{
    // A release whose press the tool never saw.
    hover({220, 120});
    release({220, 120});
    EXPECT_EQ(remover->getTarget(), b) << "a lone release does nothing";
    // Over empty canvas there is no target.
    remover->resetAction();
    // e ends at x = 350, so nothing lies here.
    hover({500, 400});
    click({500, 400});
    // Another button opens the menu.
    hover({120, 120});
    press({120, 120}, Qt::RightButton);
    OrderPopupMenu *menu = openObjectMenu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->getObject(), a);
    release({120, 120}, Qt::RightButton);
    menu->close();
    EXPECT_EQ(pageObjects(), (XComponentList{a, b, e}));
    EXPECT_FALSE(undoManager.canUndo());
}
