// Inserting layers: the numbers they take, where they stand, and the menus
// that insert them.
#include "LayerTestSupport.h"

#include "gui/CanvasNode.h"
#include "gui/Layer.h"
#include "gui/LayerNode.h"
#include "gui/LayerPopupMenu.h"
#include "page/SlideModel.h"
#include "xcomponent/XComponent.h"

#include <QAction>
#include <QMenu>

#include <limits>
#include <optional>

namespace {

using LayerNumberingTest = LayerWindowTest;

// A new layer takes the midpoint between the chosen layer and its neighbour, or a number 10 away
// when there is no neighbour on that side. It becomes active at once, which is why the active
// number is used to read the result.
TEST_F(LayerNumberingTest, InsertingFromTheLayerMenuHalvesTheGapUntilNoNumberIsLeft)
{
    ASSERT_TRUE(choose(node(0), {"Insert Upper Layer"}));
    EXPECT_EQ(treeTexts(), (QStringList{"Layer 10", "Layer 0"}));
    EXPECT_EQ(canvas().getActiveLayer(), 10);
    EXPECT_EQ(countText(10), QStringLiteral("*(0)"));
    EXPECT_EQ(countText(0), QStringLiteral("(0)"));
    EXPECT_TRUE(canvas().getLayer(10)->isVisible());

    ASSERT_TRUE(choose(node(0), {"Insert Lower Layer"}));
    EXPECT_EQ(treeTexts(), (QStringList{"Layer 10", "Layer 0", "Layer -10"}));
    EXPECT_EQ(canvas().getActiveLayer(), -10);

    // Each insertion starts from layer 0, so the layer just made is the next upper neighbour: (0 +
    // 10) / 2 = 5, (0 + 5) / 2 = 2, (0 + 2) / 2 = 1.
    for (int expected : {5, 2, 1}) {
        ASSERT_TRUE(choose(node(0), {"Insert Upper Layer"}));
        EXPECT_EQ(canvas().getActiveLayer(), expected);
    }
    EXPECT_TRUE(messages().isEmpty());
    // Nothing between 0 and 1.
    ASSERT_TRUE(choose(node(0), {"Insert Upper Layer"}));
    EXPECT_EQ(messages(), QStringList{LayerPopupMenu::noSlotAboveText()});
    // This message belongs to the canvas, while the refusal to delete layer 0 belongs to the main
    // window.
    EXPECT_EQ(prompts->records.last().owner, &canvas());
    EXPECT_EQ(canvas().getActiveLayer(), 1);
    EXPECT_EQ(treeTexts(), (QStringList{"Layer 10", "Layer 5", "Layer 2", "Layer 1", "Layer 0", "Layer -10"}));

    // Layers 2 and 1 are adjacent, so there is no number between them. The log still holds the
    // first refusal, hence the look at the last message.
    ASSERT_TRUE(choose(node(2), {"Insert Lower Layer"}));
    EXPECT_EQ(messages().last(), LayerPopupMenu::noSlotBelowText());

    // The page menu lists every layer, ascending, in both submenus.
    QMenu *menu = openMenu(pageNode());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(itemTexts(menu), (QStringList{"Show All Layers", "Hide All Layers", "-", "Lock All", "Unlock All", "-",
                                            "Insert layer above", "Insert layer below"}));
    const QStringList listed = {"layer -10", "layer 0", "layer 1", "layer 2", "layer 5", "layer 10"};
    for (QAction *action : menu->actions()) {
        if (!action->menu())
            continue;
        EXPECT_EQ(itemTexts(action->menu()), listed) << action->text();
        // The item carries its layer's number as a property. The list ascends, so the last item
        // must hold 10.
        EXPECT_EQ(action->menu()->actions().last()->property("layer").toInt(), 10);
    }
    menu->close();
}

TEST_F(LayerNumberingTest, ThePageMenuInsertsBesideTheLayerItNames)
{
    ASSERT_TRUE(choose(pageNode(), {"Insert layer above", "layer 0"}));
    EXPECT_EQ(treeTexts(), (QStringList{"Layer 10", "Layer 0"}));
    // Below 10 the neighbour is 0, and (0 + 10) / 2 gives 5.
    ASSERT_TRUE(choose(pageNode(), {"Insert layer below", "layer 10"}));
    EXPECT_EQ(treeTexts(), (QStringList{"Layer 10", "Layer 5", "Layer 0"}));
    EXPECT_EQ(canvas().getActiveLayer(), 5);

    // An item whose layer went while the menu was open does nothing.
    QMenu *menu = openMenu(pageNode());
    ASSERT_NE(menu, nullptr);
    // Deletes through the canvas, behind the open menu, so the submenu still lists layer 5 when it
    // is clicked.
    canvas().deleteLayer(node(5));
    QMenu *below = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text() == QStringLiteral("Insert layer below"))
            below = action->menu();
    }
    ASSERT_NE(below, nullptr);
    ASSERT_TRUE(clickMenuItem(menu, QStringLiteral("Insert layer below")));
    // The submenu may appear some time after the click on its parent item, and its own items can
    // be clicked once it is visible.
    ASSERT_TRUE(waitFor([below] { return below->isVisible(); }));
    ASSERT_TRUE(clickMenuItem(below, QStringLiteral("layer 5")));
    EXPECT_EQ(treeTexts(), (QStringList{"Layer 10", "Layer 0"}));
}

