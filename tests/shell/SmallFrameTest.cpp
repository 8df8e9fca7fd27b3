// The main window made small: the tool palette scrolls instead of
// squeezing its buttons.
#include "ShellTestSupport.h"

#include "gui/ShellPanel.h"
#include "gui/XCollectionPanel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

namespace {

class SmallFrameTest : public ShellTest
{
protected:
    // The main window with a document, resized by the window system, which
    // (as an X server without a window manager does) gives it the size even
    // below the minimum its layout asks for.
    ::Test &makeFrameOfSize(const QSize &size)
    {
        ::Test &main = makeFrame();
        addWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&main));
        main.windowHandle()->resize(size);
        settle();
        return main;
    }

    // Lets the window lay itself out again: a scroll bar that comes or goes
    // takes a few rounds to reach the outer layouts.
    static void settle()
    {
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents();
    }

    // The button's place in the palette's viewport.
    static QRect placeInView(const QAbstractButton *button, const QScrollArea *area)
    {
        return QRect(button->mapTo(area->viewport(), QPoint(0, 0)), button->size());
    }

    static bool inView(const QAbstractButton *button, const QScrollArea *area)
    {
        return area->viewport()->rect().contains(placeInView(button, area));
    }

    // One notch of the mouse wheel down over the palette.
    static void wheelDown(QScrollArea *area)
    {
        QWidget *view = area->viewport();
        const QPointF at(view->width() / 2.0, view->height() / 2.0);
        QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &wheel);
    }

    static void expectButtonsKeepTheirSizeApart(const XCollectionPanel &palette, const char *when)
    {
        const QList<QAbstractButton *> buttons = palette.getButtons();
        ASSERT_EQ(buttons.size(), XCollectionPanel::DRAWING_TOOL_COUNT + XCollectionPanel::EDITING_TOOL_COUNT);
        QList<QRect> places;
        for (const QAbstractButton *button : buttons) {
            EXPECT_EQ(button->size(), XCollectionPanel::buttonSize()) << when << ": " << button->toolTip().toStdString();
            places << QRect(button->mapTo(&palette, QPoint(0, 0)), button->size());
        }
        for (qsizetype i = 0; i < places.size(); ++i) {
            for (qsizetype j = i + 1; j < places.size(); ++j)
                EXPECT_FALSE(places[i].intersects(places[j]))
                    << when << ": " << buttons[i]->toolTip().toStdString() << " over "
                    << buttons[j]->toolTip().toStdString();
        }
    }
};

TEST_F(SmallFrameTest, TheWheelBringsTheLastPaletteButtonIntoASmallWindow)
{
    ::Test &main = makeFrameOfSize(QSize(500, 350));
    EXPECT_EQ(main.size(), QSize(500, 350));
    XCollectionPanel *palette = main.getToolPalette();
    QScrollArea *area = main.getPaletteScrollArea();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->widget(), palette);
    EXPECT_EQ(area->frameShape(), QFrame::NoFrame);
    expectButtonsKeepTheirSizeApart(*palette, "500 x 350");

    // The whole width of each button is in view, beside the scroll bar and
    // clear of the work area.
    const QList<QAbstractButton *> buttons = palette->getButtons();
    QAbstractButton *first = buttons.first();
    QAbstractButton *last = buttons.last();
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    EXPECT_TRUE(inView(first, area));
    EXPECT_FALSE(inView(last, area));
    for (const QAbstractButton *button : buttons) {
        const QRect place = placeInView(button, area);
        EXPECT_GE(place.left(), 0) << button->toolTip().toStdString();
        EXPECT_LE(place.right(), area->viewport()->width() - 1) << button->toolTip().toStdString();
    }
    const QRect column(main.getPaletteColumn()->mapTo(&main, QPoint(0, 0)), main.getPaletteColumn()->size());
    const QRect work(main.getMainPanel()->mapTo(&main, QPoint(0, 0)), main.getMainPanel()->size());
    EXPECT_FALSE(column.intersects(work));

    for (int notch = 0; notch < 40 && !inView(last, area); ++notch)
        wheelDown(area);
    EXPECT_TRUE(inView(last, area));
    EXPECT_FALSE(inView(first, area));
    expectButtonsKeepTheirSizeApart(*palette, "scrolled");

    // A click on the button that came into view chooses its tool.
    QTest::mouseClick(last, Qt::LeftButton);
    EXPECT_EQ(palette->getCurrentButton(), last);
}

TEST_F(SmallFrameTest, ATallWindowShowsThePaletteWithoutAScrollBar)
{
    ::Test &main = makeFrameOfSize(QSize(1000, 800));
    QScrollArea *area = main.getPaletteScrollArea();
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    // No strip is kept free for a bar that is not there.
    EXPECT_EQ(main.getPaletteColumn()->width(), main.getToolPalette()->width());
    for (const QAbstractButton *button : main.getToolPalette()->getButtons())
        EXPECT_TRUE(inView(button, area)) << button->toolTip().toStdString();
    expectButtonsKeepTheirSizeApart(*main.getToolPalette(), "1000 x 800");

    // Made small, the bar comes; made tall again, it goes.
    main.windowHandle()->resize(500, 350);
    settle();
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    expectButtonsKeepTheirSizeApart(*main.getToolPalette(), "500 x 350");
    main.windowHandle()->resize(1000, 800);
    settle();
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    EXPECT_EQ(main.getPaletteColumn()->width(), main.getToolPalette()->width());
}

TEST_F(SmallFrameTest, ThePaletteComesBackIntoItsScrollAreaWhenDocked)
{
    ::Test &main = makeFrameOfSize(QSize(500, 350));
    XCollectionPanel *palette = main.getToolPalette();
    main.undockTools();
    EXPECT_NE(main.getPaletteScrollArea()->widget(), palette);
    EXPECT_TRUE(main.getToolDialog()->isAncestorOf(palette));
    main.dockTools();
    flushDeletes();
    settle();
    EXPECT_EQ(main.getPaletteScrollArea()->widget(), palette);
    EXPECT_TRUE(palette->isVisible());
    expectButtonsKeepTheirSizeApart(*palette, "docked again");
    EXPECT_TRUE(main.getPaletteScrollArea()->verticalScrollBar()->isVisible());
}

} // namespace
