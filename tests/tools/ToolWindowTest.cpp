/*
 * Drives a tool inside a real, shown document window and checks how it is bound to the canvas,
 * which element a right press picks, and where the context menu opens. Presses reach the tool
 * either as Qt mouse events on the canvas, which pass through its listeners, or as hand-made
 * events given straight to the tool. The open menu is found through Qt's active popup, so a test
 * has to close one menu before it looks for the next. The fixture closes menus before it takes the
 * window down, and flushes deferred deletions itself because no event loop runs between the steps.
 */
#include "ShownDocumentWindow.h"
#include "ToolTestSupport.h"

#include "action/ActionRegistry.h"
#include "action/OrderPopupMenu.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "gui/ApplicationOwner.h"
#include "gui/CMouseEvent.h"
#include "gui/CanvasInternalFrame.h"
#include "gui/CanvasPanel.h"
#include "gui/LayerBrowser.h"
#include "page/PresentationModel.h"
#include "xcomponent/XShape.h"
#include "xundo/UndoManager.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>

namespace {

// Opens the context menu of what is under a press, locked elements
// excluded unless told otherwise.
class PickingTool : public RecordingTool
{
public:
    // The fixture registers the tool under this same key, as it takes the key from
    // getActionName().
    PickingTool() : RecordingTool(QStringLiteral("SelectTool")) {}
    // Overwritten at each press, so a test reads the result of the latest one.
    void mousePressed(const CMouseEvent &event) override { picked = pickTopmost(event, includeLocked); }

