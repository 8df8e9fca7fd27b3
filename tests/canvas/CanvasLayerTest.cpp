/*
 * Checks how CanvasPanel groups a page's objects into numbered layers and keeps three views of
 * them in step: the layer table, the tree of nodes and the list of objects to paint. A helper
 * builds detached pages from a list of layer numbers, and the tests then add, remove, hide or
 * single out layers. Numbers and objects run from the lowest layer up, while the tree shows the
 * topmost layer first.
 */
#include "CanvasTestSupport.h"

#include "gui/CanvasNode.h"
#include "gui/LayerNode.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <gtest/gtest.h>

namespace {

QStringList childTexts(const CanvasNode *root)
{
    QStringList texts;
    for (int row = 0; row < root->rowCount(); ++row)
        texts << root->child(row)->text();
    return texts;
}

// A page of 400 x 300 holding objects on the given layers (detached).
SlideModelPtr pageWithLayers(const QList<int> &layers, XComponentList *objects = nullptr)
{
    auto page = std::make_shared<SlideModel>(QSize(400, 300));
    for (int layer : layers) {
        const auto box = makeBox(0, 0, 10, 10, layer);
        page->addElement(box);
        if (objects)
            objects->append(box);
    }
    return page;
}

} // namespace

// The numbers are given unsorted and with 3 twice, so the test covers both sorting and grouping:
// three layers with counts of 1, 2 and 1 from the top.
TEST(CanvasLayers, APageOnLayersZeroThreeAndSevenGivesThreeLayersTopmostFirst)
{
    CanvasPanel canvas(pageWithLayers({3, 7, 0, 3}));
    EXPECT_EQ(canvas.getLayerNumbers(), (QList<int>{0, 3, 7}));
    CanvasNode *root = canvas.getTreeRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text(), QStringLiteral("Page #1"));
    EXPECT_EQ(root->getCanvas(), &canvas);
    EXPECT_EQ(childTexts(root), (QStringList{"Layer 7", "Layer 3", "Layer 0"}));
    const int counts[] = {1, 2, 1};
    const int numbers[] = {7, 3, 0};
    for (int row = 0; row < 3; ++row) {
        // The cast is unchecked, so the node's type is asserted before anything of LayerNode is
        // used.
        auto *node = static_cast<LayerNode *>(root->child(row));
        ASSERT_EQ(node->type(), LayerNode::Type);
        Layer *layer = canvas.getLayer(numbers[row]);
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(node->getLayer(), layer);
        EXPECT_EQ(layer->getTreeNode(), node);
        EXPECT_EQ(layer->getCount(), counts[row]);
        EXPECT_TRUE(layer->isVisible());
    }
    // The model shows the page node with its layers.
    QStandardItemModel *model = canvas.getTreeModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->item(0), root);
    EXPECT_EQ(canvas.getActiveLayer(), 0);
    EXPECT_EQ(canvas.getActiveLayerNode(), canvas.getLayer(0)->getTreeNode());
    EXPECT_EQ(canvas.getSoloLayer(), CanvasPanel::NO_SOLO_LAYER);
    // The page list is sorted by layer.
    QList<int> order;
    for (const XComponentPtr &object : canvas.getObjectList())
        order << object->getDepth();
    EXPECT_EQ(order, (QList<int>{0, 3, 3, 7}));
}

// Nodes are placed by number, not by their text: Layer 10 stands above Layer 5, although it sorts
// lower as a string. Negative numbers are valid. The call returns the new node, or null when the
// layer already exists.
TEST(CanvasLayers, EnsureLayerPlacesTheNodeByNumberAndOnlyOnce)
{
    CanvasPanel canvas(pageWithLayers({0, 10}));
    LayerNode *five = canvas.ensureLayer(5);
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->text(), QStringLiteral("Layer 5"));
    EXPECT_EQ(canvas.ensureLayer(5), nullptr);
    EXPECT_EQ(canvas.ensureLayer(0), nullptr);
    canvas.ensureLayer(-20);
    canvas.ensureLayer(30);
    EXPECT_EQ(childTexts(canvas.getTreeRoot()),
              (QStringList{"Layer 30", "Layer 10", "Layer 5", "Layer 0", "Layer -20"}));
    EXPECT_EQ(canvas.getLayer(5)->getCount(), 0);
    EXPECT_EQ(canvas.getLayerNumbers(), (QList<int>{-20, 0, 5, 10, 30}));
    EXPECT_EQ(canvas.getLayer(4), nullptr);
}

TEST(CanvasLayers, CountChangesRefreshTheLayersNode)
{
    CanvasPanel canvas(pageWithLayers({0}));
    // The spy is set up after the page is loaded, so it hears only the changes made below.
    QSignalSpy spy(canvas.getTreeModel(), &QStandardItemModel::dataChanged);
    const auto box = makeBox(0, 0, 1, 1, 0);
    canvas.addObject(box);
    ASSERT_FALSE(spy.isEmpty());
    const QModelIndex layerZero = canvas.getLayer(0)->getTreeNode()->index();
    // Other nodes may report changes too, so it is enough that one signal names the layer's node.
    bool refreshed = false;
    for (const QList<QVariant> &signal : spy)
        refreshed = refreshed || signal.at(0).toModelIndex() == layerZero;
    EXPECT_TRUE(refreshed);
    spy.clear();
    canvas.removeObject(box);
    EXPECT_FALSE(spy.isEmpty());
}

