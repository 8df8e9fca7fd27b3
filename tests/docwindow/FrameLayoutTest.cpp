// The document window's layout, its buttons with their drawn icons, and the
// window-list menu.
#include "DocWindowTestSupport.h"

#include "gui/HorizontalRuler.h"
#include "gui/VerticalRuler.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

// Renders the icon at 15 by 15, the buttons' icon size, so x and y run from 0 to 14 and an alpha
// of 0 means that nothing was drawn there.
QColor iconPixel(const QToolButton *button, int x, int y)
{
    return button->icon().pixmap(QSize(15, 15)).toImage().pixelColor(x, y);
}

class FrameLayoutTest : public DocWindowTest
{
protected:
    // The provider is static and may hold a lambda capturing this test's window, so it is cleared
    // before that window is destroyed and can't be called by a later test with a dangling pointer.
    void TearDown() override { CanvasInternalFrame::setWindowListProvider({}); }
};

TEST_F(FrameLayoutTest, RulersButtonsAndBarsStandWhereTheyBelong)
{
    CanvasInternalFrame &window = openWindow(QSize(612, 792), QSize(600, 500));
    // Read back from the window instead of assuming 600 by 500, since a window manager may choose
    // another size.
    const int width = window.width();
    const int height = window.height();

    for (QToolButton *button : {window.getCloseButton(), window.getWindowListButton(), window.getCentrePageButton()}) {
        EXPECT_EQ(button->size(), QSize(17, 17));
        EXPECT_EQ(button->iconSize(), QSize(15, 15));
    }
    EXPECT_EQ(window.getCloseButton()->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(window.getWindowListButton()->geometry(), QRect(width - 17, 0, 17, 17));
    EXPECT_EQ(window.getHNudge()->geometry(), QRect(width - 17 - 30, 0, 30, 16));
    // The top row leaves no gap: at a width of 600 the ruler covers 17 to 553, the nudge bar 553
    // to 583 and the window-list button 583 to 600.
    EXPECT_EQ(window.getHorizontalRuler()->geometry(), QRect(17, 0, width - 17 - 30 - 17, 17));

    EXPECT_EQ(window.getCentrePageButton()->geometry(), QRect(0, height - 17, 17, 17));
    EXPECT_EQ(window.getVNudge()->geometry(), QRect(0, height - 17 - 30, 16, 30));
    // The left column follows the same scheme: at a height of 500 the ruler covers 17 to 453, the
    // nudge bar 453 to 483 and the centring button 483 to 500.
    EXPECT_EQ(window.getVerticalRuler()->geometry(), QRect(0, 17, 17, height - 17 - 30 - 17));
    // The canvas takes everything right of and below the 17-pixel strips, so it measures 583 by
    // 483 in a 600 by 500 window.
    EXPECT_EQ(window.getCanvas()->geometry(), QRect(17, 17, width - 17, height - 17));

    EXPECT_EQ(window.getHorizontalRuler()->sizeHint(), QSize(1600, 17));
    EXPECT_EQ(window.getVerticalRuler()->sizeHint(), QSize(17, 1600));
    EXPECT_EQ(window.getHorizontalRuler()->toolTip(), QStringLiteral("Click on the ruler to add/remove guides"));
    EXPECT_EQ(window.getCanvas()->getHorizontalRuler(), window.getHorizontalRuler());
    EXPECT_EQ(window.getHorizontalRuler()->getCanvas(), window.getCanvas());
    EXPECT_EQ(window.getTitle(), QStringLiteral("a.zdq"));
}

TEST_F(FrameLayoutTest, IconsAreDrawnInCode)
{
    CanvasInternalFrame &window = openWindow();
    // Taken from the palette, so the comparison holds under any colour theme. Exact equality also
    // requires the pixel to be fully opaque.
    const QColor line = window.palette().color(QPalette::WindowText);

    const QToolButton *close = window.getCloseButton();
    // This pixel and the next lie on the diagonal x + y = 16, while the two after them lie off the
    // strokes and stay transparent.
    EXPECT_EQ(iconPixel(close, 8, 8), line);
    EXPECT_EQ(iconPixel(close, 4, 12), line);
    EXPECT_EQ(iconPixel(close, 2, 8).alpha(), 0);
    EXPECT_EQ(iconPixel(close, 8, 3).alpha(), 0);

    const QToolButton *list = window.getWindowListButton();
    // The probes pin down a bar two pixels high: rows 7 and 8 are painted, rows 6 and 9 are clear,
    // and column 12 is the last one filled.
    EXPECT_EQ(iconPixel(list, 4, 7), line);
    EXPECT_EQ(iconPixel(list, 12, 8), line);
    EXPECT_EQ(iconPixel(list, 13, 8).alpha(), 0);
    EXPECT_EQ(iconPixel(list, 8, 6).alpha(), 0);
    EXPECT_EQ(iconPixel(list, 8, 9).alpha(), 0);

    const QToolButton *centre = window.getCentrePageButton();
    EXPECT_EQ(iconPixel(centre, 8, 8), line);
    EXPECT_EQ(iconPixel(centre, 3, 8).alpha(), 0);
    // On the rim the alpha must lie strictly between 0 and 255; a hard-edged dot would give one of
    // the two extremes.
    const int edge = iconPixel(centre, 5, 8).alpha();
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, 255) << "the dot is antialiased";
}

