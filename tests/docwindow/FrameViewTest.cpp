// The document window's view operations: fitting, centring and the nudge
// bars that pan the canvas.
#include "DocWindowTestSupport.h"

#include "gui/CanvasEditor.h"

#include <QComboBox>
#include <QScrollBar>

namespace {

// A window inside a parent area of the given size, not shown: the fit
// operations only read the parent's size.
class FrameViewTest : public DocWindowTest
{
protected:
    // Sets the fixture's `frame` but leaves `top` null. The window belongs to parentArea, a member
    // of the derived class, so it is destroyed before the base destructor runs and while the
    // ApplicationOwner still lives.
    CanvasInternalFrame &windowIn(const QSize &area, const QSize &pageSize)
    {
        parentArea = std::make_unique<QWidget>();
        parentArea->resize(area);
        frame = new CanvasInternalFrame(makePresentation(pageSize), parentArea.get());
        return *frame;
    }
    QString zoomText() { return CanvasEditor::getInstance()->getZoomBox()->currentText(); }

    std::unique_ptr<QWidget> parentArea;
};

TEST_F(FrameViewTest, FitPageAndFitWidthInATallArea)
{
    CanvasInternalFrame &window = windowIn(QSize(817, 1000), QSize(612, 792));
    window.fitPage(true);
    // The usable area is 817 - 17 = 800 by 1000 - 17 = 983. Height gives 983 / (792 + 72) = 1.1377
    // and width 800 / (612 + 72) = 1.1696; the smaller one wins so that the whole page fits.
    EXPECT_NEAR(window.getZoom(), 983.0 / 864.0, 1e-6);
    EXPECT_NEAR(window.getZoom(), 1.1377, 1e-4);
    // Offsets are in page units, so the area is divided by the zoom first: (800 / 1.1377 - 612) /
    // 2 = 45.6, cut to 45.
    EXPECT_EQ(window.getCanvas()->getOffsetX(), 45);
    EXPECT_EQ(zoomText(), QStringLiteral("114%"));

    // With false the zoom stops at 1 although 1.1377 would fit. The offsets are (800 - 612) / 2 =
    // 94 and (983 - 792) / 2 = 95.5, cut to 95.
    window.fitPage(false);
    EXPECT_FLOAT_EQ(window.getZoom(), 1.0f);
    EXPECT_EQ(window.getCanvas()->getOffsetX(), 94);
    EXPECT_EQ(window.getCanvas()->getOffsetY(), 95);
    EXPECT_EQ(zoomText(), QStringLiteral("100%"));

    // Width alone would allow 1.1696, but this too stops at 1. The page is centred across and
    // placed 20 from the top, not centred vertically.
    window.fitWidth();
    EXPECT_FLOAT_EQ(window.getZoom(), 1.0f);
    EXPECT_EQ(window.getCanvas()->getOffsetX(), 94);
    EXPECT_EQ(window.getCanvas()->getOffsetY(), 20);
}

TEST_F(FrameViewTest, FitWidthInANarrowArea)
{
    CanvasInternalFrame &window = windowIn(QSize(500, 700), QSize(816, 1056));
    window.fitWidth();
    EXPECT_NEAR(window.getZoom(), 483.0 / 888.0, 1e-6);
    EXPECT_NEAR(window.getZoom(), 0.5439, 1e-4);
    // At this zoom the 483 pixels span 888 page units, which leaves (888 - 816) / 2 = 36 on either
    // side.
    EXPECT_EQ(window.getCanvas()->getOffsetX(), 36);
    EXPECT_EQ(window.getCanvas()->getOffsetY(), 20);
    EXPECT_EQ(zoomText(), QStringLiteral("54%"));
    EXPECT_FLOAT_EQ(window.getHorizontalRuler()->getZoom(), window.getZoom()) << "rulers follow the view";
    EXPECT_FLOAT_EQ(window.getHorizontalRuler()->getXOffset(), 36.0f);
}

TEST_F(FrameViewTest, CentrePageKeepsTheTopAtLeastTwentyDown)
{
    CanvasInternalFrame &window = windowIn(QSize(817, 1000), QSize(612, 792));
    window.resize(617, 517);
    window.centrePage();
    // The canvas is 600 by 500, so x is (600 - 612) / 2 = -6 and may be negative, while y would be
    // (500 - 792) / 2 = -146 and is raised to 20.
    EXPECT_EQ(window.getCanvas()->getOffsetX(), -6);
    EXPECT_EQ(window.getCanvas()->getOffsetY(), 20) << "the page is taller than the window";

    window.resize(1017, 1017);
    window.getCanvas()->setZoom(0.5f);
    window.centrePage();
    // At half zoom the 1000-pixel canvas spans 2000 page units: (2000 - 612) / 2 = 694 and (2000 -
    // 792) / 2 = 604.
    EXPECT_EQ(window.getCanvas()->getOffsetX(), 694);
    EXPECT_EQ(window.getCanvas()->getOffsetY(), 604);

    // A window of no width takes its parent's size.
    window.resize(0, 0);
    window.getCanvas()->setZoom(1.0f);
    window.centrePage();
    EXPECT_EQ(window.getCanvas()->getOffsetX(), 94);
    EXPECT_EQ(window.getCanvas()->getOffsetY(), 95);
}

TEST_F(FrameViewTest, NudgeBarsPanWithoutEnd)
{
    CanvasInternalFrame &window = windowIn(QSize(817, 1000), QSize(612, 792));
    CanvasPanel *panel = window.getCanvas();
    QScrollBar *bar = window.getHNudge();
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 90);
    EXPECT_EQ(bar->pageStep(), 10);
    EXPECT_EQ(bar->value(), 1);

