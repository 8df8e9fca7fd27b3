/*
 * Drags, clicks and hovers over a rectangle held in edit mode, then checks its transform, the undo
 * list, the frame and the cursor. The derived fixture draws the rectangle with the same mouse
 * helpers the tests use, so its tests start with one shape and one undo record. Handle positions
 * are computed from the shape's hit bounds, not from the drawn points. The last test uses the base
 * fixture and draws nearer the right edge, to bring scrolling into play.
 */
#include "RectangleToolFixture.h"

#include "CanvasPaintRecorder.h"
#include "action/ToolCursors.h"
#include "filter/FilterDefinition.h"
#include "filter/GaussianBlurParam.h"
#include "gui/CanvasOverlay.h"

#include <QCursor>
#include <QRegion>
#include <QPixmap>
#include <QTransform>

#include <gtest/gtest.h>

namespace {

// A rectangle drawn from (100, 100) to (200, 160) and kept in edit mode.
class RectangleEditMode : public RectangleToolTest
{
protected:
    RectangleEditMode()
    {
        // The base constructor has just switched auto-edit off, so it must be on again before the
        // draw is released.
        DrawAction::autoEditMode = true;
        drawRect({100, 100}, {200, 160});
        shape = onlyShape();
        // A failed draw gives null bounds instead of a crash here, which is why the tests assert
        // the shape first.
        bounds = shape ? shape->getHitBounds() : QRect();
    }

    // Adds half the size instead of calling QRect::center(), which works from the inclusive right
    // and bottom edges: for x 0 and width 100 that gives 49, this gives 50.
    QPoint centre() const { return QPoint(bounds.x() + bounds.width() / 2, bounds.y() + bounds.height() / 2); }
    // Equal cache keys mean the same pixmap contents, so this tells apart cursors that all report
    // BitmapCursor.
    qint64 cursorImage() const { return canvas.cursor().pixmap().cacheKey(); }

