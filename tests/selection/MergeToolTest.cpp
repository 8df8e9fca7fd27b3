/*
 * Merges two overlapping rectangles into one path and checks the path's segments, its painted
 * result, the page and the undo history. The tests call MergeTool at three levels:
 * buildMergedShape only makes the shape, mergeObjects also exchanges it on the page as one undo
 * step, and the mouse gestures show a preview before the double click merges. The preview lives on
 * the overlay alone, so the page must stay unchanged until then.
 */
#include "SelectionToolFixture.h"

#include "action/MergeTool.h"
#include "gui/CanvasOverlay.h"
#include "paint/ColorPaintAgent.h"
#include "util/AreaUtil.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XCompound.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

class MergeToolTest : public SelectionToolTest
{
protected:
    MergeToolTest()
    {
        // The first covers 100 to 200 in both directions and the second 150 to 250, so they
        // overlap in the square from 150 to 200. The second lies on layer 2 so that undo has a
        // layer to restore.
        first = addRect(100, 100, 100, 100);
        second = addRect(150, 150, 100, 100, 2);
        merge = std::make_shared<MergeTool>();
        useOwnTool(merge);
    }

    std::shared_ptr<XShape> first;
    std::shared_ptr<XShape> second;
    std::shared_ptr<MergeTool> merge;
};

// Fills the transformed outline in black on a white image, so the path's own winding rule decides
// the answer. The point has to lie within the 400 by 400 image.
bool filledAt(XComponent &element, QPoint at)
{
    QImage image(400, 400, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillPath(element.getTransformedShape().toPainterPath(), Qt::black);
    painter.end();
    return image.pixelColor(at) == QColor(Qt::black);
}

// Counts the separate outlines of a path, since each one starts with a move.
int moveCount(const GeneralPath &path)
{
    int count = 0;
    for (qsizetype i = 0; i < path.segmentCount(); ++i)
        count += path.segmentType(i) == GeneralPath::SEG_MOVETO ? 1 : 0;
    return count;
}

} // namespace

// No area operation: both outlines stay as they are, and the first one's
// winding rule decides what their overlap shows.
TEST_F(MergeToolTest, TheMergedPathHoldsEveryOutlineUnderTheFirstOnesRule)
{
    struct Case {
        const char *name;
        int rule;
        bool connect;
        bool overlapFilled;
        int moves;
    };
    // The point (175, 175) lies inside both outlines. Even-odd counts two crossings and leaves it
    // empty; non-zero adds 1 + 1 = 2 for outlines in the same direction and fills it.
    const Case cases[] = {
        {"even-odd", GeneralPath::WIND_EVEN_ODD, false, false, 2},
        {"non-zero, same direction", GeneralPath::WIND_NON_ZERO, false, true, 2},
        {"connected", GeneralPath::WIND_NON_ZERO, true, true, 1},
    };
    for (const Case &c : cases) {
        GeneralPath own = ShapeBuilder::rectangle(0, 0, 100, 100);
        own.setWindingRule(c.rule);
        first->setShape(own);
        const XComponentPtr merged = MergeTool::buildMergedShape(c.connect, {first, second});
        ASSERT_TRUE(merged) << c.name;
        const GeneralPath path = merged->getShape();
        EXPECT_EQ(path.getWindingRule(), c.rule) << c.name;
        EXPECT_EQ(moveCount(path), c.moves) << c.name;
        // The merged path is kept in the first object's coordinates, so the second outline has to
        // be converted into them.
        EXPECT_EQ(merged->getTransform(), first->getTransform()) << c.name;
        EXPECT_EQ(filledAt(*merged, {175, 175}), c.overlapFilled) << c.name;
        EXPECT_TRUE(filledAt(*merged, {120, 120})) << c.name;
        EXPECT_TRUE(filledAt(*merged, {230, 230})) << c.name;
        // Right of the first rectangle and above the second, so in neither.
        EXPECT_FALSE(filledAt(*merged, {230, 120})) << c.name;
        if (c.connect) {
            // The second outline's move became a line right after the first's close.
            const qsizetype close = [&] {
                for (qsizetype i = 0; i < path.segmentCount(); ++i)
                    if (path.segmentType(i) == GeneralPath::SEG_CLOSE)
                        return i;
                return qsizetype(-1);
            }();
            // Stops here if no close was found, since the next lines read the segment after it.
            ASSERT_GE(close, 0) << c.name;
            EXPECT_EQ(path.segmentType(close + 1), GeneralPath::SEG_LINETO) << c.name;
            // The second rectangle's corner is at (150, 150) on the page and the first one's
            // origin at (100, 100), which gives (50, 50).
            EXPECT_EQ(path.segment(close + 1).endPoint(), QPointF(50, 50)) << c.name;
        }
    }
    // Fewer than two objects give no shape.
    EXPECT_EQ(MergeTool::buildMergedShape(false, {first}), nullptr);
    EXPECT_EQ(MergeTool::buildMergedShape(false, {}), nullptr);
}

