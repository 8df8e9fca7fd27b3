// The layer tree on its own: its rows as the renderer draws them, the menus'
// place and the selection around them, and the tree following its canvas.
#include "LayerTestSupport.h"

#include "gui/CanvasNode.h"
#include "gui/CanvasTree.h"
#include "gui/Layer.h"
#include "gui/LayerNode.h"
#include "gui/LayerNodeRenderer.h"
#include "gui/LayerPopupMenu.h"
#include "page/PresentationModel.h"
#include "page/SlideModel.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// A page of objects on the layers, not shown yet.
SlideModelPtr pageOnLayers(const QList<int> &layers)
{
    // One box per entry, so a repeated number puts more objects on that layer: 0, 3, 3, 7 gives
    // layer 3 two.
    auto page = std::make_shared<SlideModel>(QSize(400, 300));
    for (int layer : layers)
        page->addElement(makeBoxes(layer, 1).first());
    return page;
}

// A canvas on a page with objects on layers 0, 3 and 7, and its tree shown
// alone in a window at the screen's top left.
class LayerTreeTest : public ::testing::Test
{
protected:
    LayerTreeTest()
    {
        top.resize(260, 300);
        // The corner leaves room to the right and below, so a menu opened on a row need not be
        // shifted to fit the screen, which would spoil the position checked.
        top.move(0, 0);
        auto *layout = new QVBoxLayout(&top);
        tree = canvas.createLayerTree(&top);
        layout->addWidget(tree);
        top.show();
        // The rows' rectangles are used for clicks and images, so the window has to be laid out
        // and shown first.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&top));
    }
    ~LayerTreeTest() override
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }

    LayerNode *node(int number) { return canvas.getLayer(number)->getTreeNode(); }
    QPoint centre(const QStandardItem *item) const { return tree->visualRect(item->index()).center(); }
    // Grabs just the row's rectangle from the viewport, so the colours counted in it come from
    // that row and not from its neighbours.
    QImage rowImage(const QStandardItem *item) const
    {
        return tree->viewport()->grab(tree->visualRect(item->index())).toImage();
    }

    ApplicationOwner owner;
    PrompterRestorer restorer;
    std::shared_ptr<ScriptedPrompter::Log> prompts = ScriptedPrompter::installWith({});
    // Declared before the canvas, which takes the page while the members are being initialised.
    SlideModelPtr page = pageOnLayers({0, 3, 3, 7});
    CanvasPanel canvas{page};
    // Declared after the canvas and so destroyed before it: the tree, a child of this window, goes
    // while its canvas still exists.
    QWidget top;
    CanvasTree *tree = nullptr;
};

// Counts the pixels that match. The tests mostly ask whether there are some, so the exact shape
// and size of what is drawn do not matter.
int countColour(const QImage &image, const std::function<bool(const QColor &)> &match)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += match(image.pixelColor(x, y)) ? 1 : 0;
    }
    return count;
}

// Ranges instead of exact colours leave room for slightly different shades at smoothed edges.
bool isBlue(const QColor &c)
{
    return c.blue() > 200 && c.red() < 60 && c.green() < 60;
}

// The red of the hidden icon's stroke and the yellow of the lock's body.
bool isIconRed(const QColor &c)
{
    return c.red() > 150 && c.green() < 60 && c.blue() < 60;
}

// Green keeps the two icons apart: red needs it below 60 and yellow above 140, so no pixel counts
// as both.
bool isIconYellow(const QColor &c)
{
    return c.red() > 180 && c.green() > 140 && c.blue() < 60;
}

