/*
 * Holds the rotate, scale and skew tools to the same rules for gestures that must leave no trace:
 * a click, a right press and a reset in the middle of a drag. The constructor selects the tool by
 * key, adds two objects and notes the page order, and untouched() later compares the page with
 * that state. Two of the tests run in normal mode first and then with the tracer on.
 */
#include "TransformToolFixture.h"

#include "action/OrderPopupMenu.h"
#include "xcomponent/XCompound.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ToolCase {
    const char *name;
    const char *key;
};

// What the rotate, scale and skew tools share, each on the rectangle
// (0, 0, 100, 60) at translate(100, 100).
class RotateScaleSkewTest : public TransformToolTest, public ::testing::WithParamInterface<ToolCase>
{
protected:
    RotateScaleSkewTest()
    {
        useTool(QString::fromLatin1(GetParam().key));
        other = addRect(300, 10, 20, 20);
        shape = addRect(100, 100, 100, 60);
        order = page->getElements();
    }

    // Element order, the target's transform and an empty undo list are checked together, since a
    // gesture may be reverted on the page and still leave an entry behind.
    bool untouched() const
    {
        return page->getElements() == order && shape->getTransform() == QTransform::fromTranslate(100, 100)
            && undoManager.getUndoList().isEmpty();
    }

    std::shared_ptr<XShape> other;
    std::shared_ptr<XShape> shape;
    XComponentList order;
};

} // namespace

TEST_P(RotateScaleSkewTest, AClickChangesAndRecordsNothing)
{
    for (const bool tracer : {false, true}) {
        if (tracer)
            enableTracer(20.0, false);
        // A detour of 10 pixels: after the first pass the pointer already rests on (150, 130), and
        // the tool ignores hovers that move by 3 pixels or less.
        hover({160, 140});
        hover({150, 130});
        press({150, 130});
        EXPECT_TRUE(tool->isPressed());
        release({150, 130});
        EXPECT_TRUE(untouched()) << (tracer ? "repeat mode" : "normal mode");
        EXPECT_TRUE(overlayEmpty());
        EXPECT_FALSE(tool->isPressed());
    }
    // A drag that comes back to the press point is a click too.
    hover({160, 140});
    hover({150, 130});
    press({150, 130});
    // The loop has left the tracer on and nothing here turns it off, so this drag runs in repeat
    // mode.
    dragTo({190, 170});
    release({150, 130});
    EXPECT_TRUE(untouched());
}

TEST_P(RotateScaleSkewTest, ARightPressOpensTheObjectMenuAndTransformsNothing)
{
    hover({150, 130});
    press({150, 130}, Qt::RightButton);
    OrderPopupMenu *menu = tool->getContextMenu();
    ASSERT_TRUE(menu && menu->isVisible());
    EXPECT_EQ(menu->getObject(), shape);
    EXPECT_FALSE(tool->isPressed());
    // A drag with the menu open does nothing either.
    dragTo({190, 170});
    EXPECT_TRUE(untouched());
    menu->close();
    EXPECT_TRUE(overlayEmpty());
}

TEST_P(RotateScaleSkewTest, AResetMidDragLeavesNoMarkOrPreviewAndTakesTheGestureBack)
{
    for (const bool tracer : {false, true}) {
        if (tracer)
            enableTracer(20.0, false);
        hover({160, 140});
        hover({150, 130});
        press({150, 130});
        dragTo({170, 150});
        dragTo({200, 160});
        // At least the marker and a preview are on the overlay, so the reset has something to
        // remove.
        ASSERT_GE(canvas.getXorShapes().size(), 2);
        tool->resetAction();
        EXPECT_TRUE(overlayEmpty());
        EXPECT_EQ(canvas.cursor().shape(), Qt::ArrowCursor);
        EXPECT_TRUE(untouched()) << (tracer ? "repeat mode" : "normal mode");
        // A release after the reset records nothing.
        release({200, 160});
        EXPECT_TRUE(untouched());
    }
}

INSTANTIATE_TEST_SUITE_P(Tools, RotateScaleSkewTest,
                         ::testing::Values(ToolCase{"Rotate", "RotateTool"}, ToolCase{"Scale", "ScaleTool"},
                                           ToolCase{"Skew", "SkewTool"}),
                         [](const auto &info) { return std::string(info.param.name); });
