/*
 * Drives the two picking tools, ActionEdit and ActionSubEdit, with simulated mouse input over a
 * small fixed scene. A test chooses a tool, hovers to make it pick a target, then presses, drags
 * or releases, and reads the outcome from the tool, the canvas overlay, the message line and the
 * undo list. The hover has to come first, because the press acts on the target that the hover
 * picked. The last tests call replaceObject directly and check the group, the page and the
 * returned undo record.
 */
#include "EditToolFixture.h"

#include "action/ActionEdit.h"
#include "action/ActionSubEdit.h"
#include "action/FreeTransformMonitor.h"
#include "action/OrderPopupMenu.h"
#include "action/configurer/ObjectConfigurerRegistry.h"
#include "xcomponent/XCompound.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

// A group G of two 50 x 50 rectangles at (100, 100) and (160, 100), and a
// rectangle R at (300, 100).
class EditScene : public EditToolTest
{
protected:
    // The order fixes the page order that later tests compare with. Grouping takes both rectangles
    // off the page and puts the group in their place, and R comes after it, so the page holds
    // group, then single.
    EditScene()
    {
        left = addRect(100, 100, 50, 50);
        right = addRect(160, 100, 50, 50);
        group = groupOf({left, right});
        single = addRect(300, 100, 50, 50);
    }

    std::shared_ptr<XShape> left;
    std::shared_ptr<XShape> right;
    std::shared_ptr<XCompound> group;
    std::shared_ptr<XShape> single;
};

} // namespace

// The point (120, 120) lies on the left member, yet ActionEdit targets the whole group. The marker
// stands at y = 120 - 20 = 100. R has to be hovered in between so that coming back to the group is
// a new pick, which then shows the short text.
TEST_F(EditScene, HoveringAGroupShowsTheLongHintOnceThenTheShortOne)
{
    auto *edit = useTool<ActionEdit>();
    ASSERT_TRUE(edit);
    hover({120, 120});
    EXPECT_EQ(edit->getTarget(), group);
    ASSERT_TRUE(canvas.getTextMarker());
    EXPECT_EQ(canvas.getTextMarker()->text, ActionEdit::longGroupHint());
    EXPECT_EQ(canvas.getTextMarker()->y, 100.0) << "20 units above the pointer";

    hover({310, 120});
    EXPECT_EQ(edit->getTarget(), single);
    EXPECT_FALSE(canvas.getTextMarker()) << "the picked rectangle clears the overlay";
    hover({120, 120});
    ASSERT_TRUE(canvas.getTextMarker());
    EXPECT_EQ(canvas.getTextMarker()->text, QStringLiteral("This is a group object."));
}

// R begins at x = 300. Around (293, 120) the square covers x from 291 to 295 and misses it. The
// point (298, 124) is 5 to the right of that last pick, and its square reaches from 296 to 300,
// the edge of R. A successful pick also puts the object's tooltip on the message line.
TEST_F(EditScene, TheHoverPicksAgainOnlyBeyondFourUnits)
{
    auto *edit = useTool<ActionEdit>();
    single->setTooltip(QStringLiteral("the single one"));
    hover({293, 120});
    EXPECT_FALSE(edit->getTarget()) << "the 4 x 4 square around the point misses R";
    hover({297, 120});
    EXPECT_FALSE(edit->getTarget()) << "4 units on: no new pick";
    hover({298, 124});
    EXPECT_EQ(edit->getTarget(), single) << "5 units on: picked";
    EXPECT_EQ(message(), QStringLiteral("the single one"));
}

