/*
 * Checks which transform handle lies under a point near an element's box, seen from three sides:
 * the kind of monitor that FreeTransformMonitor::createMonitor returns for a press, the cursor
 * that cursorFor reports, and the raw answers of TransformHandles. createMonitor takes an element
 * and cursorFor a rectangle, and both are tested with the same 100 x 100 box, so their points can
 * be compared. The last test covers the cursor images themselves, which are shared between calls.
 */
#include "action/FreeTransformMonitor.h"
#include "action/RotateTransformMonitor.h"
#include "action/ScaleTransformMonitor.h"
#include "action/ShearTransformMonitor.h"
#include "action/ToolCursors.h"
#include "action/TransformHandles.h"
#include "action/TranslateTransformMonitor.h"
#include "gui/ApplicationOwner.h"

#include "HandleTestSupport.h"

#include <QPixmap>

#include <gtest/gtest.h>

namespace {

const QRect box(0, 0, 100, 100);

TEST(HandleGeometry, APressPicksTheOperationOfTheHandleUnderIt)
{
    const std::shared_ptr<BareShape> element = makeBareBox(0, 0, 100, 100);
    // The points below are only right if the element's hit bounds equal the box, so this is
    // checked first.
    ASSERT_EQ(element->getHitBounds(), box);

    EXPECT_TRUE(std::dynamic_pointer_cast<RotateTransformMonitor>(
        FreeTransformMonitor::createMonitor(-8, -8, element)));

    // The left edge away from its middle is a strip, and dragging it slants the element
    // vertically.
    const auto shear =
        std::dynamic_pointer_cast<ShearTransformMonitor>(FreeTransformMonitor::createMonitor(-2, 20, element));
    ASSERT_TRUE(shear);
    EXPECT_EQ(shear->getMode(), ShearTransformMonitor::VERTICAL);

    const auto leftBar =
        std::dynamic_pointer_cast<ScaleTransformMonitor>(FreeTransformMonitor::createMonitor(2, 50, element));
    ASSERT_TRUE(leftBar);
    EXPECT_EQ(leftBar->getMode(), ScaleTransformMonitor::HORIZONTAL);
    // The anchor is the point that stays fixed, here the middle of the opposite side. The x sign
    // of -1 makes a pull to the left count as growth.
    EXPECT_EQ(QPoint(leftBar->getAnchorX(), leftBar->getAnchorY()), QPoint(100, 50));
    EXPECT_EQ(leftBar->getXSign(), -1);
    EXPECT_EQ(leftBar->getYSign(), 1);

    // A corner figure is 6 x 6 around the corner, so (97, 97) is the first pixel of the one at
    // (100, 100).
    const auto corner =
        std::dynamic_pointer_cast<ScaleTransformMonitor>(FreeTransformMonitor::createMonitor(97, 97, element));
    ASSERT_TRUE(corner);
    EXPECT_EQ(corner->getMode(), ScaleTransformMonitor::BOTH);
    EXPECT_EQ(QPoint(corner->getAnchorX(), corner->getAnchorY()), QPoint(0, 0));

    const std::shared_ptr<FreeTransformMonitor> move = FreeTransformMonitor::createMonitor(50, 50, element);
    EXPECT_TRUE(std::dynamic_pointer_cast<TranslateTransformMonitor>(move));
    EXPECT_EQ(move->getName(), QStringLiteral("Translate"));

    // A press beyond the handles and a press without an element both give a null monitor, which
    // callers must expect.
    EXPECT_FALSE(FreeTransformMonitor::createMonitor(200, 200, element));
    EXPECT_FALSE(FreeTransformMonitor::createMonitor(50, 50, nullptr));
}

struct CursorCase
{
    QPoint at;
    ToolCursor cursor;
};

TEST(HandleGeometry, TheCursorTellsTheHandleUnderThePointer)
{
    // Many points sit on the borders of the figures. A figure on the right edge covers x 97 to
    // 102, so 97 hits and 96 and 103 miss. The rotate figure beside it still holds 108 but not
    // 109, and the one in the centre starts at 46.
    const CursorCase cases[] = {
        {{0, 0}, ToolCursor::SizeFDiag},        {{100, 0}, ToolCursor::SizeBDiag},
        {{0, 100}, ToolCursor::SizeBDiag},      {{100, 100}, ToolCursor::SizeFDiag},
        {{50, 0}, ToolCursor::SizeVer},         {{50, 100}, ToolCursor::SizeVer},
        {{0, 50}, ToolCursor::SizeHor},         {{100, 50}, ToolCursor::SizeHor},
        {{20, 0}, ToolCursor::HorizontalSkew},  {{20, 99}, ToolCursor::HorizontalSkew},
        {{0, 20}, ToolCursor::VerticalSkew},    {{99, 20}, ToolCursor::VerticalSkew},
        {{-8, -8}, ToolCursor::NwRotate},       {{103, -6}, ToolCursor::NeRotate},
        {{-4, 104}, ToolCursor::SwRotate},      {{108, 108}, ToolCursor::SeRotate},
        {{52, 52}, ToolCursor::SizeAll},        {{46, 54}, ToolCursor::SizeAll},
        {{45, 50}, ToolCursor::Arrow},          {{300, 300}, ToolCursor::Arrow},
        // The right and bottom edges of a figure are outside it.
        {{103, 50}, ToolCursor::Arrow},         {{50, 103}, ToolCursor::Arrow},
        {{109, -6}, ToolCursor::Arrow},
        {{97, 20}, ToolCursor::VerticalSkew},   {{96, 20}, ToolCursor::Arrow},
    };
    for (const CursorCase &c : cases)
        EXPECT_EQ(FreeTransformMonitor::cursorFor(box, c.at.x(), c.at.y()), c.cursor) << c.at.x() << ", " << c.at.y();
}

TEST(HandleGeometry, SmallElementsHaveNoSkewHandlesAndTinyOnesAFourPixelBox)
{
    const QRect small(0, 0, 10, 10);
    // The scan covers the box and at least 12 pixels around it on each side, so a strip could not
    // go unnoticed just outside.
    for (int y = -12; y < 24; ++y) {
        for (int x = -12; x < 24; ++x)
            EXPECT_FALSE(TransformHandles::isStrip(TransformHandles::handleAt(small, x, y))) << x << ", " << y;
    }

    const std::shared_ptr<BareShape> dot = makeBareBox(10, 10, 0, 0);
    // A box without size is widened to 4 x 4 around its point: 10 - 2 = 8 on both axes.
    ASSERT_EQ(dot->getHitBounds(), QRect(8, 8, 4, 4));
    // The corner is at (8, 8), and a 6 x 6 figure around it starts at 8 - 3 = 5. The press at (5,
    // 5) below therefore hits its first pixel.
    EXPECT_EQ(TransformHandles::figure(TransformHandle::NorthWest, dot->getHitBounds()), QRect(5, 5, 6, 6));
    EXPECT_TRUE(std::dynamic_pointer_cast<ScaleTransformMonitor>(FreeTransformMonitor::createMonitor(5, 5, dot)));
}

TEST(HandleGeometry, TheOwnCursorsAreImagesWithTheHotSpotInTheMiddle)
{
    // Declared first, so it outlives the cursors and pixmaps made below.
    ApplicationOwner owner;
    for (const ToolCursor kind : {ToolCursor::NwRotate, ToolCursor::NeRotate, ToolCursor::SwRotate,
                                  ToolCursor::SeRotate, ToolCursor::HorizontalSkew, ToolCursor::VerticalSkew}) {
        const QCursor cursor = ToolCursors::cursor(kind);
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
        EXPECT_EQ(cursor.hotSpot(), QPoint(16, 16));
        EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32));
        // Made once: every call hands out the same image.
        EXPECT_EQ(cursor.pixmap().cacheKey(), ToolCursors::cursor(kind).pixmap().cacheKey());
    }
    // Guards against two kinds of cursor sharing one picture, which the size and hot spot checks
    // would not notice.
    EXPECT_NE(ToolCursors::cursor(ToolCursor::NeRotate).pixmap().toImage(),
              ToolCursors::cursor(ToolCursor::SeRotate).pixmap().toImage());
    // The remaining kinds map to Qt's standard shapes and need no image.
    EXPECT_EQ(ToolCursors::cursor(ToolCursor::SizeFDiag).shape(), Qt::SizeFDiagCursor);
    EXPECT_EQ(ToolCursors::cursor(ToolCursor::Arrow).shape(), Qt::ArrowCursor);
}

} // namespace