TEST_F(FrameLayoutTest, WindowMenuChecksTheCurrentWindowAndCarriesEachWindow)
{
    CanvasInternalFrame &first = openWindow();
    // Owns the second window through Qt parenting, so that window is destroyed at the end of the
    // test without an explicit delete.
    auto secondHost = std::make_unique<QWidget>();
    auto *second = new CanvasInternalFrame(makePresentation(QSize(100, 100), QStringLiteral("/x/b.zdq")),
                                           secondHost.get());

    // The menu is built by the first window while the second is named as current, so the check
    // mark must follow the argument and not the window that builds the menu.
    QMenu *menu = first.buildWindowMenu({&first, second}, second);
    ASSERT_EQ(menu->actions().size(), 2);
    const QAction *a = menu->actions().at(0);
    const QAction *b = menu->actions().at(1);
    EXPECT_EQ(a->text(), QStringLiteral("a.zdq"));
    EXPECT_EQ(b->text(), QStringLiteral("b.zdq"));
    EXPECT_TRUE(a->isCheckable());
    EXPECT_FALSE(a->isChecked());
    EXPECT_TRUE(b->isChecked());
    // The property carries a QPointer, which turns null if the window is deleted while the menu
    // still exists.
    EXPECT_EQ(a->property("frame").value<QPointer<CanvasInternalFrame>>().data(), &first);
    EXPECT_EQ(b->property("frame").value<QPointer<CanvasInternalFrame>>().data(), second);

    // The signal comes from the window that built the menu, and its argument is the chosen window.
    QSignalSpy chosen(&first, &CanvasInternalFrame::windowChosen);
    menu->actions().at(1)->trigger();
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.first().first().value<CanvasInternalFrame *>(), second);
    delete menu;
}

TEST_F(FrameLayoutTest, WindowListButtonOpensItsMenuBelowItself)
{
    CanvasInternalFrame &window = openWindow();
    CanvasInternalFrame *self = &window;
    CanvasInternalFrame::setWindowListProvider([self] { return CanvasInternalFrame::WindowList{{self}, self}; });
    QToolButton *button = window.getWindowListButton();
    // The click has to return with the menu still open, so the menu must not block in a loop of
    // its own; the active popup is then looked up through QApplication.
    QTest::mouseClick(button, Qt::LeftButton);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->parentWidget(), button);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_TRUE(menu->actions().first()->isChecked());
    // Where the screen leaves room the menu stands at (0, 17) of the button.
    const QPoint wanted = button->mapToGlobal(QPoint(0, 17));
    EXPECT_EQ(menu->pos().y(), wanted.y());
    // The button sits at the window's right end, so a menu wider than the remaining screen is
    // shifted left. Only an upper bound holds for x, while y is compared exactly.
    EXPECT_LE(menu->pos().x(), wanted.x());
    menu->close();
}

} // namespace