// The right member spans x from 160 to 210, so (180, 120) hits it. The tool targets the member and
// remembers its group, and that group is why the menu comes up with the order entries and the
// send-to submenu disabled.
TEST_F(EditScene, SubEditPicksTheMemberUnderThePointerAndKeepsItInItsGroup)
{
    auto *subEdit = useTool<ActionSubEdit>();
    ASSERT_TRUE(subEdit);
    hover({180, 120});
    EXPECT_EQ(subEdit->getTarget(), right);
    EXPECT_EQ(subEdit->getParentGroup(), group);
    EXPECT_FALSE(canvas.getTextMarker());

    press({180, 120}, Qt::RightButton);
    OrderPopupMenu *menu = subEdit->getShownContextMenu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->getObject(), right);
    EXPECT_FALSE(menu->getSendToMenu()->menuAction()->isEnabled());
    for (const QString &entry : ActionEdit::memberDisabledEntries()) {
        ASSERT_TRUE(menu->findEntry(entry)) << entry.toStdString();
        EXPECT_FALSE(menu->findEntry(entry)->isEnabled()) << entry.toStdString();
    }
    EXPECT_TRUE(menu->findEntry(OrderPopupMenu::COPY_OBJECT)->isEnabled());
    menu->close();
}

// The counterpart of the member case with the same tool: R lies directly on the page, so there is
// no parent group and the order entries stay enabled.
TEST_F(EditScene, AnObjectOfThePageKeepsTheWholeMenu)
{
    auto *edit = useTool<ActionSubEdit>();
    hover({310, 120});
    EXPECT_EQ(edit->getTarget(), single);
    EXPECT_FALSE(edit->getParentGroup());
    press({310, 120}, Qt::RightButton);
    OrderPopupMenu *menu = edit->getShownContextMenu();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->getSendToMenu()->menuAction()->isEnabled());
    EXPECT_TRUE(menu->findEntry(OrderPopupMenu::BRING_FORWARD)->isEnabled());
    menu->close();
}

TEST_F(EditScene, APressOpensThePropertyPanelAndAHandleDragIsOneRecord)
{
    auto *edit = useTool<ActionEdit>();
    hover({320, 120});
    press({320, 120});
    release({320, 120});
    EXPECT_TRUE(edit->isEditing());
    EXPECT_EQ(ObjectConfigurerRegistry::getLastMode(), ObjectConfigurerRegistry::MODE_EDITING);
    EXPECT_TRUE(configurerWindow.isVisible());
    EXPECT_EQ(message(), ActionEdit::editingMessage());
    EXPECT_TRUE(undoManager.getUndoList().isEmpty()) << "a press and release at one point records nothing";

    const QTransform before = single->getTransform();
    const QRect bounds = single->getHitBounds();
    // QRect::bottomRight() lies one pixel inside the true corner (left + width - 1), so one is
    // added in each direction to press on the handle itself.
    const QPoint corner = bounds.bottomRight() + QPoint(1, 1);
    press(corner);
    ASSERT_TRUE(edit->getMonitor());
    EXPECT_EQ(edit->getMonitor()->getName(), QStringLiteral("Resize"));
    dragTo(corner + QPoint(10, 5));
    dragTo(corner + QPoint(20, 10));
    release(corner + QPoint(20, 10));
    ASSERT_EQ(undoManager.getUndoList().size(), 1);
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Resize (1)"));
    // The tolerance of 1 allows for the rounding of the bounds to whole pixels. The total drag of
    // (20, 10) counts, not the sum of the two steps.
    EXPECT_NEAR(single->getHitBounds().width(), bounds.width() + 20, 1);
    EXPECT_NEAR(single->getHitBounds().height(), bounds.height() + 10, 1);
    EXPECT_TRUE(edit->isEditing()) << "the handles stay for the next drag";
    EXPECT_TRUE(canvas.getXorRects().contains(single->getHitBounds()));

    undoManager.undo();
    EXPECT_EQ(single->getTransform(), before);
}

TEST_F(EditScene, ARightPressEndsTheEdit)
{
    auto *edit = useTool<ActionEdit>();
    hover({320, 120});
    click({320, 120});
    ASSERT_TRUE(edit->isEditing());
    // The click before has already opened the edit, so this press takes the finishing path:
    // target, panel, message and handle frame all go, and no menu opens.
    press({320, 120}, Qt::RightButton);
    release({320, 120}, Qt::RightButton);
    EXPECT_FALSE(edit->isEditing());
    EXPECT_FALSE(edit->getTarget());
    EXPECT_FALSE(configurerWindow.isVisible());
    EXPECT_EQ(ObjectConfigurerRegistry::getLastMode(), ObjectConfigurerRegistry::MODE_HIDDEN);
    EXPECT_EQ(message(), QString());
    EXPECT_FALSE(edit->getShownContextMenu()) << "while editing the right press only finishes";
    EXPECT_TRUE(canvas.getXorRects().isEmpty());
}

