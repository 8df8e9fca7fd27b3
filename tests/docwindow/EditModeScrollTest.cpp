/*
 * Drives the rectangle tool through a real document window to check that scrolling caused by a
 * drag also reaches the rulers. The first gesture draws a rectangle that stays in edit mode, and
 * the second drags it by its centre towards the canvas's right edge, where the view has to scroll.
 * The order matters, because the second press must land on the element left by the first.
 */
#include "DocWindowTestSupport.h"

#include "action/ActionDrawRect.h"
#include "action/ActionRegistry.h"
#include "xcomponent/XShape.h"

#include <QPointF>

namespace {

// A rectangle drawn near the right edge of a document window's canvas and
// kept in edit mode, then moved by its centre into the edge band.
class EditModeScroll : public DocWindowTest
{
protected:
    // The flag is static, so it is set before the tool is used.
    EditModeScroll() { DrawAction::autoEditMode = true; }
    ~EditModeScroll() override
    {
        // Runs before the base destructor takes the window down, so the tool lets go while its
        // canvas still exists. The pointer is null if the test ended before fetching the tool.
        if (tool)
            tool->deactivate();
    }

    void press(const QPointF &at)
    {
        sendMouse(&canvas(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    }
    void dragTo(const QPointF &at) { sendMouse(&canvas(), QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }
    void release(const QPointF &at)
    {
        sendMouse(&canvas(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }

    std::shared_ptr<ActionDrawRect> tool;
};

TEST_F(EditModeScroll, AMoveThatScrollsTheViewLaysTheWindowOutAgain)
{
    CanvasInternalFrame &window = openWindow();
    tool = std::dynamic_pointer_cast<ActionDrawRect>(
        ActionRegistry::getTool(ActionDrawRect::key())->shared_from_this());
    window.activate(tool.get());
    CanvasPanel &view = canvas();
    const double right = view.width();
    press({right - 150, 100});
    dragTo({right - 120, 120});
    dragTo({right - 100, 140});
    release({right - 100, 140});
    ASSERT_EQ(view.getPage()->getElements().size(), 1);
    ASSERT_TRUE(tool->isEditMode());

    const QRect bounds = tool->getElement()->getHitBounds();
    // Hit bounds are in page coordinates, while mouse events need canvas coordinates, so the
    // centre goes through the view transform.
    const QPointF centre = view.viewTransform().map(QPointF(bounds.center()));
    const int offsetBefore = view.getOffsetX();
    press(centre);
    dragTo({right - 60, centre.y()});
    dragTo({right - 10, centre.y()});
    release({right - 10, centre.y()});

    // Scrolling towards the right edge moves the page left, so the X offset falls.
    EXPECT_LT(view.getOffsetX(), offsetBefore);
    EXPECT_EQ(window.getHorizontalRuler()->getXOffset(), float(view.getOffsetX()));
    EXPECT_EQ(window.getVerticalRuler()->getYOffset(), float(view.getOffsetY()));
}

} // namespace