// A solo layer overrides visibility without altering it: layer 3 is painted while solo even though
// it is hidden, and it disappears again once solo ends.
TEST(CanvasLayers, HiddenLayersLeaveThePaintListAndASoloLayerIsShownAlone)
{
    XComponentList objects;
    CanvasPanel canvas(pageWithLayers({0, 3, 7, 3}, &objects));
    // Sorted: layer 0, 3, 3, 7.
    const XComponentList &list = canvas.getObjectList();
    ASSERT_EQ(list.size(), 4);
    // Copied now, because list is a reference to the canvas's own list and grows when an object is
    // added later.
    const XComponentList threes = {list.at(1), list.at(2)};

    canvas.setLayerVisible(canvas.getLayer(7), false);
    EXPECT_EQ(identities(canvas.getPaintList()), identities({list.at(0), list.at(1), list.at(2)}));

    canvas.setLayerVisible(canvas.getLayer(3), false);
    canvas.setSoloLayer(3);
    EXPECT_EQ(canvas.getActiveLayer(), 3);
    EXPECT_EQ(identities(canvas.getPaintList()), identities(threes));
    // A new object goes to the solo layer and is shown.
    const auto added = makeBox(0, 0, 1, 1, 0);
    canvas.addObject(added);
    EXPECT_EQ(added->getDepth(), 3);
    // The two objects of layer 3 plus the new one, which asked for layer 0 but was moved to 3.
    EXPECT_EQ(canvas.getPaintList().size(), 3);

    canvas.clearSoloLayer();
    EXPECT_EQ(canvas.getSoloLayer(), CanvasPanel::NO_SOLO_LAYER);
    // Layers 3 and 7 are both still hidden, which leaves the one object on layer 0.
    EXPECT_EQ(identities(canvas.getPaintList()), identities({list.at(0)}));
    canvas.setLayerVisible(canvas.getLayer(3), true);
    canvas.setLayerVisible(nullptr, false);  // ignored
    // One object on layer 0 and three on layer 3. Layer 7 stays hidden, and the call with null
    // changed nothing.
    EXPECT_EQ(canvas.getPaintList().size(), 4);
}

TEST(CanvasLayers, DecrementLayerCountLowersAnExistingLayerOnly)
{
    CanvasPanel canvas(pageWithLayers({2, 2}));
    // Held in a shared pointer of its own, so the object survives its removal from the list on the
    // next line.
    const XComponentPtr object = canvas.getObjectList().at(0);
    // Taken out by hand, because the call under test adjusts the count and is not asked to change
    // the list.
    canvas.getObjectList().removeAt(0);
    canvas.decrementLayerCount(object);
    EXPECT_EQ(canvas.getLayer(2)->getCount(), 1);
    // No layer 9 exists, and lowering its count must not create one. A null object is accepted as
    // well.
    canvas.decrementLayerCount(makeBox(0, 0, 1, 1, 9));
    EXPECT_EQ(canvas.getLayer(9), nullptr);
    canvas.decrementLayerCount(nullptr);
}

// Changing the page ends solo mode and replaces the layers and the tree model. Layer 0 is there
// even though the new page has nothing on it, with a count of 0.
TEST(CanvasLayers, ANewPageGetsANewTableAndTreeAndTheOldNodesLetGo)
{
    CanvasPanel canvas(pageWithLayers({0, 4}));
    canvas.setSoloLayer(4);
    QStandardItemModel *oldModel = canvas.getTreeModel();
    LayerNode *oldNode = canvas.getLayer(4)->getTreeNode();
    QSignalSpy destroyed(oldModel, &QObject::destroyed);

    canvas.setPage(pageWithLayers({1, 1}));
    // The old node is still alive at this point, as its model is deleted later, so it can be asked
    // whether it has dropped its layer. The same delay makes comparing the two model addresses
    // below meaningful.
    EXPECT_EQ(oldNode->getLayer(), nullptr);
    EXPECT_NE(canvas.getTreeModel(), oldModel);
    EXPECT_EQ(canvas.getLayerNumbers(), (QList<int>{0, 1}));
    EXPECT_EQ(canvas.getLayer(0)->getCount(), 0);
    EXPECT_EQ(canvas.getLayer(1)->getCount(), 2);
    EXPECT_EQ(canvas.getSoloLayer(), CanvasPanel::NO_SOLO_LAYER);
    EXPECT_EQ(childTexts(canvas.getTreeRoot()), (QStringList{"Layer 1", "Layer 0"}));
    // Deferred deletions need an event loop or this explicit call, without which the old model
    // would still exist at the count below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(destroyed.size(), 1);
}

// A layer has one node at a time. Attaching another releases the former, links both ends and sets
// the new node's text, and attaching null clears both ends.
TEST(CanvasLayers, LayerAndNodeLinkBothWaysAndUnlink)
{
    Layer layer(12);
    LayerNode node(&layer);
    EXPECT_EQ(node.text(), QStringLiteral("Layer 12"));
    EXPECT_EQ(node.getLayer(), &layer);
    EXPECT_EQ(layer.getTreeNode(), &node);
    LayerNode other;
    layer.attachTreeNode(&other);
    EXPECT_EQ(node.getLayer(), nullptr);
    EXPECT_EQ(other.getLayer(), &layer);
    EXPECT_EQ(other.text(), QStringLiteral("Layer 12"));
    layer.attachTreeNode(nullptr);
    EXPECT_EQ(other.getLayer(), nullptr);
    EXPECT_EQ(layer.getTreeNode(), nullptr);
}
