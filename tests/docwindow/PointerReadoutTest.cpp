// The pointer read-out: the cursor marks on the rulers, the coordinates on
// the message bar and the dragged bands.
#include "DocWindowTestSupport.h"

#include "gui/CanvasMouseMotionListener.h"
#include "gui/HorizontalRuler.h"
#include "gui/LayerBrowser.h"
#include "gui/ThumbnailDisplayer.h"
#include "gui/VerticalRuler.h"
#include "util/UnitFormatter.h"

#include <QLabel>
#include <QTest>

namespace {

// The coordinate label is registered before the frame is activated, so the read-out has somewhere
// to go from the first move. The unit, the label and the thumbnail strip's presentation outlive
// the window, so each is reset after the test.
class PointerReadoutTest : public DocWindowTest
{
protected:
    void SetUp() override
    {
        openWindow();
        LayerBrowser::setCoordinateLabel(&coordinates);
        frame->activate();
    }
    void TearDown() override
    {
        UnitFormatter::getInstance().setUnit(0);
        LayerBrowser::setCoordinateLabel(nullptr);
        ThumbnailDisplayer::getInstance()->setPresentation(nullptr);
    }
    Ruler *horizontal() { return frame->getHorizontalRuler(); }
    // A move with no button held, sent to the canvas itself: QTest moves the
    // system cursor for those, and the window under it need not be this one.
    void hover(const QPoint &at) { sendMouse(&canvas(), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
    Ruler *vertical() { return frame->getVerticalRuler(); }

    QLabel coordinates;
};

TEST_F(PointerReadoutTest, MoveShowsThePositionInTheUnitAndMarksBothRulers)
{
    EXPECT_EQ(ThumbnailDisplayer::getInstance()->getPresentation(), frame->getPresentation())
        << "the thumbnail strip shows the active window's presentation";
    // One listener object sits in both of the canvas's lists, since presses and releases are
    // registered apart from moves.
    EXPECT_TRUE(canvas().hasCanvasMouseListener(frame->getPointerListener().get()));
    EXPECT_TRUE(canvas().hasCanvasMouseMotionListener(frame->getPointerListener().get()));

    hover(QPoint(51, 20));
    EXPECT_EQ(coordinates.text(), QStringLiteral("51 : 20"));
    EXPECT_EQ(horizontal()->getCursorMark(), 51);
    EXPECT_EQ(vertical()->getCursorMark(), 20);

    UnitFormatter::getInstance().setUnit(1);
    // The pointer steps away and comes back, so the last move is a real change of position, now
    // read in inches: 51 / 96 = 0.531 and 20 / 96 = 0.208.
    hover(QPoint(52, 21));
    hover(QPoint(51, 20));
    EXPECT_EQ(coordinates.text(), QStringLiteral("0.531 : 0.208"));
}

TEST_F(PointerReadoutTest, MarksFollowZoomAndOffset)
{
    canvas().setZoom(2.0f);
    canvas().setViewOffset(10, 5);
    // Pixel (121, 51) is page (50.5, 20.5), shown as (51, 21).
    hover(QPoint(121, 51));
    EXPECT_EQ(coordinates.text(), QStringLiteral("51 : 21"));
    // The marks are placed from the rounded page position, not from the raw pixel: 2 x (51 + 10) =
    // 122 for pixel 121, and 2 x (21 + 5) = 52 for pixel 51.
    EXPECT_EQ(horizontal()->getCursorMark(), 2 * (51 + 10));
    EXPECT_EQ(vertical()->getCursorMark(), 2 * (21 + 5));
}

TEST_F(PointerReadoutTest, DragBandsFromThePressToThePointer)
{
    QTest::mousePress(&canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 50));
    QTest::mouseMove(&canvas(), QPoint(25, 50));
    QTest::mouseMove(&canvas(), QPoint(40, 50));
    // The band runs from the press at 10 to the pointer at 40, so it is 30 wide. The 15 wide band
    // of the move to 25 must have been taken out, or the list would hold more than one rectangle.
    EXPECT_EQ(horizontal()->getXorRects(), (QList<QRect>{QRect(10, 8, 30, 8)})) << "the previous band is gone";
    EXPECT_TRUE(vertical()->getXorRects().isEmpty()) << "no extent along y";
    EXPECT_EQ(coordinates.text(), QStringLiteral("40 : 50"));

    QTest::mouseMove(&canvas(), QPoint(4, 56));
    // The pointer at 4 is left of the press at 10, so the rectangle starts at the smaller value
    // and is 6 wide, never negative. The y axis now has an extent too, from 50 to 56, which brings
    // up the vertical band.
    EXPECT_EQ(horizontal()->getXorRects(), (QList<QRect>{QRect(4, 8, 6, 8)})) << "further left when dragging left";
    EXPECT_EQ(vertical()->getXorRects(), (QList<QRect>{QRect(8, 50, 8, 6)}));

    QTest::mouseRelease(&canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 56));
    // The bands last only as long as the drag; the release empties both rulers.
    EXPECT_TRUE(horizontal()->getXorRects().isEmpty());
    EXPECT_TRUE(vertical()->getXorRects().isEmpty());
}

TEST_F(PointerReadoutTest, BandsAtZoomAndOffset)
{
    canvas().setZoom(2.0f);
    canvas().setViewOffset(5, 0);
    // Page x 10 at pixel (10 + 5) x 2 = 30; page x 40 at 90.
    QTest::mousePress(&canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    QTest::mouseMove(&canvas(), QPoint(90, 30));
    // Bands are kept in ruler pixels: 30 page units at zoom 2 are 60 wide.
    EXPECT_EQ(horizontal()->getXorRects(), (QList<QRect>{QRect(30, 8, 60, 8)}));
    QTest::mouseRelease(&canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(90, 30));
}

TEST_F(PointerReadoutTest, BandsAndMarkArePaintedExclusiveOr)
{
    const QImage before = horizontal()->grab().toImage();
    horizontal()->xorFillRect(QRect(10, 8, 30, 8));
    horizontal()->showCursorMark(100, 0);
    const QImage marked = horizontal()->grab().toImage();
    // Pixel (20, 10) lies inside the band, which covers y 8 to 15, and (20, 4) lies above it and
    // must not change. The mark is a single pixel wide, so 100 is coloured and 101 is not.
    EXPECT_NE(marked.pixelColor(20, 10), before.pixelColor(20, 10));
    EXPECT_EQ(marked.pixelColor(20, 4), before.pixelColor(20, 4));
    EXPECT_EQ(marked.pixelColor(100, 3), QColor(255, 103, 103)) << "the cursor mark in the guide colour";
    EXPECT_EQ(marked.pixelColor(101, 3), before.pixelColor(101, 3));

    // Filling the same rectangle a second time cancels the first fill. With the mark cleared as
    // well, the whole image must match the one taken at the start.
    horizontal()->xorFillRect(QRect(10, 8, 30, 8));
    horizontal()->clearCursorMark();
    EXPECT_EQ(horizontal()->grab().toImage(), before);
}

TEST_F(PointerReadoutTest, RemovedAndClearedListenersReadNothing)
{
    // The listener is already in place, so a repeated install must not add it again; a second
    // entry would handle each event twice.
    frame->installPointerListener();
    EXPECT_EQ(canvas().countCanvasMouseListeners(), 1) << "installed once";
    frame->removePointerListener();
    hover(QPoint(51, 20));
    EXPECT_EQ(coordinates.text(), QString());
    // -1 means that the ruler has no cursor mark.
    EXPECT_EQ(horizontal()->getCursorMark(), -1);

    frame->installPointerListener();
    auto tool = std::make_shared<RecordingListener>();
    listen(tool);
    // Clearing empties both lists, whoever added the listeners, whereas removePointerListener() is
    // about the frame's own one.
    frame->clearCanvasListeners();
    EXPECT_EQ(canvas().countCanvasMouseListeners(), 0);
    EXPECT_EQ(canvas().countCanvasMouseMotionListeners(), 0);
}

} // namespace