    std::shared_ptr<XShape> shape;
    QRect bounds;
};

TEST_F(RectangleEditMode, DraggingTheSouthEastCornerDoublesTheWidthAsOneRecord)
{
    ASSERT_TRUE(shape);
    ASSERT_TRUE(tool->isEditMode());
    EXPECT_EQ(canvas.getXorRects(), QList<QRect>{bounds});

    // QRect::bottomRight() would be one pixel short of this corner in both directions.
    const QPoint corner = bounds.topLeft() + QPoint(bounds.width(), bounds.height());
    press(corner);
    dragTo(corner + QPoint(30, 0));
    dragTo(corner + QPoint(70, 0));
    dragTo(corner + QPoint(bounds.width() + 1, 0));
    release(corner + QPoint(bounds.width() + 1, 0));

    const QTransform &t = shape->getTransform();
    EXPECT_EQ(t.m11(), 2.0);
    EXPECT_EQ(t.m22(), 1.0);
    EXPECT_EQ(t.m12(), 0.0);
    EXPECT_EQ(t.m21(), 0.0);
    // Doubling about the left edge b maps x to 2x - b, so the drawn origin at 100 lands on 200 -
    // b. The height is not scaled, so dy stays 100.
    EXPECT_EQ(t.dx(), 200.0 - bounds.x());
    EXPECT_EQ(t.dy(), 100.0);
    // Three drag steps add a single record: the 2 counts the creation and this resize.
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Resize (2)"));
    EXPECT_EQ(canvas.getXorRects(), QList<QRect>{shape->getHitBounds()});
    EXPECT_EQ(overlayItems(), 0);
    EXPECT_TRUE(tool->isEditMode());

    undoManager.undo();
    EXPECT_EQ(shape->getTransform(), QTransform::fromTranslate(100, 100));
}

// The steps are offsets from the press point, not increments: after (12, 5) and (30, 20) the shape
// has moved by (30, 20), not (42, 25).
TEST_F(RectangleEditMode, DraggingTheCentreMovesTheShapeByThePointer)
{
    ASSERT_TRUE(shape);
    press(centre());
    dragTo(centre() + QPoint(12, 5));
    dragTo(centre() + QPoint(30, 20));
    release(centre() + QPoint(30, 20));

    EXPECT_EQ(shape->getHitBounds(), bounds.translated(30, 20));
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Translate (2)"));
    EXPECT_EQ(messageLine.text(), QStringLiteral("object translated by delta x: 30 pixel, delta y: 20 pixel"));
    EXPECT_EQ(canvas.getXorRects(), QList<QRect>{bounds.translated(30, 20)});
}

TEST_F(RectangleEditMode, AClickOnAHandleEndsTheEditAndRecordsNothing)
{
    ASSERT_TRUE(shape);
    press(centre());
    release(centre());
    EXPECT_FALSE(tool->isEditMode());
    EXPECT_TRUE(canvas.getXorRects().isEmpty());
    // The one record left is the creation of the rectangle.
    EXPECT_EQ(undoManager.getUndoList().size(), 1);
    EXPECT_EQ(shape->getTransform(), QTransform::fromTranslate(100, 100));
}

TEST_F(RectangleEditMode, AGestureThatEndsUnrecordedLeavesTheShapeExactlyAsItWas)
{
    ASSERT_TRUE(shape);
    // From the outer north-east square: turning there and back leaves
    // rounding in the transform unless the start is put back.
    const QPoint outer = bounds.topLeft() + QPoint(bounds.width() + 4, -6);
    press(outer);
    dragTo(outer + QPoint(-13, 37));
    dragTo(outer + QPoint(7, 50));
    dragTo(outer);
    release(outer);
    // QTransform's == compares the elements exactly, so even a tiny rounding residue from the
    // rotation would fail here.
    EXPECT_EQ(shape->getTransform(), QTransform::fromTranslate(100, 100));
    EXPECT_EQ(undoManager.getUndoList().size(), 1);
    EXPECT_FALSE(tool->isEditMode());

    // A resize cut short by another tool taking over.
    drawRect({250, 150}, {300, 200});
    // The first edit has ended, so the draw above added a second shape, and auto-edit put that one
    // into edit mode.
    const XComponentPtr second = page->getElements().last();
    const QRect secondBounds = second->getHitBounds();
    press(secondBounds.topLeft() + QPoint(secondBounds.width(), secondBounds.height()));
    dragTo({350, 260});
    // Proves that the resize had taken hold, otherwise the restored transform below would show
    // nothing.
    EXPECT_NE(second->getTransform(), QTransform::fromTranslate(250, 150));
    tool->deactivate();
    EXPECT_EQ(second->getTransform(), QTransform::fromTranslate(250, 150));
    // Two creations, and no record for the interrupted resize.
    EXPECT_EQ(undoManager.getUndoList().size(), 2);
}

TEST_F(RectangleEditMode, EachDragStepRepaintsTheShapeWhereItWasAndWhereItIs)
{
    ASSERT_TRUE(shape);
    // A blur reaches beyond the frame around the hit bounds.
    auto blur = std::make_shared<FilterDefinition>();
    blur->setPrimitives({std::make_shared<GaussianBlurParam>(2.0)});
    shape->setFilter(blur);
    CanvasPaintRecorder painted(canvas);
    const QRect before = shape->getRepaintBounds();
    // The test only has force if the blur's repaint area sticks out of a frame 8 pixels wider than
    // the hit bounds.
    ASSERT_FALSE(QRect(bounds).adjusted(-8, -8, 8, 8).contains(before));
    press(centre());
    dragTo(centre() + QPoint(60, 40));
    const QRegion region = painted.flush();

    // At zoom 1 without an offset view and page agree.
    // (QRegion::contains takes any overlap.)
    EXPECT_TRUE((QRegion(before) - region).isEmpty());
    // Subtracting the painted region must leave nothing, which demands full cover of the new place
    // as well as the old.
    EXPECT_TRUE((QRegion(shape->getRepaintBounds()) - region).isEmpty());
    // Two points far from the shape rule out a repaint of the whole canvas.
    EXPECT_FALSE(region.contains(QPoint(20, 280)));
    EXPECT_FALSE(region.contains(QPoint(380, 20)));
    release(centre() + QPoint(60, 40));
}

TEST_F(RectangleEditMode, TheCursorTellsTheHandleUntilTheEditEnds)
{
    ASSERT_TRUE(shape);
    hover(bounds.topLeft() + QPoint(bounds.width(), bounds.height()));
    EXPECT_EQ(canvas.cursor().shape(), Qt::SizeFDiagCursor);

    hover(bounds.topLeft() + QPoint(bounds.width() + 4, -6));
    EXPECT_EQ(canvas.cursor().shape(), Qt::BitmapCursor);
    // The shape is BitmapCursor for both rotate handles, so only the image shows which one is set.
    EXPECT_EQ(cursorImage(), ToolCursors::cursor(ToolCursor::NeRotate).pixmap().cacheKey());
    // From one image cursor to another.
    hover(bounds.topLeft() + QPoint(bounds.width() + 4, bounds.height() + 4));
    EXPECT_EQ(canvas.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursorImage(), ToolCursors::cursor(ToolCursor::SeRotate).pixmap().cacheKey());

    hover(centre());
    EXPECT_EQ(canvas.cursor().shape(), Qt::SizeAllCursor);

    // A right press away from the shape ends the edit, after which the old centre no longer
    // changes the cursor.
    press({300, 250}, Qt::RightButton);
    release({300, 250}, Qt::RightButton);
    EXPECT_EQ(canvas.cursor().shape(), Qt::ArrowCursor);
    hover(centre());
    EXPECT_EQ(canvas.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(RectangleToolTest, ACentreDragIntoTheRightBandScrollsAndMovesWithThePointer)
{
    DrawAction::autoEditMode = true;
    drawRect({250, 100}, {300, 140});
    const std::shared_ptr<XShape> shape = onlyShape();
    ASSERT_TRUE(shape);
    const QRect bounds = shape->getHitBounds();
    const QPoint start(bounds.x() + bounds.width() / 2, bounds.y() + bounds.height() / 2);

    press(start);
    dragTo({330, start.y()});
    dragTo({370, start.y()});
    EXPECT_EQ(canvas.getOffsetX(), 0);
    dragTo({390, start.y()});
    // The view offset is subtracted to get page points: view 390 with offset -14 is page 404.
    EXPECT_EQ(canvas.getOffsetX(), -14);
    EXPECT_EQ(canvas.getOffsetY(), 0);
    // Standing still at the same view point is a move on the page.
    dragTo({390, start.y()});
    EXPECT_EQ(canvas.getOffsetX(), -14);
    release({390, start.y()});

    // The pointer went from start to view 390, page 404.
    EXPECT_EQ(shape->getHitBounds(), bounds.translated(404 - start.x(), 0));
    EXPECT_EQ(canvas.getXorRects(), QList<QRect>{shape->getHitBounds()});
    EXPECT_EQ(overlayItems(), 0);
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Translate (2)"));
}

} // namespace
