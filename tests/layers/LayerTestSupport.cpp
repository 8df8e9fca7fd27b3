/*
 * Builds boxes for the layer tests and drives the main window's layer tree the way a user would.
 * The fixture opens a window, brings the layers tab to the front and keeps the working canvas
 * frame; the lookups go from there through the canvas to its layers and nodes. Clicks turn a node
 * into a point on the tree's viewport, so the tree must be showing and the node must have a row.
 * Menu commands build on that: a right click opens the popup, then its items are found by text and
 * clicked. Messages are read from the scripted prompter's log, which grows throughout a test.
 */
#include "LayerTestSupport.h"

#include "gui/CanvasNode.h"
#include "gui/CanvasTree.h"
#include "gui/Layer.h"
#include "gui/LayerBrowser.h"
#include "gui/LayerNode.h"
#include "gui/SlideControlPanel.h"
#include "paint/ColorPaintAgent.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XShape.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QStandardItemModel>
#include <QTest>

XComponentList makeBoxes(int layer, int count, const QColor &fill, int x)
{
    XComponentList boxes;
    for (int i = 0; i < count; ++i) {
        auto box = std::make_shared<XShape>();
        // Boxes 40 wide at steps of 50 leave gaps of 10: from x 20 the first spans 20 to 60 and
        // the second 70 to 110.
        box->setShape(ShapeBuilder::rectangle(x + 50 * i, 20, 40, 30));
        box->setDepth(layer);
        box->setFillPaint(std::make_shared<ColorPaintAgent>(fill));
        box->setStrokePaint(nullptr);
        boxes << box;
    }
    return boxes;
}

// Checks before the first wait, so a condition that already holds costs no time and processes no
// events. Otherwise it looks again about every 10 ms, and whatever the condition refers to must
// outlive the events handled meanwhile.
bool waitFor(const std::function<bool()> &condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > 1000)
            return false;
        QTest::qWait(10);
    }
    return true;
}

LayerWindowTest::LayerWindowTest()
{
    ::Test::setExitSteps({[] {}, [] {}, [](int) {}});
    // The global qualifier is needed: inside a fixture a plain Test means the GoogleTest base
    // class, not the main window.
    frame = new ::Test(true);
    QApplication::setActiveWindow(frame);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(frame));
    // The layer browser is the Pages panel's layers tab.
    frame->getSlideControlPanel()->getTabs()->setCurrentIndex(SlideControlPanel::LAYER_TAB);
    window = frame->getWorkingCanvasFrame();
}

// A menu left open by a test is closed before its window goes. Objects waiting for a deferred
// delete are then destroyed here, so they do not linger into the next test.
LayerWindowTest::~LayerWindowTest()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    delete frame.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ::Test::resetExitSteps();
}

// Looked up on each call because the browser can change its tree when another window is bound; do
// not hold the reference across such a step.
CanvasTree &LayerWindowTest::tree() const
{
    CanvasTree *tree = LayerBrowser::getLayerTree();
    if (!tree)
        ADD_FAILURE() << "no layer tree";
    return *tree;
}

// Null when the canvas has no such layer. The pointer is good only as long as the layer's node
// exists, so fetch it again after a deletion.
LayerNode *LayerWindowTest::node(int number) const
{
    Layer *layer = canvas().getLayer(number);
    return layer ? layer->getTreeNode() : nullptr;
}

QStandardItem *LayerWindowTest::pageNode() const
{
    return canvas().getTreeRoot();
}

QStringList LayerWindowTest::treeTexts() const
{
    QStringList texts;
    const CanvasNode *root = canvas().getTreeRoot();
    for (int row = 0; root && row < root->rowCount(); ++row)
        texts << root->child(row)->text();
    return texts;
}

// A missing layer gives an empty string, so the comparison in the test fails instead of a null
// node being read.
QString LayerWindowTest::countText(int number) const
{
    LayerNode *layerNode = node(number);
    return layerNode ? layerNode->data(LayerNode::CountTextRole).toString() : QString();
}

XComponentList LayerWindowTest::addBoxes(int layer, int count, const QColor &fill, int x)
{
    const XComponentList boxes = makeBoxes(layer, count, fill, x);
    canvas().addObjects(boxes, true);
    return boxes;
}

QList<int> LayerWindowTest::depths() const
{
    QList<int> result;
    for (const XComponentPtr &object : canvas().getPage()->getElements())
        result << object->getDepth();
    return result;
}

// Questions share the log with messages and are left out here.
QStringList LayerWindowTest::messages() const
{
    QStringList texts;
    for (const ScriptedPrompter::Record &record : prompts->records) {
        if (!record.question)
            texts << record.text;
    }
    return texts;
}

// In viewport coordinates, which is why the mouse events go to the viewport and not to the tree
// itself.
QPoint LayerWindowTest::rowCentre(const QStandardItem *item) const
{
    return tree().visualRect(item->index()).center();
}

void LayerWindowTest::click(const QStandardItem *item)
{
    QTest::mouseClick(tree().viewport(), Qt::LeftButton, {}, rowCentre(item));
}

void LayerWindowTest::doubleClick(const QStandardItem *item)
{
    QWidget *viewport = tree().viewport();
    const QPoint at = rowCentre(item);
    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
}

// The popup is looked up right after the press, so the menu has to open on the press and not on
// the release.
QMenu *LayerWindowTest::openMenu(const QStandardItem *item)
{
    QWidget *viewport = tree().viewport();
    const QPoint at = rowCentre(item);
    QTest::mousePress(viewport, Qt::RightButton, {}, at);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    // An open popup receives the mouse, so the release goes to it, translated to its coordinates.
    // With the menu placed 25 left of and 8 below the pointer, that is (25, -8), above its top
    // edge, and picks no item.
    QTest::mouseRelease(menu ? static_cast<QWidget *>(menu) : viewport, Qt::RightButton, {},
                        menu ? menu->mapFromGlobal(viewport->mapToGlobal(at)) : at);
    return menu;
}

// Each text is clicked in the current menu, then the item's submenu becomes the current one. For
// "Insert layer above", "layer 0" the first click opens the submenu and the second chooses in it.
// A text left over after an item without a submenu gives false.
bool LayerWindowTest::choose(const QStandardItem *item, const QStringList &path)
{
    QMenu *menu = openMenu(item);
    for (const QString &text : path) {
        if (!menu || !clickMenuItem(menu, text))
            return false;
        QAction *chosen = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->text() == text)
                chosen = action;
        }
        menu = chosen ? chosen->menu() : nullptr;
        if (menu && !waitFor([menu] { return menu->isVisible(); }))
            return false;
    }
    return true;
}

// True means that an item with the text was found and clicked, not that its command had an effect.
// The menu must be showing for the item's position to count.
bool clickMenuItem(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() != text)
            continue;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        return true;
    }
    return false;
}

QStringList itemTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// Lets failed comparisons print readable text.
std::ostream &operator<<(std::ostream &os, const QString &text)
{
    return os << text.toStdString();
}