// Runs the insertion rule on pages built for it, with numbers at both ends of the int range, where
// adding two of them would overflow.
TEST(LayerNumbers, MidpointsTruncateTowardZeroAndStayInsideTheIntRange)
{
    constexpr int top = std::numeric_limits<int>::max();
    constexpr int bottom = std::numeric_limits<int>::min();
    struct Case
    {
        QList<int> layers;
        int at;
        bool above;
        // Empty when the insertion must be refused.
        std::optional<int> made;
    };
    // A canvas has layer 0 even when no object lies on it. For layers -5 and 4 the neighbour below
    // 4 is therefore 0, and the result is (0 + 4) / 2 = 2, not a midpoint with -5.
    const Case cases[] = {
        {{0}, 0, true, 10},
        {{0}, 0, false, -10},
        {{0, 10}, 0, true, 5},
        {{-3, 0}, 0, false, -1},  // -3 / 2 truncates to -1
        {{-3, 0}, -3, false, -13},
        {{-5, 4}, 4, false, 2},
        {{0, 1}, 0, true, std::nullopt},
        {{0, 1}, 1, false, std::nullopt},
        {{0, top}, top, true, std::nullopt},  // top + 20 would leave the range
        {{0, top - 30}, top - 30, true, top - 20},
        {{top - 2, top}, top - 2, true, top - 1},  // the sum leaves the int range
        {{bottom, 0}, bottom, false, std::nullopt},
        {{bottom, 0}, 0, false, bottom / 2},
        {{bottom, bottom + 2}, bottom + 2, false, bottom + 1},
    };
    for (const Case &c : cases) {
        // A new page and canvas for each case keep the layers made in one case out of the next.
        auto page = std::make_shared<SlideModel>(QSize(400, 300));
        for (int layer : c.layers)
            page->addElement(makeBoxes(layer, 1).first());
        CanvasPanel canvas(page);
        const QList<int> before = canvas.getLayerNumbers();
        // The layer looked up must exist, so each case names in "at" one of the layers it lists.
        LayerNode *made = c.above ? canvas.insertLayerAbove(canvas.getLayer(c.at)->getTreeNode())
                                  : canvas.insertLayerBelow(canvas.getLayer(c.at)->getTreeNode());
        const QString label = QStringLiteral("%1 %2").arg(c.at).arg(c.above ? "above" : "below");
        // A refusal returns null and leaves the list of numbers as it was. The loop goes on from
        // here because the empty optional must not be read below.
        if (!c.made) {
            EXPECT_EQ(made, nullptr) << label;
            EXPECT_EQ(canvas.getLayerNumbers(), before) << label;
            continue;
        }
        ASSERT_NE(made, nullptr) << label;
        EXPECT_EQ(made->getLayer()->getNumber(), *c.made) << label;
        EXPECT_EQ(canvas.getActiveLayer(), *c.made) << label;
        // The tree stays in descending order.
        const CanvasNode *root = canvas.getTreeRoot();
        for (int row = 1; row < root->rowCount(); ++row) {
            const int upper = static_cast<LayerNode *>(root->child(row - 1))->getLayer()->getNumber();
            const int lower = static_cast<LayerNode *>(root->child(row))->getLayer()->getNumber();
            // A strict comparison, so two layers sharing a number would fail as well.
            EXPECT_GT(upper, lower) << label;
        }
    }
}

// Both canvases have a layer 0, so the number cannot tell them apart: the canvas has to check that
// a node or layer is its own. Null is ignored in the same way.
TEST(LayerNumbers, NodesOfAnotherCanvasOrTreeAreIgnored)
{
    CanvasPanel canvas;
    CanvasPanel other;
    LayerNode *foreign = other.getLayer(0)->getTreeNode();
    EXPECT_EQ(canvas.insertLayerAbove(foreign), nullptr);
    EXPECT_EQ(canvas.insertLayerBelow(nullptr), nullptr);
    canvas.swapLayers(foreign, canvas.getLayer(0)->getTreeNode());
    canvas.deleteLayer(nullptr);
    canvas.showOnlyLayer(foreign);
    canvas.setActiveLayer(other.getLayer(0));
    // Neither canvas has gained or lost a layer, and nothing is shown alone.
    EXPECT_EQ(canvas.getLayerNumbers(), QList<int>{0});
    EXPECT_EQ(canvas.getSoloLayer(), CanvasPanel::NO_SOLO_LAYER);
    EXPECT_EQ(other.getLayerNumbers(), QList<int>{0});
}

} // namespace
