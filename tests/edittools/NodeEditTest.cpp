/*
 * Tests the node tool, ActionMovePoint, which edits the points of one path directly on the canvas.
 * A click on an accepted shape enters node mode, drags change the shape at once, and a double
 * click or the finish button turns all moves into one undo record, while cancelling puts the old
 * path back. The helpers work in view points, and a shape's transform links these to path
 * coordinates. The options panel is checked alongside, as its buttons follow node mode.
 */
#include "EditToolFixture.h"

#include "action/ActionMovePoint.h"
#include "action/configurer/CancelableActionEditorPanel.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XCompound.h"
#include "xcomponent/XImage.h"
#include "xcomponent/XText.h"

#include <QImage>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTransform>

#include <gtest/gtest.h>

namespace {

class NodeEditTest : public EditToolTest
{
protected:
    // The pointer does not own the tool; the fixture's own tool member holds it. It is null if the
    // registry's tool has another type.
    NodeEditTest() { nodeTool = useTool<ActionMovePoint>(); }

    // A shape of the path placed by the transform, on top of the page.
    std::shared_ptr<XShape> addPath(const GeneralPath &path, const QTransform &transform)
    {
        auto shape = std::make_shared<XShape>();
        shape->setShape(path);
        shape->setTransform(transform);
        canvas.addObject(shape, true);
        return shape;
    }

    // Hovers from afar (so that the hover picks) and clicks the point.
    void pickAndEnter(QPoint at)
    {
        // The far corner matters when the same spot is picked twice in a test: a hover close to
        // the last pick would not pick again.
        hover({590, 440});
        hover(at);
        click(at);
    }

    // The way leads through the midpoint, so each drag has at least one intermediate move before
    // it reaches the end. From (170, 160) to (180, 170) it passes (175, 165).
    void dragNode(QPoint from, QPoint to)
    {
        press(from);
        dragTo((from + to) / 2);
        dragTo(to);
        release(to);
    }

    CancelableActionEditorPanel *panel() const
    {
        return dynamic_cast<CancelableActionEditorPanel *>(ToolEditorRegistry::getEditor(ActionMovePoint::key()));
    }

    // The two panel checks are not opposites: with some controls enabled and others disabled, both
    // return false. That way a half-updated panel fails whichever state a test expects.
    static bool panelEnabled(const CancelableActionEditorPanel &panel)
    {
        for (QWidget *control : panel.controls())
            if (!control->isEnabled())
                return false;
        return true;
    }

    static bool panelDisabled(const CancelableActionEditorPanel &panel)
    {
        for (QWidget *control : panel.controls())
            if (control->isEnabled())
                return false;
        return true;
    }

    // A zig-zag of `segments` segments (a move and lines) inside 100 x 100.
    static GeneralPath zigzag(int segments)
    {
        // The move counts as the first segment, so the loop adds segments - 1 lines. With 500
        // segments the first lines end at (100, 0.2) and (0, 0.4), so x switches sides at each
        // step while y creeps down and no two points coincide.
        GeneralPath path;
        path.moveTo(0, 0);
        for (int i = 1; i < segments; ++i)
            path.lineTo((i % 2) * 100.0, i * 100.0 / segments);
        return path;
    }

    // Set once by the constructor. A test that chooses another tool should not rely on it
    // afterwards.
    ActionMovePoint *nodeTool = nullptr;
};

// Compares winding rule, segment types and points one by one. Equal counts are checked first,
// which keeps the index valid for both paths in the loop.
bool samePath(const GeneralPath &a, const GeneralPath &b)
{
    if (a.segmentCount() != b.segmentCount() || a.getWindingRule() != b.getWindingRule())
        return false;
    for (qsizetype i = 0; i < a.segmentCount(); ++i) {
        if (a.segmentType(i) != b.segmentType(i) || a.segmentPoints(i) != b.segmentPoints(i))
            return false;
    }
    return true;
}

} // namespace

TEST_F(NodeEditTest, NodeModeTakesPathsOfUpToFiveHundredSegments)
{
    ASSERT_TRUE(nodeTool);
    struct Case {
        int segments;
        bool accepted;
    };
    // The accepted case has to run first: the prompt log is not cleared between the cases, so the
    // expected counts are 0 and then 1.
    for (const Case c : {Case{500, true}, Case{501, false}}) {
        SCOPED_TRACE(c.segments);
        const GeneralPath path = zigzag(c.segments);
        auto shape = addPath(path, QTransform::fromTranslate(100, 100));
        pickAndEnter({100, 100});
        EXPECT_EQ(nodeTool->isNodeMode(), c.accepted);
        EXPECT_EQ(prompts->records.size(), c.accepted ? 0 : 1);
        if (c.accepted) {
            EXPECT_EQ(nodeTool->getSegmentKinds().size(), 500);
            EXPECT_EQ(nodeTool->getNodes().size(), 500);
            // Leaves node mode before the shape is removed, so that the next case starts with a
            // tool that is not editing.
            nodeTool->cancelAction();
        } else {
            EXPECT_EQ(prompts->records.first().text, ActionMovePoint::tooManyNodesMessage());
            // The refusal is a plain message, not a question, and afterwards the tool has neither
            // target nor marks.
            EXPECT_FALSE(prompts->records.first().question);
            EXPECT_FALSE(nodeTool->getTarget());
            EXPECT_TRUE(nodeTool->getShownMarks().isEmpty());
        }
        EXPECT_TRUE(samePath(shape->getShape(), path));
        canvas.removeObject(shape);
    }
}