TEST_F(EditScene, APressAwayFromTheTargetEndsTheEditAndChangesNothing)
{
    auto *edit = useTool<ActionEdit>();
    hover({320, 120});
    click({320, 120});
    const QTransform before = single->getTransform();
    // The point is far outside R, which ends at (350, 150). The drag and release that follow
    // belong to the same gesture and must not reach the former target.
    press({500, 400});
    dragTo({520, 420});
    release({520, 420});
    EXPECT_FALSE(edit->isEditing());
    EXPECT_EQ(single->getTransform(), before);
    EXPECT_TRUE(undoManager.getUndoList().isEmpty());
}

TEST_F(EditScene, APressOnEmptyCanvasNeverStartsEditing)
{
    auto *edit = useTool<ActionEdit>();
    hover({500, 400});
    click({500, 400});
    EXPECT_FALSE(edit->isEditing());
    // Just MODE_EDITING is ruled out. Which other mode the registry holds at this point is left
    // open.
    EXPECT_NE(ObjectConfigurerRegistry::getLastMode(), ObjectConfigurerRegistry::MODE_EDITING);
}

TEST_F(EditScene, EditXmlOnAGroupMemberPutsANewGroupInItsPlace)
{
    auto *subEdit = useTool<ActionSubEdit>();
    hover({180, 120});
    click({180, 120});
    ASSERT_EQ(subEdit->getParentGroup(), group);

    auto first = std::make_shared<XShape>();
    auto second = std::make_shared<XShape>();
    // The replacement is already carried out when the call returns, and the record is not yet in
    // the undo manager, so it is added by hand below. Two shapes cannot take one slot singly, so
    // they are wrapped in a new group at index 1.
    const UndoAtomPtr record = subEdit->replaceObject(right, {first, second});
    ASSERT_TRUE(record);
    EXPECT_EQ(record->getPresentationName(), QStringLiteral("Edit XML"));
    ASSERT_EQ(group->getChildren().size(), 2);
    EXPECT_EQ(group->getChildren().at(0), left);
    auto stand = std::dynamic_pointer_cast<XCompound>(group->getChildren().at(1));
    ASSERT_TRUE(stand);
    EXPECT_EQ(stand->getChildren(), (XComponentList{first, second}));
    EXPECT_EQ(pageObjects(), (XComponentList{group, single})) << "the page itself is untouched";

    undoManager.addEdit(record);
    undoManager.undo();
    EXPECT_EQ(group->getChildren(), (XComponentList{left, right}));
    undoManager.redo();
    // Redo has to bring back the very same group object, since shared pointers compare by
    // identity.
    EXPECT_EQ(group->getChildren().at(1), stand);
}

TEST_F(EditScene, EditXmlOfAnObjectNoLongerThereChangesNothing)
{
    auto *subEdit = useTool<ActionSubEdit>();
    hover({180, 120});
    click({180, 120});
    // Taking the member out behind the tool's back leaves its remembered target stale. The call
    // then has to return no record and leave the remaining children alone.
    group->removeChild(right);
    EXPECT_FALSE(subEdit->replaceObject(right, {std::make_shared<XShape>()}));
    EXPECT_EQ(group->getChildren(), (XComponentList{left}));
    EXPECT_FALSE(subEdit->replaceObject(left, {})) << "no replacements";
    EXPECT_EQ(group->getChildren(), (XComponentList{left}));

    // On the page (no parent group) the base's rule holds.
    auto *edit = useTool<ActionEdit>();
    auto gone = std::make_shared<XShape>();
    EXPECT_FALSE(edit->replaceObject(gone, {std::make_shared<XShape>()}));
    EXPECT_EQ(pageObjects(), (XComponentList{group, single}));
}