TEST_F(MergeToolTest, MergingIsOneStepThatUndoRestoresOnTheirLayers)
{
    auto below = addRect(400, 300, 20, 20);
    // Takes the object out and puts it back at index 0, so that something outside the merge lies
    // under both rectangles.
    canvas.removeObject(below);
    canvas.addObjectAt(below, 0);
    const XComponentList before = pageObjects();
    ASSERT_EQ(before, (XComponentList{below, first, second}));

    const XComponentPtr merged = MergeTool::mergeObjects(false, merge.get(), &canvas, {first, second});
    ASSERT_TRUE(merged);
    EXPECT_EQ(pageObjects(), (XComponentList{below, merged}));
    EXPECT_EQ(merged->getDepth(), canvas.getActiveLayer());
    EXPECT_EQ(undoManager.getUndoList().size(), 1);
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Merge (1)"));

    undoManager.undo();
    EXPECT_EQ(pageObjects(), before);
    // The merged object went to the active layer; undo must give each original its own layer back.
    EXPECT_EQ(first->getDepth(), 0);
    EXPECT_EQ(second->getDepth(), 2);

    EXPECT_EQ(MergeTool::mergeObjects(false, merge.get(), &canvas, {first}), nullptr);
    EXPECT_EQ(pageObjects(), before);
    // The undo above took back the only step, so a step recorded by the refused merge would show
    // here.
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(MergeToolTest, TheBandPreviewsTheMergeAndADoubleClickMergesIt)
{
    press({90, 90});
    // The band reaches the first rectangle, but the second starts at 150. Only the drag to 180
    // touches both.
    dragTo({130, 130});
    EXPECT_EQ(merge->getPreview(), nullptr) << "one object: nothing to merge";
    dragTo({180, 180});
    const XComponentPtr preview = merge->getPreview();
    ASSERT_TRUE(preview);
    EXPECT_TRUE(canvas.getOverlay().isPaintedShown(preview));
    // The originals stay visible under the preview, and the preview is no page object.
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(second->isVisible());
    EXPECT_FALSE(canvas.containsObject(preview));
    release({180, 180});
    EXPECT_FALSE(undoManager.canUndo()) << "the preview records nothing";

    doubleClick({400, 400});
    const XComponentList objects = pageObjects();
    ASSERT_EQ(objects.size(), 1);
    // Two moves mean that the double click merges without connecting the outlines.
    EXPECT_EQ(moveCount(objects.first()->getShape()), 2);
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Merge (1)"));
    EXPECT_EQ(merge->getPreview(), nullptr);
    EXPECT_FALSE(canvas.getOverlay().isPaintedShown(preview));
}

TEST_F(MergeToolTest, ABandOverOneObjectMergesNothing)
{
    band({90, 90}, {{130, 130}});
    doubleClick({400, 400});
    EXPECT_EQ(pageObjects(), (XComponentList{first, second}));
    EXPECT_FALSE(undoManager.canUndo());
    EXPECT_EQ(merge->getPreview(), nullptr);
    // Accepts no message or another text, as long as it does not speak of selected objects.
    EXPECT_TRUE(message().isEmpty() || !message().contains(QStringLiteral("selected")));
}

TEST_F(MergeToolTest, TheToolShowsItsQuickTip)
{
    EXPECT_EQ(message(), MergeTool::QUICK_TIP);
    EXPECT_EQ(merge->getDescription(), QStringLiteral("Merge"));
}