// Checks each state twice, in the data the node gives for its roles and in the pixels of the drawn
// row, so a renderer that ignores a role is caught too.
TEST_F(LayerTreeTest, RowsShowTheCountTheActiveOrSoloMarkAndTheIcons)
{
    EXPECT_EQ(tree->model(), canvas.getTreeModel());
    ASSERT_NE(qobject_cast<LayerNodeRenderer *>(tree->itemDelegate()), nullptr);
    // Each state of a layer row, and what the row shows.
    struct Case
    {
        const char *name;
        // Changes the shared canvas; the cases build on each other and must run in this order.
        std::function<void()> set;
        const char *count;
        bool emphasised;
        bool hidden;
        bool locked;
    };
    // Layer 3 begins with two boxes and gains a third in the hidden case, so the count stays 3
    // from there on, as do the hidden and locked flags. The last case ends the solo state before
    // making 7 active, since no layer can be made active while one is shown alone.
    const Case cases[] = {
        {"plain", [] {}, "(2)", false, false, false},
        {"active", [&] { canvas.setActiveLayer(canvas.getLayer(3)); }, "*(2)", true, false, false},
        {"hidden, locked and active",
         [&] {
             canvas.setLayerVisible(canvas.getLayer(3), false);
             canvas.setLayerLocked(canvas.getLayer(3), true);
             canvas.addObject(makeBoxes(3, 1).first(), true);
         },
         "*(3)", true, true, true},
        {"alone", [&] { canvas.showOnlyLayer(node(3)); }, "@(3)", true, true, true},
        {"neither", [&] { canvas.clearSoloLayer(); canvas.setActiveLayer(canvas.getLayer(7)); }, "(3)", false, true,
         true},
    };
    for (const Case &c : cases) {
        c.set();
        LayerNode *three = node(3);
        EXPECT_EQ(three->data(LayerNode::CountTextRole).toString(), QLatin1String(c.count)) << c.name;
        EXPECT_EQ(three->data(LayerNode::CountEmphasisRole).toBool(), c.emphasised) << c.name;
        EXPECT_EQ(three->data(LayerNode::HiddenRole).toBool(), c.hidden) << c.name;
        EXPECT_EQ(three->data(LayerNode::LockedRole).toBool(), c.locked) << c.name;
        const QImage row = rowImage(three);
        // An emphasised count is drawn in blue, and a row without emphasis must have no such pixel
        // at all.
        EXPECT_EQ(countColour(row, isBlue) > 0, c.emphasised) << c.name;
        EXPECT_EQ(countColour(row, isIconRed) > 0, c.hidden) << c.name;
        EXPECT_EQ(countColour(row, isIconYellow) > 0, c.locked) << c.name;
    }
    // The page node: its text alone.
    const CanvasNode *root = canvas.getTreeRoot();
    EXPECT_FALSE(root->data(LayerNode::CountTextRole).isValid());
    // Locks and hides all the layers first, so that the page row would have reason to show icons
    // if it followed its layers.
    canvas.setAllLocked(true);
    canvas.setAllLayersVisible(false);
    const QImage pageRow = rowImage(root);
    EXPECT_EQ(countColour(pageRow, isIconRed) + countColour(pageRow, isIconYellow), 0);
}

TEST_F(LayerTreeTest, EveryRowTellsHowToShowItsLayerAlone)
{
    QWidget *viewport = tree->viewport();
    for (const QStandardItem *item : {static_cast<QStandardItem *>(canvas.getTreeRoot()),
                                      static_cast<QStandardItem *>(node(7))}) {
        // Sends the help event directly, with the point in both viewport and screen coordinates,
        // so the test need not wait for a hover.
        QHelpEvent help(QEvent::ToolTip, centre(item), viewport->mapToGlobal(centre(item)));
        QApplication::sendEvent(viewport, &help);
        EXPECT_EQ(QToolTip::text(), LayerNodeRenderer::toolTipText());
        QToolTip::hideText();
    }
}

TEST_F(LayerTreeTest, ARightClickOpensTheNodesMenuBesideThePointerAndTheSelectionComesBack)
{
    QWidget *viewport = tree->viewport();
    // Selects layer 3 and makes it active. Both must still hold after the menus have been opened
    // and closed on other rows.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, centre(node(3)));
    ASSERT_EQ(tree->selectionModel()->selectedIndexes(), QModelIndexList{node(3)->index()});

    for (QStandardItem *item : {static_cast<QStandardItem *>(node(7)), static_cast<QStandardItem *>(canvas.getTreeRoot())}) {
        // Off the row's centre on purpose, so the position checked depends on the pointer and not
        // on the row.
        const QPoint at = centre(item) + QPoint(3, 1);
        QTest::mousePress(viewport, Qt::RightButton, {}, at);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << item->text();
        // The menu stands 25 to the left of the pointer and 8 below it: a press at (100, 50) puts
        // its corner at (75, 58) of the viewport.
        EXPECT_EQ(menu->pos(), viewport->mapToGlobal(at + QPoint(-25, 8))) << item->text();
        // While the menu is open the selection shows the row it is for; closing it with Escape,
        // without a choice, gives layer 3 back its selection.
        EXPECT_EQ(tree->selectionModel()->selectedIndexes(), QModelIndexList{item->index()});
        const bool pageMenu = item == canvas.getTreeRoot();
        EXPECT_EQ(menu->actions().first()->text(),
                  pageMenu ? QStringLiteral("Show All Layers") : QStringLiteral("Insert Upper Layer"));
        QTest::keyClick(menu, Qt::Key_Escape);
        EXPECT_FALSE(menu->isVisible());
        EXPECT_EQ(tree->selectionModel()->selectedIndexes(), QModelIndexList{node(3)->index()}) << item->text();
    }
    // The press did not make layer 7 active; the left click made 3 so.
    EXPECT_EQ(canvas.getActiveLayer(), 3);
    // Off the rows nothing opens.
    QTest::mousePress(viewport, Qt::RightButton, {}, QPoint(200, 280));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    QTest::mouseRelease(viewport, Qt::RightButton, {}, QPoint(200, 280));
}