TEST_F(NodeEditTest, EachSegmentOffersItsPointsAndTheWindingRuleIsKept)
{
    GeneralPath path(GeneralPath::WIND_EVEN_ODD);
    path.moveTo(0, 0);
    path.curveTo(10, 40, 40, 40, 50, 0);
    path.quadTo(60, 20, 70, 0);
    path.lineTo(70, 60);
    path.closePath();
    auto shape = addPath(path, QTransform::fromTranslate(100, 100));
    pickAndEnter({100, 100});
    ASSERT_TRUE(nodeTool->isNodeMode());
    EXPECT_EQ(nodeTool->getSegmentKinds(), (QList<int>{0, 3, 2, 1, 4}));
    EXPECT_EQ(nodeTool->getNodes(), (QList<QPointF>{{0, 0}, {10, 40}, {40, 40}, {50, 0}, {60, 20}, {70, 0}, {70, 60}}))
        << "a move and a line one point, a quadratic two, a cubic three, a close none";
    EXPECT_EQ(nodeTool->getShownMarks().size(), 7);
    EXPECT_TRUE(nodeTool->getShownMarks().contains(QPoint(110, 140)));

    // View point (170, 160) is the node (70, 60) of the line at segment 3. Released at (180, 170),
    // it becomes (80, 70) in path coordinates, and the close after it stays a close.
    dragNode({170, 160}, {180, 170});
    EXPECT_EQ(shape->getShape().getWindingRule(), GeneralPath::WIND_EVEN_ODD);
    EXPECT_EQ(shape->getShape().segmentPoints(3).at(0), QPointF(80, 70));
    EXPECT_EQ(shape->getShape().segmentType(4), GeneralPath::SEG_CLOSE);
}

TEST_F(NodeEditTest, OfTwoNearNodesTheEarlierIsDragged)
{
    GeneralPath path;
    path.moveTo(0, 0);
    path.lineTo(4, 0);
    path.lineTo(50, 50);
    auto shape = addPath(path, QTransform::fromTranslate(100, 100));
    pickAndEnter({120, 120});
    ASSERT_TRUE(nodeTool->isNodeMode());
    // (103, 100) is 3 from node 0 and 1 from node 1.
    dragNode({103, 100}, {103, 130});
    // The first node within reach wins, not the nearest. It jumps to the pointer instead of moving
    // by the drag's distance: the release at (103, 130) less the translation gives (3, 30), where
    // a shift by (0, 30) would have given (0, 30).
    EXPECT_EQ(shape->getShape().segmentPoints(0).at(0), QPointF(3, 30));
    EXPECT_EQ(shape->getShape().segmentPoints(1).at(0), QPointF(4, 0));
}

TEST_F(NodeEditTest, ACornerOfARotatedRectangleFollowsThePointerOnScreen)
{
    QTransform transform;
    transform.translate(200, 150);
    transform.rotate(30);
    auto shape = addPath(ShapeBuilder::rectangle(0, 0, 80, 40), transform);
    // The corner maps to about (249.28, 224.64) and is pressed at the rounded (249, 225). The
    // release at (259, 225) has to be taken back through the rotation to get the new path point.
    const QPointF corner = transform.map(QPointF(80, 40));
    const QPoint onScreen(qRound(corner.x()), qRound(corner.y()));
    pickAndEnter(transform.map(QPointF(40, 20)).toPoint());
    ASSERT_TRUE(nodeTool->isNodeMode());
    dragNode(onScreen, onScreen + QPoint(10, 0));

    // All points are searched, so the check does not depend on where the builder starts the
    // rectangle. The tolerance of 0.01 is far below the rounding error of the press, so the node
    // must land on the pointer itself.
    bool found = false;
    for (const GeneralPath::Segment &segment : shape->getShape()) {
        for (int k = 0; k < segment.pointCount; ++k) {
            const QPointF moved = transform.map(segment.points[std::size_t(k)]);
            if (QLineF(moved, QPointF(onScreen + QPoint(10, 0))).length() < 0.01)
                found = true;
        }
    }
    EXPECT_TRUE(found) << "the corner stands at the release point on screen";
}

