// The layer browser in the main window: its container under "Pages", the
// tree it shows for the window worked on, and its hint bar.
#include "LayerTestSupport.h"
#include "MouseDrag.h"

#include "gui/CanvasTree.h"
#include "gui/LayerBrowser.h"
#include "gui/LayerGUIAid.h"
#include "gui/LayerNode.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

namespace {

using LayerBrowserContainerTest = LayerWindowTest;

TEST_F(LayerBrowserContainerTest, TheShownBrowserFollowsTheWindowWorkedOn)
{
    ASSERT_TRUE(LayerBrowser::isLayerBrowserShowing());
    QWidget *container = LayerBrowser::getLayerBrowserContainer();
    ASSERT_NE(container, nullptr);
    EXPECT_TRUE(frame->getSideTabs()->widget(0)->isAncestorOf(container));
    EXPECT_EQ(tree().getCanvas(), &canvas());
    EXPECT_EQ(tree().model(), canvas().getTreeModel());
    EXPECT_FALSE(tree().rootIsDecorated());
    EXPECT_TRUE(tree().isVisible());
    EXPECT_EQ(LayerBrowser::getCurrentDocumentHolder(), frame->getMainPanel());

    // The hint bar: its label alone.
    const QList<LayerGUIAid *> bars = container->findChildren<LayerGUIAid *>();
    ASSERT_EQ(bars.size(), 1);
    EXPECT_EQ(bars.first()->getHintLabel()->text(), QStringLiteral("right click nodes below for options "));
    EXPECT_TRUE(bars.first()->findChildren<QAbstractButton *>().isEmpty());
    EXPECT_LT(bars.first()->geometry().top(), tree().geometry().top());

    // Another window: its tree.
    CanvasInternalFrame *first = window;
    frame->newProject();
    window = frame->getWorkingCanvasFrame();
    ASSERT_NE(window.data(), first);
    EXPECT_EQ(tree().getCanvas(), &canvas());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(container->findChildren<CanvasTree *>().size(), 1);
    EXPECT_EQ(container->findChildren<LayerGUIAid *>().size(), 1);

    // Hidden, the browser is left as it is when a window is bound...
    frame->getSideTabs()->setCurrentIndex(1);
    ASSERT_FALSE(LayerBrowser::isLayerBrowserShowing());
    CanvasTree *shown = &tree();
    frame->setWorkingCanvasFrame(first);
    EXPECT_EQ(&tree(), shown);
    EXPECT_NE(tree().getCanvas(), first->getCanvas());
    // ...and catches up when it is shown again.
    frame->getSideTabs()->setCurrentIndex(0);
    EXPECT_EQ(tree().getCanvas(), first->getCanvas());

    // The second form does not look.
    frame->getSideTabs()->setCurrentIndex(1);
    LayerBrowser::rebuildLayerTree(window->getCanvas(), LayerBrowser::ShowingTest::Skipped);
    EXPECT_EQ(tree().getCanvas(), window->getCanvas());
}

TEST_F(LayerBrowserContainerTest, DrawingGoesToTheLayerMadeActiveInTheTree)
{
    ASSERT_TRUE(choose(node(0), {"Insert Upper Layer"}));
    click(node(0));
    click(node(10));
    ASSERT_EQ(canvas().getActiveLayer(), 10);
    frame->actionPerformed(QStringLiteral("RectangleTool"));
    mouseDrag(&canvas(), QPoint(100, 100), QPoint(200, 160));
    ASSERT_EQ(depths(), QList<int>{10});
    EXPECT_EQ(countText(10), QStringLiteral("*(1)"));
    EXPECT_EQ(countText(0), QStringLiteral("(0)"));
}

TEST(LayerBrowserTexts, AKeyWithoutTextGivesAnEmptyText)
{
    EXPECT_EQ(LayerBrowser::getText(QString()), QStringLiteral(""));
    EXPECT_FALSE(LayerBrowser::getText(QString()).isNull());
    EXPECT_EQ(LayerBrowser::getText(QStringLiteral("no.such.key")), QStringLiteral(""));
}

} // namespace