// The canvas builds a new model for the new page and the tree must switch to it; the old model is
// released later, through the event loop.
TEST_F(LayerTreeTest, TheTreeFollowsItsCanvasToAnotherPage)
{
    QStandardItemModel *oldModel = canvas.getTreeModel();
    // Set up before the page changes, as the old model's pointer must not be used once the model
    // is gone.
    QSignalSpy gone(oldModel, &QObject::destroyed);
    auto other = std::make_shared<SlideModel>(QSize(400, 300));
    other->addElement(makeBoxes(-4, 1).first());
    canvas.setPage(other);
    EXPECT_EQ(tree->model(), canvas.getTreeModel());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(gone.size(), 1);
    // A collapsed root would leave the layer's row without a place to click.
    ASSERT_TRUE(tree->isExpanded(canvas.getTreeRoot()->index()));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, centre(node(-4)));
    EXPECT_EQ(canvas.getActiveLayer(), -4);

    // A disposed canvas leaves the tree empty, and clicks on it do nothing.
    const QPoint where = centre(node(0));
    canvas.dispose();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, where);
    QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, where);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// Follows who owns what: the returned model belongs to the caller, and the canvas uses its root
// only while that model lives. The layers themselves outlast their nodes.
TEST_F(LayerTreeTest, APageTreeIsANewModelOverANewRoot)
{
    auto presentation = std::make_shared<PresentationModel>(std::make_shared<SlideModel>(QSize(400, 300)));
    const SlideModelPtr second = pageOnLayers({3, 7});
    presentation->getPages().append(second);
    CanvasInternalFrame window(presentation);
    CanvasPanel *shown = window.getCanvas();
    // The second page is shown so that the title has to come from the page's place in the
    // presentation, "Page #2".
    shown->setPage(second);
    QStandardItemModel *before = shown->getTreeModel();
    std::unique_ptr<QStandardItemModel> model(shown->createPageTree());
    ASSERT_NE(model.get(), nullptr);
    EXPECT_NE(model.get(), before);
    // The canvas keeps its former model as its tree model, although its root is now the one in the
    // new model.
    EXPECT_EQ(shown->getTreeModel(), before);
    ASSERT_EQ(model->rowCount(), 1);
    auto *root = static_cast<CanvasNode *>(model->item(0));
    EXPECT_EQ(root->text(), QStringLiteral("Page #2"));
    EXPECT_EQ(shown->getTreeRoot(), root);
    EXPECT_EQ(root->getCanvas(), shown);
    // A layer made now stands under the new root; the model going takes the
    // root and its nodes from the canvas.
    ASSERT_NE(shown->ensureLayer(12), nullptr);
    // Rows run from the highest number down, so 12 stands above 7, 3 and 0.
    EXPECT_EQ(root->child(0)->text(), QStringLiteral("Layer 12"));
    model.reset();
    EXPECT_EQ(shown->getTreeRoot(), nullptr);
    EXPECT_EQ(shown->getLayer(12)->getTreeNode(), nullptr);
    // Making and locking layers must work without a root to hang nodes on. The list that follows
    // ascends and includes layer 0, which has no object on this page.
    shown->ensureLayer(13);
    shown->setAllLocked(true);
    EXPECT_EQ(shown->getLayerNumbers(), (QList<int>{0, 3, 7, 12, 13}));

    // Without a presentation the page counts as the first.
    CanvasPanel alone;
    std::unique_ptr<QStandardItemModel> single(alone.createPageTree());
    EXPECT_EQ(single->item(0)->text(), QStringLiteral("Page #1"));
}

// The tree stores this value for its callers: it is invalid until set, and setting it leaves the
// tree's canvas alone.
TEST_F(LayerTreeTest, TheExtraReferenceIsKeptAsGiven)
{
    EXPECT_FALSE(tree->getExtraReference().isValid());
    tree->setExtraReference(QStringLiteral("kept"));
    EXPECT_EQ(tree->getExtraReference().toString(), QStringLiteral("kept"));
    EXPECT_EQ(tree->getCanvas(), &canvas);
}

} // namespace