TEST_F(NodeEditTest, ADoubleClickCommitsTheMovesAsOneRecord)
{
    const GeneralPath path = ShapeBuilder::rectangle(0, 0, 60, 60);
    auto shape = addPath(path, QTransform::fromTranslate(100, 100));
    pickAndEnter({130, 130});
    dragNode({100, 100}, {90, 95});
    dragNode({160, 160}, {170, 175});
    // The point lies well away from the square, so the double click finishes the edit and does not
    // touch a node.
    doubleClick({300, 300});
    EXPECT_FALSE(nodeTool->isNodeMode());
    ASSERT_EQ(undoManager.getUndoList().size(), 1);
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Edit Path Node (1)"));
    EXPECT_TRUE(nodeTool->getShownMarks().isEmpty());
    EXPECT_TRUE(canvas.getXorShapes().isEmpty());
    // Kept as a copy because the undo below changes the shape's path, and the redo is compared
    // with this state.
    const GeneralPath edited = shape->getShape();
    EXPECT_FALSE(samePath(edited, path));

    undoManager.undo();
    EXPECT_TRUE(samePath(shape->getShape(), path)) << "both moves go back in one step";
    undoManager.redo();
    EXPECT_TRUE(samePath(shape->getShape(), edited));
}

TEST_F(NodeEditTest, FinishingWithoutAMoveRecordsNothingAndCancelRestores)
{
    const GeneralPath path = ShapeBuilder::rectangle(0, 0, 60, 60);
    auto shape = addPath(path, QTransform::fromTranslate(100, 100));
    pickAndEnter({130, 130});
    doubleClick({300, 300});
    EXPECT_FALSE(nodeTool->isNodeMode());
    EXPECT_TRUE(undoManager.getUndoList().isEmpty());

    pickAndEnter({130, 130});
    ASSERT_TRUE(nodeTool->isNodeMode());
    dragNode({100, 100}, {80, 80});
    // Shows that the drag had already changed the shape. Without this the restore check after the
    // cancel would also pass if nothing had moved.
    ASSERT_FALSE(samePath(shape->getShape(), path));
    nodeTool->cancelAction();
    EXPECT_TRUE(samePath(shape->getShape(), path));
    EXPECT_FALSE(nodeTool->isNodeMode());
    EXPECT_TRUE(undoManager.getUndoList().isEmpty());
    EXPECT_TRUE(nodeTool->getShownMarks().isEmpty());
}

TEST_F(NodeEditTest, OnlyUnlockedShapesArePicked)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("pic.png"));
    QImage pixels(40, 40, QImage::Format_ARGB32);
    // A QImage made from a size has undefined pixels, so it is filled before it is saved.
    pixels.fill(Qt::red);
    ASSERT_TRUE(pixels.save(file));
    auto image = std::make_shared<XImage>(file);
    image->translate(20, 20);
    canvas.addObject(image, true);
    auto text = addText(QStringLiteral("words"), 200, 40);
    auto member = addRect(400, 40, 40, 40);
    groupOf({member});
    auto locked = addRect(20, 300, 40, 40);
    locked->setLocked(true);

    // One point on each refused object, in this order: image, text, group member, locked
    // rectangle. The text's centre is taken from its bounds because they depend on the font.
    const QPoint points[] = {QPoint(40, 40), text->getHitBounds().center(), QPoint(420, 60), QPoint(40, 320)};
    for (const QPoint &at : points) {
        pickAndEnter(at);
        EXPECT_FALSE(nodeTool->getTarget()) << at.x() << ", " << at.y();
        EXPECT_FALSE(nodeTool->isNodeMode());
    }
}

TEST_F(NodeEditTest, ThePanelButtonsAreUsableOnlyInNodeMode)
{
    CancelableActionEditorPanel *options = panel();
    ASSERT_TRUE(options);
    EXPECT_TRUE(panelDisabled(*options)) << "right after the tool is chosen";
    EXPECT_EQ(ToolEditorRegistry::getCurrentEditor(), options);

    const GeneralPath path = ShapeBuilder::rectangle(0, 0, 60, 60);
    auto shape = addPath(path, QTransform::fromTranslate(100, 100));
    pickAndEnter({130, 130});
    EXPECT_TRUE(panelEnabled(*options));
    dragNode({100, 100}, {80, 80});
    options->finishButton()->click();
    EXPECT_FALSE(nodeTool->isNodeMode());
    EXPECT_EQ(undoManager.getUndoList().size(), 1);
    EXPECT_TRUE(panelDisabled(*options));

    // The first edit moved just the corner at (100, 100), so (130, 130) is still inside the shape
    // and (160, 160) is still a node. The cancelled second edit leaves the count at one record.
    pickAndEnter({130, 130});
    EXPECT_TRUE(panelEnabled(*options));
    dragNode({160, 160}, {170, 170});
    options->cancelButton()->click();
    EXPECT_FALSE(nodeTool->isNodeMode());
    EXPECT_TRUE(panelDisabled(*options));
    EXPECT_EQ(undoManager.getUndoList().size(), 1);

    // Chosen again after another tool.
    useTool(QStringLiteral("EditTool"));
    useTool<ActionMovePoint>();
    EXPECT_TRUE(panelDisabled(*options));
}