    // Handed on as the second argument of pickTopmost; true lets locked elements be picked too.
    bool includeLocked = false;
    bool picked = false;
};

// A document window on a page of 400 x 300 in a shown top-level window at
// the screen's top left, and the program's owner.
class ToolWindowTest : public ::testing::Test
{
protected:
    // Members are built in the order of their declaration, so `top` exists before `frame` is taken
    // from it, and `tool` exists before the body registers it.
    ToolWindowTest() : frame(top->frame())
    {
        canvas = frame->getCanvas();
        // With no offset and a zoom of 1, a step of one page unit is one pixel, which the
        // screen-edge test counts on.
        canvas->clearViewOffset();
        canvas->setZoom(1.0f);
        ActionRegistry::registerTool(tool, tool->getActionName());
    }
    // The menus go first, while the canvas they were opened for still exists. The window follows,
    // and the last call carries out deletions that were only posted.
    ~ToolWindowTest() override
    {
        closeMenus();
        top.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void closeMenus()
    {
        // Popups can be stacked, so closing goes on until none is active. Each close has to take
        // the popup off Qt's stack, or the loop would not end.
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        // A null receiver means the posted deletions of all objects. Without this call a menu
        // released with deleteLater would still be alive at the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The open context menu, or null.
    static OrderPopupMenu *openMenu() { return qobject_cast<OrderPopupMenu *>(QApplication::activePopupWidget()); }

    // Takes page coordinates and goes past the canvas's own event handling, so a test can hand the
    // event directly to the tool.
    CMouseEvent pressAt(float x, float y) const
    {
        return CMouseEvent(canvas, CMouseEvent::Kind::Pressed, 0, CMouseEvent::META_MASK, x, y, 1, false,
                           CMouseEvent::BUTTON3);
    }
    // A right press at a page point through the canvas's own events.
    void rightPress(int x, int y)
    {
        // QTest expects widget pixels, so the page point goes through the view transform first.
        const QPoint pixel = canvas->viewTransform().map(QPoint(x, y));
        QTest::mousePress(canvas, Qt::RightButton, Qt::NoModifier, pixel);
        QTest::mouseRelease(canvas, Qt::RightButton, Qt::NoModifier, pixel);
    }

    // Declared first, so it is built before the window and the tool and destroyed after them.
    ApplicationOwner owner;
    std::unique_ptr<ShownDocumentWindow> top = std::make_unique<ShownDocumentWindow>();
    // Turns null by itself when the window is deleted, which one test does while `top` is still
    // there.
    QPointer<CanvasInternalFrame> frame;
    CanvasPanel *canvas = nullptr;
    std::shared_ptr<PickingTool> tool = std::make_shared<PickingTool>();
};

} // namespace

TEST_F(ToolWindowTest, TheWindowsToolListensOnceToItsCanvas)
{
    // The second activation of the same tool must run the full reset and activate again without
    // adding a second listener.
    frame->activate(tool.get());
    frame->activate(tool.get());
    EXPECT_EQ(tool->log, (QStringList{QStringLiteral("reset"), QStringLiteral("activate"), QStringLiteral("reset"),
                                      QStringLiteral("activate")}));
    EXPECT_EQ(tool->getCanvas(), canvas);
    EXPECT_EQ(tool->getUndoManager(), frame->getUndoManager());
    EXPECT_TRUE(canvas->hasCanvasMouseListener(tool.get()));
    EXPECT_TRUE(canvas->hasCanvasMouseMotionListener(tool.get()));
    // The tool and the pointer read-out, each once.
    EXPECT_EQ(canvas->countCanvasMouseListeners(), 2);
    EXPECT_EQ(canvas->countCanvasMouseMotionListeners(), 2);

    // Without a tool only the read-out listens.
    canvas->clearCanvasMouseListeners();
    canvas->clearCanvasMouseMotionListeners();
    // Both lists were emptied just before, so the one listener counted next was put there by this
    // call.
    frame->activate(nullptr);
    EXPECT_EQ(canvas->countCanvasMouseListeners(), 1);
    EXPECT_FALSE(canvas->hasCanvasMouseListener(tool.get()));
}

TEST_F(ToolWindowTest, APressOpensTheMenuOfTheTopmostElement)
{
    // The boxes cover 50 to 150 and 100 to 200 on both axes. So (120, 120) lies in both, (60, 60)
    // only in the lower, (180, 180) only in the upper and (300, 20) in neither.
    const auto below = makeBox(50, 50, 100, 100);
    const auto above = makeBox(100, 100, 100, 100);
    canvas->addObjects({below, above});
    frame->activate(tool.get());

    struct Case
    {
        const char *name;
        bool aboveLocked;
        bool includeLocked;
        QPoint point;
        XComponentPtr expected;
    };
    const Case cases[] = {
        {"overlap", false, false, {120, 120}, above},
        {"locked top skipped", true, false, {120, 120}, below},
        {"locked top included", true, true, {120, 120}, above},
        {"below only", false, false, {60, 60}, below},
        {"nothing there", false, false, {300, 20}, nullptr},
        {"only a locked one there", true, false, {180, 180}, nullptr},
    };
    for (const Case &c : cases) {
        // Lock and flag are set anew in each round, so no case depends on the one before it.
        above->setLocked(c.aboveLocked);
        tool->includeLocked = c.includeLocked;
        rightPress(c.point.x(), c.point.y());
        EXPECT_EQ(tool->picked, c.expected != nullptr) << c.name;
        OrderPopupMenu *menu = openMenu();
        if (c.expected) {
            // ASSERT, because the lines below dereference the menu.
            ASSERT_NE(menu, nullptr) << c.name;
            EXPECT_EQ(menu->getObject(), c.expected) << c.name;
            EXPECT_EQ(menu->getTool(), tool.get()) << c.name;
            EXPECT_EQ(menu->getCanvas(), canvas) << c.name;
            EXPECT_EQ(tool->getContextMenu(), menu) << c.name;
        } else {
            EXPECT_EQ(menu, nullptr) << c.name;
        }
        // A menu left open would be found by openMenu() in the next round and hide a press that
        // opened none.
        closeMenus();
    }
}

TEST_F(ToolWindowTest, AGivenElementGetsTheMenuWherever)
{
    const auto box = makeBox(50, 50, 10, 10);
    frame->activate(tool.get());
    // The press is far outside the box, which ends at (60, 60). The element given as third
    // argument is used instead of a search under the pointer.
    EXPECT_TRUE(tool->pickTopmost(pressAt(300, 250), false, box));
    ASSERT_NE(openMenu(), nullptr);
    EXPECT_EQ(openMenu()->getObject(), box);
}

TEST_F(ToolWindowTest, TheMenuHoldsItsThreeSubmenus)
{
    frame->activate(tool.get());
    tool->showContextMenu(makeBox(0, 0, 5, 5), pressAt(10, 10));
    OrderPopupMenu *menu = openMenu();
    ASSERT_NE(menu, nullptr);
    QStringList titles;
    // Only entries with a submenu are gathered, so plain entries can come and go without failing
    // the test. The 0 in the first title is the default layer of makeBox.
    for (QAction *action : menu->actions()) {
        if (action->menu())
            titles << action->text();
    }
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Send from layer (0) to"), QStringLiteral("Mirror to Page"),
                                   QStringLiteral("Copy to Page")}));
    // Closing it lets it go.
    QPointer<OrderPopupMenu> watched = menu;
    closeMenus();
    EXPECT_TRUE(watched.isNull());
}

