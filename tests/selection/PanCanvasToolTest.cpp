/*
 * Drags the canvas with the pan tool and reads the view offset, the cursor and, in a real document
 * window, the rulers. The offset follows each drag at once and is kept on release, while a right
 * press opens the object menu and leaves the view alone. The rulers are checked after the drag has
 * ended.
 */
#include "MouseDrag.h"
#include "SelectionToolFixture.h"
#include "ShownDocumentWindow.h"

#include "action/OrderPopupMenu.h"
#include "action/PanCanvasTool.h"
#include "gui/CanvasInternalFrame.h"
#include "gui/HorizontalRuler.h"
#include "gui/VerticalRuler.h"

#include <gtest/gtest.h>

namespace {

class PanCanvasToolTest : public SelectionToolTest
{
protected:
    PanCanvasToolTest()
    {
        a = addRect(100, 100, 50, 50);
        pan = useTool<PanCanvasTool>();
    }

    QPoint offset() const { return QPoint(canvas.getOffsetX(), canvas.getOffsetY()); }

    PanCanvasTool *pan = nullptr;
};

} // namespace

TEST_F(PanCanvasToolTest, TheViewFollowsALeftDrag)
{
    ASSERT_EQ(offset(), QPoint());
    press({100, 100});
    EXPECT_EQ(canvas.cursor().shape(), Qt::OpenHandCursor);
    dragTo({130, 120});
    EXPECT_EQ(offset(), QPoint(30, 20));
    dragTo({150, 150});
    // The offset is the whole way from the press: 150 - 100 = 50 in both directions.
    EXPECT_EQ(offset(), QPoint(50, 50));
    release({150, 150});
    EXPECT_EQ(offset(), QPoint(50, 50));
    EXPECT_EQ(canvas.cursor().shape(), Qt::OpenHandCursor);
    pan->resetAction();
    EXPECT_EQ(canvas.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(PanCanvasToolTest, TheViewFollowsAtAnyZoom)
{
    canvas.setZoom(2.0f);
    press({100, 100});
    dragTo({140, 160});
    // 40 and 60 pixels are 20 and 30 page units.
    EXPECT_EQ(offset(), QPoint(20, 30));
    release({140, 160});
}

TEST_F(PanCanvasToolTest, ARightPressOpensTheMenuAndDoesNotPan)
{
    press({120, 120}, Qt::RightButton);
    OrderPopupMenu *menu = openObjectMenu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->getObject(), a);
    release({120, 120}, Qt::RightButton);
    menu->close();
    EXPECT_EQ(offset(), QPoint());
    EXPECT_EQ(canvas.cursor().shape(), Qt::ArrowCursor);
}

TEST(PanCanvasToolWindow, TheRulersFollowThePanWhenTheDragEnds)
{
    // Declared first, so it is destroyed after the window.
    ApplicationOwner owner;
    ShownDocumentWindow window;
    CanvasInternalFrame *frame = window.frame();
    CanvasPanel *canvas = frame->getCanvas();
    const auto pan = std::make_shared<PanCanvasTool>();
    frame->activate(pan.get());
    const QPoint before(canvas->getOffsetX(), canvas->getOffsetY());

    mouseDrag(canvas, QPoint(100, 100), QPoint(160, 130));
    const QPoint after(canvas->getOffsetX(), canvas->getOffsetY());
    // Without a real move the ruler checks below could pass on unchanged offsets.
    ASSERT_NE(after, before);
    EXPECT_EQ(frame->getHorizontalRuler()->getXOffset(), float(after.x()));
    EXPECT_EQ(frame->getVerticalRuler()->getYOffset(), float(after.y()));
    // The frame was given a raw pointer, and pan is destroyed before the window, so the tool is
    // taken off first.
    frame->activate(nullptr);
}
