// Deleting, locking, showing alone and swapping layers from the tree.
#include "LayerTestSupport.h"

#include "gui/CanvasEditor.h"
#include "gui/Layer.h"
#include "gui/LayerNode.h"
#include "xcomponent/XComponent.h"
#include "xundo/UndoAtomRemoveObjects.h"
#include "xundo/UndoManager.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QToolButton>

namespace {

using LayerCommandsTest = LayerWindowTest;

// Compares each object's own lock with the wanted state, so passing false proves that all of them
// are unlocked. An empty list gives true, so callers pass boxes they have just added.
bool allLocked(const XComponentList &objects, bool locked)
{
    for (const XComponentPtr &object : objects) {
        if (object->isLocked() != locked)
            return false;
    }
    return true;
}

// The command stays in the menu for layer 0 and is answered with a message. The tree, the page's
// two objects and the active mark are then checked to be unchanged.
TEST_F(LayerCommandsTest, LayerZeroCannotBeDeleted)
{
    const XComponentList boxes = addBoxes(0, 2);
    ASSERT_TRUE(choose(node(0), {"Delete Layer"}));
    EXPECT_EQ(messages(), QStringList{"Layer 0 can not be deleted."});
    EXPECT_EQ(prompts->records.last().owner, frame.data());
    EXPECT_EQ(treeTexts(), QStringList{"Layer 0"});
    EXPECT_EQ(canvas().getPage()->getElements().size(), 2);
    // The star marks the active layer and the number in brackets counts its objects, so layer 0 is
    // still active with both boxes.
    EXPECT_EQ(countText(0), QStringLiteral("*(2)"));
}

TEST_F(LayerCommandsTest, DeletingALayerRemovesItsObjectsInOneUndoableStep)
{
    addBoxes(0, 1);
    ASSERT_TRUE(choose(node(0), {"Insert Upper Layer"}));
    const XComponentList boxes = addBoxes(10, 2, Qt::red, 100);
    // Clears whatever the setup recorded, so that the undo text and the undo step below can stem
    // from the deletion alone.
    undoManager().discardAllEdits();
    ASSERT_TRUE(choose(node(10), {"Delete Layer"}));
    EXPECT_EQ(treeTexts(), QStringList{"Layer 0"});
    EXPECT_EQ(canvas().getLayer(10), nullptr);
    EXPECT_EQ(depths(), QList<int>{0});
    // The deleted layer was active: new objects go to layer 0 now.
    EXPECT_EQ(canvas().getActiveLayer(), 0);
    CanvasEditor *editor = CanvasEditor::getInstance();
    EXPECT_EQ(editor->getUndoItem()->text(), QStringLiteral("Undo Delete Layer (1)"));
    EXPECT_TRUE(messages().isEmpty());

    // One undo brings back the layer and both boxes together. The layer returns as "(2)" without a
    // star, because layer 0 became active on deletion and stays so.
    editor->getUndoItem()->trigger();
    EXPECT_EQ(treeTexts(), (QStringList{"Layer 10", "Layer 0"}));
    EXPECT_EQ(countText(10), QStringLiteral("(2)"));
    EXPECT_EQ(depths(), (QList<int>{0, 10, 10}));
    // Asks for the boxes held since before the deletion, so equal copies made by the undo are not
    // what the test has in mind.
    EXPECT_TRUE(canvas().containsObject(boxes.at(0)) && canvas().containsObject(boxes.at(1)));
    editor->getRedoItem()->trigger();
    EXPECT_EQ(depths(), QList<int>{0});
}

// Counterpart of the deletion with objects: the layer inserted below 0 gets number -10 and holds
// nothing, so removing it leaves no edit. The history is emptied first, otherwise an older edit
// could make canUndo() true.
TEST_F(LayerCommandsTest, AnEmptyLayerGoesWithoutARecord)
{
    ASSERT_TRUE(choose(node(0), {"Insert Lower Layer"}));
    undoManager().discardAllEdits();
    ASSERT_TRUE(choose(node(-10), {"Delete Layer"}));
    EXPECT_EQ(treeTexts(), QStringList{"Layer 0"});
    EXPECT_FALSE(undoManager().canUndo());
    EXPECT_FALSE(CanvasEditor::getInstance()->getUndoItem()->isEnabled());
}

// Separates three ways to a layer: setActiveLayer() yields to a layer shown alone, a single click
// ends that state and makes its layer active, and a double click shows its layer alone.
TEST_F(LayerCommandsTest, ClicksMakeALayerActiveAndDoubleClicksShowItAlone)
{
    const XComponentList blues = addBoxes(0, 1, Qt::blue, 20);
    canvas().ensureLayer(3);
    canvas().ensureLayer(5);
    // The reds start at x 200 and 250, well clear of the blue box at 20, so they cannot cover the
    // pixel sampled later.
    const XComponentList reds = addBoxes(5, 2, Qt::red, 200);
    canvas().setSoloLayer(3);
    // Nothing becomes active while a layer is shown alone.
    canvas().setActiveLayer(canvas().getLayer(5));
    // Layer 3, the one shown alone, is also reported as the active one, and the request for layer
    // 5 has not replaced it.
    EXPECT_EQ(canvas().getActiveLayer(), 3);

    click(node(5));
    EXPECT_EQ(canvas().getSoloLayer(), CanvasPanel::NO_SOLO_LAYER);
    EXPECT_EQ(canvas().getActiveLayer(), 5);
    EXPECT_EQ(countText(5), QStringLiteral("*(2)"));
    EXPECT_EQ(countText(3), QStringLiteral("(0)"));

    // The mark turns from "*" to "@" while the count stays at 2, and the paint list shrinks to the
    // two reds.
    doubleClick(node(5));
    EXPECT_EQ(canvas().getSoloLayer(), 5);
    EXPECT_EQ(countText(5), QStringLiteral("@(2)"));
    EXPECT_EQ(canvas().getPaintList(), reds);
    const auto blueAt = [&](const QImage &view) {
        // The blue box spans x 20 to 60 and y 20 to 50 on the page, so (40, 35) is its centre. The
        // view transform takes that point to the canvas widget, where the grabbed image is read.
        const QPoint inBlue = canvas().viewTransform().map(QPoint(40, 35));
        return view.pixelColor(inBlue) == QColor(Qt::blue);
    };
    EXPECT_FALSE(blueAt(canvas().grab().toImage()));

    // The page node shows every layer again.
    click(pageNode());
    EXPECT_EQ(canvas().getSoloLayer(), CanvasPanel::NO_SOLO_LAYER);
    // One blue box and two red ones: the objects of layers 0 and 5 are painted together again, and
    // layer 3 has none to add.
    EXPECT_EQ(canvas().getPaintList().size(), 3);
    EXPECT_TRUE(blueAt(canvas().grab().toImage()));
}

// The layer's lock flag and the locks of its objects are separate states. Objects unlocked one by
// one leave the flag set, and when another layer becomes active the flag is applied to them again.
TEST_F(LayerCommandsTest, ALockedActiveLayerLocksItsObjectsAgainWhenLeft)
{
    const XComponentList boxes = addBoxes(0, 2);
    canvas().ensureLayer(5);
    ASSERT_TRUE(choose(node(0), {"Lock Layer"}));
    EXPECT_TRUE(allLocked(boxes, true));
    EXPECT_TRUE(node(0)->data(LayerNode::LockedRole).toBool());
    for (const XComponentPtr &box : boxes)
        box->setLocked(false);
    // Layer 0 has been the active one up to here; this click leaves it and so triggers the
    // locking.
    click(node(5));
    EXPECT_TRUE(allLocked(boxes, true));
    EXPECT_EQ(canvas().getActiveLayer(), 5);

    // The menu works on the row it was opened for, here a layer that is no longer active, and
    // clears both the flag and the objects' locks.
    ASSERT_TRUE(choose(node(0), {"Unlock Layer"}));
    EXPECT_TRUE(allLocked(boxes, false));
    EXPECT_FALSE(canvas().getLayer(0)->isLocked());
}

TEST_F(LayerCommandsTest, LockAllLocksEveryLayerAndObjectAndEnablesSave)
{
    const XComponentList low = addBoxes(0, 1);
    canvas().ensureLayer(7);
    const XComponentList high = addBoxes(7, 2);
    // Adding boxes may already have marked the document as modified. With that reset and the
    // button seen disabled, a later change can be put down to Lock All.
    CanvasEditor::getInstance()->setDocumentModified(false);
    ASSERT_FALSE(CanvasEditor::getInstance()->getSaveButton()->isEnabled());

    ASSERT_TRUE(choose(pageNode(), {"Lock All"}));
    EXPECT_TRUE(allLocked(low + high, true));
    EXPECT_TRUE(canvas().getLayer(0)->isLocked() && canvas().getLayer(7)->isLocked());
    EXPECT_TRUE(node(7)->data(LayerNode::LockedRole).toBool());
    EXPECT_TRUE(CanvasEditor::getInstance()->getSaveButton()->isEnabled());
    EXPECT_TRUE(window->isDocumentModified());
    // Not an edit of its own.
    EXPECT_FALSE(undoManager().canUndo());

    ASSERT_TRUE(choose(pageNode(), {"Unlock All"}));
    EXPECT_TRUE(allLocked(low + high, false));
    EXPECT_FALSE(canvas().getLayer(7)->isLocked());
}

TEST_F(LayerCommandsTest, HidingAndShowingLayers)
{
    addBoxes(0, 1);
    canvas().ensureLayer(4);
    addBoxes(4, 1);
    ASSERT_TRUE(choose(node(4), {"Hide Layer"}));
    EXPECT_FALSE(canvas().getLayer(4)->isVisible());
    EXPECT_EQ(canvas().getPaintList().size(), 1);
    // The menu is built for the layer's present state: a hidden layer is offered Show and not
    // Hide. It stays open for the click that follows.
    QMenu *menu = openMenu(node(4));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(itemTexts(menu).contains(QStringLiteral("Show Layer")));
    EXPECT_FALSE(itemTexts(menu).contains(QStringLiteral("Hide Layer")));
    ASSERT_TRUE(clickMenuItem(menu, QStringLiteral("Show Layer")));
    EXPECT_TRUE(canvas().getLayer(4)->isVisible());

    // Layer 4 is shown alone first, because hiding all layers has to end that state too; the paint
    // list must come out empty.
    canvas().setSoloLayer(4);
    ASSERT_TRUE(choose(pageNode(), {"Hide All Layers"}));
    EXPECT_FALSE(canvas().getLayer(0)->isVisible() || canvas().getLayer(4)->isVisible());
    EXPECT_EQ(canvas().getSoloLayer(), CanvasPanel::NO_SOLO_LAYER);
    EXPECT_TRUE(canvas().getPaintList().isEmpty());
    ASSERT_TRUE(choose(pageNode(), {"Show All Layers"}));
    EXPECT_EQ(canvas().getPaintList().size(), 2);
}

// The layers get different counts, 2 and 1, and only layer 10 is locked and hidden, so an exchange
// shows in each value checked. Numbers stay where they are while objects and flags change sides.
TEST_F(LayerCommandsTest, SwappingExchangesObjectsAndFlagsAndDiscardsTheHistory)
{
    const XComponentList lower = addBoxes(0, 2);
    ASSERT_TRUE(choose(node(0), {"Insert Upper Layer"}));
    const XComponentList upper = addBoxes(10, 1);
    canvas().setLayerLocked(canvas().getLayer(10), true);
    canvas().setLayerVisible(canvas().getLayer(10), false);
    // Something to undo and something to redo.
    for (int i = 0; i < 2; ++i)
        undoManager().addEdit(std::make_shared<UndoAtomRemoveObjects>(canvas().getPage(), XComponentList()));
    // Of the two edits, which name no objects, one is taken back, leaving one to undo and one to
    // redo. The swap must clear both directions.
    undoManager().undo();
    ASSERT_TRUE(undoManager().canUndo() && undoManager().canRedo());
    CanvasEditor::getInstance()->setDocumentModified(false);

    ASSERT_TRUE(choose(node(0), {"Swap (Upper Layer)"}));
    for (const XComponentPtr &object : lower)
        EXPECT_EQ(object->getDepth(), 10);
    EXPECT_EQ(upper.first()->getDepth(), 0);
    Layer *zero = canvas().getLayer(0);
    Layer *ten = canvas().getLayer(10);
    EXPECT_FALSE(zero->isVisible());
    EXPECT_TRUE(zero->isLocked());
    EXPECT_TRUE(ten->isVisible());
    EXPECT_FALSE(ten->isLocked());
    // Both layers carry this flag after a swap that took place; the refused swap in the next test
    // leaves it false.
    EXPECT_TRUE(zero->isFlag() && ten->isFlag());
    EXPECT_EQ(zero->getCount(), 1);
    EXPECT_EQ(ten->getCount(), 2);
    EXPECT_EQ(countText(0), QStringLiteral("(1)"));
    // Layer 10 was made active when it was inserted and stays active by number, now with the two
    // boxes from layer 0.
    EXPECT_EQ(countText(10), QStringLiteral("*(2)"));
    // The page's list is put back in order of depth. Renumbering in place would turn 0, 0, 10 into
    // 10, 10, 0.
    EXPECT_EQ(depths(), (QList<int>{0, 10, 10}));
    // Layer 0 is hidden now: only the two objects on 10 are painted.
    EXPECT_EQ(canvas().getPaintList(), lower);
    EXPECT_FALSE(undoManager().canUndo());
    EXPECT_FALSE(undoManager().canRedo());
    EXPECT_FALSE(CanvasEditor::getInstance()->getUndoItem()->isEnabled());
    // The objects' layers are saved with the document.
    EXPECT_TRUE(window->isDocumentModified());

    // The same pair swapped from the other side: layer 10 names 0 as its lower neighbour, and the
    // objects return to their first layers.
    ASSERT_TRUE(choose(node(10), {"Swap (Lower Layer)"}));
    EXPECT_EQ(upper.first()->getDepth(), 10);
    EXPECT_EQ(depths(), (QList<int>{0, 0, 10}));
}

TEST_F(LayerCommandsTest, SwapItemsFollowTheNeighboursAndEmptyLayersDoNotSwap)
{
    QMenu *menu = openMenu(node(0));
    ASSERT_NE(menu, nullptr);
    // Layer 0 stands alone here, so neither swap item is offered.
    EXPECT_EQ(itemTexts(menu), (QStringList{"Insert Upper Layer", "Insert Lower Layer", "Delete Layer", "-",
                                            "Hide Layer", "Lock Layer", "Unlock Layer", "-"}));
    // An open menu has to go before the next right click, since openMenu() takes whichever popup
    // is active as its result.
    menu->close();

    canvas().ensureLayer(10);
    canvas().ensureLayer(-10);
    menu = openMenu(node(0));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(itemTexts(menu).contains(QStringLiteral("Swap (Upper Layer)")));
    EXPECT_TRUE(itemTexts(menu).contains(QStringLiteral("Swap (Lower Layer)")));
    menu->close();
    menu = openMenu(node(10));
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(itemTexts(menu).contains(QStringLiteral("Swap (Upper Layer)")));
    menu->close();

    // Two empty layers: nothing, and the history stays.
    canvas().ensureLayer(3);
    // Deleting a layer that holds an object records an edit, while deleting an empty one would
    // not; this puts something in the history that a refused swap must keep.
    addBoxes(3, 1);
    canvas().deleteLayer(node(3));
    ASSERT_TRUE(undoManager().canUndo());
    // A lock on one side alone gives the swap something to move: had it taken place, -10 would be
    // locked and 10 not.
    canvas().setLayerLocked(canvas().getLayer(10), true);
    canvas().swapLayers(node(10), node(-10));
    canvas().swapLayers(node(10), nullptr);
    EXPECT_TRUE(canvas().getLayer(10)->isLocked());
    EXPECT_FALSE(canvas().getLayer(-10)->isLocked());
    EXPECT_FALSE(canvas().getLayer(10)->isFlag());
    EXPECT_TRUE(undoManager().canUndo());
}

} // namespace