    // The pan follows the change in value, 36 per step: from 1 to 5 is four steps, hence -144.
    bar->setValue(5);
    EXPECT_EQ(panel->getOffsetX(), -144);
    EXPECT_EQ(panel->getOffsetY(), 0);

    // Reaching either end pans for the full move and then puts the bar one step inside that end,
    // so it can be pulled on in the same direction.
    bar->setValue(90);
    EXPECT_EQ(panel->getOffsetX(), -144 - 85 * 36);
    EXPECT_EQ(bar->value(), 1) << "back at the start to be pulled on";
    bar->setValue(2);
    EXPECT_EQ(panel->getOffsetX(), -144 - 85 * 36 - 36) << "the reset itself panned nothing";

    // From 2 to 0 is two steps back, +72, after which the bar stands at 89 so that 88 is again one
    // step of +36.
    bar->setValue(0);
    EXPECT_EQ(panel->getOffsetX(), -144 - 85 * 36 - 36 + 72);
    EXPECT_EQ(bar->value(), 89);
    bar->setValue(88);
    EXPECT_EQ(panel->getOffsetX(), -144 - 85 * 36 - 36 + 72 + 36);

    QScrollBar *vertical = window.getVNudge();
    EXPECT_EQ(vertical->maximum(), 90);
    vertical->setValue(3);
    EXPECT_EQ(panel->getOffsetY(), -72);
    EXPECT_FLOAT_EQ(window.getVerticalRuler()->getYOffset(), -72.0f);
}

TEST_F(FrameViewTest, SetZoomAndPageSize)
{
    CanvasInternalFrame &window = windowIn(QSize(500, 700), QSize(612, 792));
    window.getPresentation()->setFile(QStringLiteral("/tmp/decks/b.zdq"));
    window.setZoom(1.5f);
    EXPECT_FLOAT_EQ(window.getCanvas()->getZoom(), 1.5f);
    EXPECT_EQ(window.getTitle(), QStringLiteral("b.zdq")) << "the title is taken again";

    // Width 500 - 17 = 483 over 816 + 72 = 888 replaces the 1.5 set above, so a caller can't
    // expect its zoom to survive a page size change.
    window.setPageSize(QSize(816, 1056));
    EXPECT_EQ(window.getPageSize(), QSize(816, 1056));
    EXPECT_NEAR(window.getZoom(), 483.0 / 888.0, 1e-6) << "ends in fit width";
}

} // namespace