TEST_F(ToolWindowTest, TheMenuOpensBesideThePointUnderZoomAndOffset)
{
    frame->activate(tool.get());
    canvas->setZoom(1.5f);
    canvas->setViewOffset(10, 20);
    tool->showContextMenu(makeBox(0, 0, 5, 5), pressAt(33, 41));
    ASSERT_NE(openMenu(), nullptr);
    // (33 + 10 + 2) x 1.5 = 67.5 and (41 + 20 + 2) x 1.5 = 94.5, cut.
    EXPECT_EQ(openMenu()->pos(), canvas->mapToGlobal(QPoint(67, 94)));
}

TEST_F(ToolWindowTest, NearTheBottomOfTheScreenTheMenuOpensUpwards)
{
    frame->activate(tool.get());
    const QRect screen = canvas->screen()->availableGeometry();
    // Not QRect::bottom(), which for integer rectangles is one less than y plus height.
    const int screenBottom = screen.y() + screen.height();
    const QPoint origin = canvas->mapToGlobal(QPoint(0, 0));
    // Turns a wanted screen height into a page height, taking off the 2 that the menu is set
    // beside the point. With the canvas at 30, a wanted 1000 gives 968, and 30 + 968 + 2 is 1000
    // again.
    const auto yFor = [&](int globalY) { return float(globalY - origin.y() - 2); };

    // 10 pixels above the bottom: moved up by its own height.
    tool->showContextMenu(makeBox(0, 0, 5, 5), pressAt(40, yFor(screenBottom - 10)));
    OrderPopupMenu *menu = openMenu();
    ASSERT_NE(menu, nullptr);
    // Read while the menu is open, since closeMenus() deletes it; the two later cases reuse the
    // number.
    const int height = menu->sizeHint().height();
    EXPECT_EQ(menu->pos(), QPoint(origin.x() + 42, screenBottom - 10 - height));
    closeMenus();

    // Just room enough below (its bottom plus 30 at the screen's bottom).
    const int fitting = screenBottom - 30 - height;
    tool->showContextMenu(makeBox(0, 0, 5, 5), pressAt(40, yFor(fitting)));
    ASSERT_NE(openMenu(), nullptr);
    EXPECT_EQ(openMenu()->pos(), QPoint(origin.x() + 42, fitting));
    closeMenus();

    // One pixel lower and the menu no longer fits. With a screen bottom of 1080 and a height of
    // 200, `fitting` is 850, as 850 + 200 + 30 is 1080; 851 passes the edge and the menu goes up
    // to 651.
    tool->showContextMenu(makeBox(0, 0, 5, 5), pressAt(40, yFor(fitting + 1)));
    ASSERT_NE(openMenu(), nullptr);
    // Moved up by its height, as far as the screen's top lets it.
    EXPECT_EQ(openMenu()->pos(), QPoint(origin.x() + 42, std::max(screen.y(), fitting + 1 - height)));
}

TEST_F(ToolWindowTest, ShowingAnotherPageResetsTheCurrentTool)
{
    frame->activate(tool.get());
    ASSERT_EQ(ToolEditorRegistry::getCurrentTool(), tool.get());
    // The activation has logged its own reset, which would otherwise be counted below.
    tool->log.clear();
    // Setting the page that is already shown is no change and must not reset the tool.
    canvas->setPage(canvas->getPage());
    EXPECT_TRUE(tool->log.isEmpty());
    canvas->setPage(std::make_shared<SlideModel>(QSize(200, 100)));
    EXPECT_EQ(tool->log, QStringList{QStringLiteral("reset")});
    // A canvas made for a page resets nothing.
    CanvasPanel another(std::make_shared<SlideModel>(QSize(200, 100)));
    EXPECT_EQ(tool->log, QStringList{QStringLiteral("reset")});
}

TEST_F(ToolWindowTest, AToolOutlivesItsWindow)
{
    frame->activate(tool.get());
    // Deletes the window from under the tool, which must then answer null for canvas and undo
    // manager.
    delete frame.data();
    EXPECT_EQ(tool->getCanvas(), nullptr);
    EXPECT_EQ(tool->getUndoManager(), nullptr);
    EXPECT_FALSE(tool->pickTopmost(pressAt(10, 10), true));
    tool->showContextMenu(makeBox(0, 0, 5, 5), pressAt(10, 10));
    EXPECT_EQ(openMenu(), nullptr);
    // Nothing is checked afterwards: the call has to come through without a canvas.
    tool->deactivate();
}
