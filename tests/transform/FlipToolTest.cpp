/*
 * Runs two flip tools, chosen by key through the test parameter, through the same gestures on a
 * rectangle at page (100, 100) to (200, 160). Hovering picks the target, and a left press alone
 * mirrors it, records one undo entry and drops the target again, so the drags and release that
 * follow must find nothing left to do. Other cases cover a repeated flip, presses that must not
 * flip, the cursor and the filter rendering.
 */
#include "TransformToolFixture.h"

#include "action/ActionFlipHorizontal.h"
#include "action/ActionFlipVertical.h"
#include "action/OrderPopupMenu.h"
#include "action/ToolCursors.h"
#include "filter/FilterDefinition.h"
#include "filter/GaussianBlurParam.h"

#include <QPixmap>
#include <QTransform>

#include <gtest/gtest.h>

namespace {

struct FlipCase {
    const char *name;
    const char *key;
    QPoint at;
    // Expected matrix after one flip. Mirroring about x=120 sends x to 240 - x, so the left edge
    // goes from 100 to 140 and the right edge from 200 to 40: local x now maps to 140 - x, with
    // low 40 and high 140. About y=110, y goes to 220 - y, giving 120 - y, low 60 and high 120.
    QTransform flipped;
    // The page range of the flipped axis afterwards.
    double low;
    double high;
    bool horizontal;
    const char *message;
    const char *undoName;
};

class FlipToolTest : public TransformToolTest, public ::testing::WithParamInterface<FlipCase>
{
protected:
    FlipToolTest() { useTool(QString::fromLatin1(GetParam().key)); }
};

} // namespace

TEST_P(FlipToolTest, APressMirrorsTheTargetAboutThePressPoint)
{
    const FlipCase &c = GetParam();
    auto shape = addRect(100, 100, 100, 60);
    hover(c.at);
    ASSERT_EQ(tool->getTarget(), shape);
    press(c.at);

    EXPECT_EQ(shape->getTransform(), c.flipped);
    const QRectF bounds = shape->getTransformedShape().getBounds2D();
    EXPECT_EQ(c.horizontal ? bounds.left() : bounds.top(), c.low);
    EXPECT_EQ(c.horizontal ? bounds.right() : bounds.bottom(), c.high);
    EXPECT_EQ(message(), QString::fromLatin1(c.message));
    EXPECT_EQ(undoManager.getUndoPresentationName(), QString::fromLatin1(c.undoName) + QStringLiteral(" (1)"));
    EXPECT_EQ(tool->getTarget(), nullptr);
    EXPECT_TRUE(overlayEmpty());

    // Drags and the release change nothing more.
    dragTo(c.at + QPoint(30, 20));
    release(c.at + QPoint(30, 20));
    EXPECT_EQ(shape->getTransform(), c.flipped);
    EXPECT_EQ(undoManager.getUndoList().size(), 1);

    undoManager.undo();
    EXPECT_EQ(shape->getTransform(), QTransform::fromTranslate(100, 100));
}

TEST_P(FlipToolTest, FlippingTwiceAtOnePointRestoresTheObjectExactly)
{
    const FlipCase &c = GetParam();
    auto shape = addRect(100, 100, 100, 60);
    hover(c.at);
    press(c.at);
    release(c.at);
    // The flip reset the tool: the same spot picks again only after the
    // pointer has been elsewhere.
    hover(c.at + QPoint(6, 0));
    hover(c.at);
    ASSERT_EQ(tool->getTarget(), shape);
    press(c.at);
    release(c.at);
    EXPECT_EQ(shape->getTransform(), QTransform::fromTranslate(100, 100));
    EXPECT_EQ(undoManager.getUndoList().size(), 2);
}

TEST_P(FlipToolTest, APressBesideTheObjectOrWithAnotherButtonFlipsNothing)
{
    const FlipCase &c = GetParam();
    auto shape = addRect(100, 100, 100, 60);
    // Emptied first so that the later check for an empty message speaks of the press beside the
    // object and not of earlier text.
    messageLine.clear();
    hover({300, 250});
    press({300, 250});
    release({300, 250});
    EXPECT_EQ(shape->getTransform(), QTransform::fromTranslate(100, 100));
    EXPECT_EQ(message(), QString());

    hover(c.at);
    press(c.at, Qt::RightButton);
    OrderPopupMenu *menu = tool->getContextMenu();
    ASSERT_TRUE(menu && menu->isVisible());
    EXPECT_EQ(menu->getObject(), shape);
    EXPECT_EQ(shape->getTransform(), QTransform::fromTranslate(100, 100));
    EXPECT_TRUE(undoManager.getUndoList().isEmpty());
    menu->close();
}

TEST_P(FlipToolTest, TheCursorIsTheToolsFlipCursorOverTheTarget)
{
    const FlipCase &c = GetParam();
    addRect(100, 100, 100, 60);
    hover({300, 250});
    EXPECT_EQ(canvas.cursor().shape(), Qt::ArrowCursor);
    hover(c.at);
    const ToolCursor expected = c.horizontal ? ToolCursor::HorizontalFlip : ToolCursor::VerticalFlip;
    const QCursor shown = canvas.cursor();
    EXPECT_EQ(shown.shape(), Qt::BitmapCursor);
    EXPECT_EQ(shown.hotSpot(), QPoint(ToolCursors::HOT_SPOT, ToolCursors::HOT_SPOT));
    // Pixmaps that share their data have equal cache keys, so equality means the shown cursor uses
    // the very image held by the owner's cursor store, not merely a similar one.
    EXPECT_EQ(shown.pixmap().cacheKey(), owner.toolCursors()->imageCursor(expected).pixmap().cacheKey());
}

// A mirrored object with a filter is rendered anew: its cached rendering
// shows the object unmirrored.
TEST_P(FlipToolTest, AFilteredObjectIsRenderedAnew)
{
    const FlipCase &c = GetParam();
    auto shape = addRect(100, 100, 100, 60);
    auto blur = std::make_shared<FilterDefinition>();
    blur->setPrimitives({std::make_shared<GaussianBlurParam>(2.0)});
    shape->setFilter(blur);
    // Painting the canvas once fills the filter result; without it the final null check would hold
    // even if the flip dropped nothing.
    canvas.grab();
    ASSERT_TRUE(shape->getFilterResult());
    hover(c.at);
    press(c.at);
    EXPECT_EQ(shape->getFilterResult(), nullptr);
}

// The lambda turns the name field into the test suffix, so names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Tools, FlipToolTest,
    ::testing::Values(FlipCase{"Horizontal", "HorizontalFlipTool", {120, 130}, QTransform(-1, 0, 0, 1, 140, 100), 40,
                               140, true, "object flipped horizontally at location x=120 pixel",
                               "Undo Horizontal Flip"},
                      FlipCase{"Vertical", "VerticalFlipTool", {120, 110}, QTransform(1, 0, 0, -1, 100, 120), 60, 120,
                               false, "object flipped vertically at location y=110 pixel", "Undo Vertical Flip"}),
    [](const auto &info) { return std::string(info.param.name); });
