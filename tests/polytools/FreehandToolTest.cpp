// The freehand tool and its option panel.
#include "PolyToolFixture.h"

#include "geometry/PathText.h"

#include "action/ActionRegistry.h"
#include "action/FreehandTool.h"
#include "action/configurer/BrushModeEditor.h"
#include "action/configurer/FreehandEditorPanel.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "gui/CanvasOverlay.h"
#include "xundo/UndoManager.h"

#include <QDoubleSpinBox>
#include <QImage>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>
#include <initializer_list>
#include <vector>

using geometrytest::pathText;

namespace {

// googletest builds a fresh object for each test, so every test starts with the freehand tool
// newly chosen on an empty page. The panel and the brush editor are reached through getInstance(),
// so a test that changes their settings puts them back at its end.
class FreehandToolTest : public PolyToolTest
{
protected:
    // The base constructor has already set up the window and the option bar, which choose() relies
    // on. The pointer stays null if the registry yields a tool of another type.
    FreehandToolTest() { freehand = choose<FreehandTool>(); }

    FreehandEditorPanel *panel() const { return FreehandEditorPanel::getInstance(); }
    // Moves with the button held to (x, y) for x from `from` to `to`.
    void dragAlong(int from, int to, int y)
    {
        // Both ends are included and the pointer moves one unit at a time, because the tool
        // decides by distance which positions it keeps; longer jumps would give other points.
        for (int x = from; x <= to; ++x)
            dragTo(QPoint(x, y));
    }
    // Moves along the straight lines through the points, a unit at a time.
    void dragThrough(std::initializer_list<QPoint> points)
    {
        // Copied because an initializer_list has no index operator, and each segment needs its two
        // neighbouring corners.
        const std::vector<QPoint> corners(points);
        for (std::size_t i = 1; i < corners.size(); ++i) {
            const QPoint a = corners[i - 1];
            const QPoint b = corners[i];
            // The longer axis sets the number of steps, so no step skips a unit on it. From (130,
            // 160) to (130, 80) that makes 80 moves.
            const int steps = std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
            // Starting at 1 avoids sending a corner twice. Two equal points give zero steps, so
            // the division by steps is never reached. Multiplying by s before dividing keeps the
            // rounding error of QPoint from adding up along a slanted line.
            for (int s = 1; s <= steps; ++s)
                dragTo(a + (b - a) * s / steps);
        }
    }

    FreehandTool *freehand = nullptr;
};

TEST_F(FreehandToolTest, ADragKeepsEverySampleFartherThanTheRootOfThreeAsAnOpenLine)
{
    ASSERT_NE(freehand, nullptr);
    press(QPoint(100, 100));
    // A marker text: if the tool wrote any message during the drag, the marker would be gone.
    messageLine.setText(QStringLiteral("before"));
    dragAlong(101, 110, 100);
    // The line so far is painted on the overlay, and nothing is said.
    EXPECT_TRUE(canvas->getOverlay().isPaintedShown(freehand->getElement()));
    EXPECT_EQ(messageLine.text(), QStringLiteral("before"));
    release(QPoint(110, 100));

    const std::shared_ptr<XShape> shape = onlyShape();
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->getTypeName(), QStringLiteral("GeomShape"));
    EXPECT_EQ(shape->getTransform(), QTransform::fromTranslate(100, 100));
    // Coordinates are relative to the press point, which the transform carries. The press does not
    // set the last sample, so 101 is measured against an older one and kept. After that 102 is
    // only 1 away and dropped, while 103 is 2 away (4 > 3) and kept, and so on up to 109.
    EXPECT_EQ(pathText(shape->getShape()), "M 0 0, L 1 0, L 3 0, L 5 0, L 7 0, L 9 0");
    EXPECT_TRUE(shape->isOpenOutline());
    // The open-outline flag has to survive cloning as well.
    EXPECT_TRUE(std::static_pointer_cast<XShape>(shape->clone())->isOpenOutline());
    EXPECT_EQ(undoManager().getUndoPresentationName(), QStringLiteral("Undo Freehand (1)"));
    EXPECT_EQ(overlayItems(), 0);
    EXPECT_TRUE(freehand->isReady());
    // The release at 110 is 1 away from 109 and adds nothing, so 109 remains the last sample.
    EXPECT_EQ(QPoint(freehand->getLastSampleX(), freehand->getLastSampleY()), QPoint(109, 100));
}

TEST_F(FreehandToolTest, GesturesWithoutASecondPointMakeNothing)
{
    click(QPoint(100, 100));
    EXPECT_TRUE(canvas->getPage()->getElements().isEmpty());
    EXPECT_FALSE(undoManager().canUndo());
    EXPECT_TRUE(freehand->isReady());
    EXPECT_EQ(overlayItems(), 0);

    // The last sample outlives its drawing: a drag that stays within reach
    // of it adds no point, wherever it is released.
    press(QPoint(100, 100));
    // This drag leaves (109, 100) behind as the last sample, which the next gesture is measured
    // against.
    dragAlong(101, 110, 100);
    release(QPoint(110, 100));
    press(QPoint(109, 101));
    // From (109, 100) to (110, 101) the squared distance is 1 + 1 = 2, which is not above 3, so
    // the second drawing never gets a point.
    dragTo(QPoint(110, 101));
    release(QPoint(110, 101));
    EXPECT_EQ(canvas->getPage()->getElements().size(), 1);
    EXPECT_EQ(undoNames(), QStringList{QStringLiteral("Freehand")});
    EXPECT_TRUE(freehand->isReady());
    EXPECT_EQ(overlayItems(), 0);
}

TEST_F(FreehandToolTest, TheLineIsPaintedWithoutItsFillAndShowsWhereItCrossesItself)
{
    press(QPoint(100, 100));
    // Taken before the drag, to show below that the preview leaves the element's own fill paint
    // alone.
    const PaintAgentPtr fill = freehand->getElement()->getFillPaint();
    // A loop whose last stroke crosses the first at (130, 100).
    dragThrough({{100, 100}, {160, 100}, {160, 160}, {130, 160}, {130, 80}});
    const QImage shown = canvas->grab().toImage();
    // The darkest of the nine pixels around the crossing is used, so that antialiasing or a shift
    // of one pixel does not matter.
    int darkest = 255;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy)
            darkest = std::min(darkest, qGray(shown.pixel(130 + dx, 100 + dy)));
    }
    EXPECT_LT(darkest, 140);
    // This point lies inside the loop, which spans x 130 to 160 and y 100 to 160, so a painted
    // fill would colour it.
    EXPECT_EQ(shown.pixel(145, 130), QColor(Qt::white).rgb());
    EXPECT_EQ(freehand->getElement()->getFillPaint(), fill);

    // A reset takes the preview down with the element.
    freehand->resetAction();
    EXPECT_EQ(overlayItems(), 0);
    EXPECT_TRUE(canvas->getPage()->getElements().isEmpty());
}

TEST_F(FreehandToolTest, PointReductionCommitsTheSmoothedPath)
{
    // A click flips the toggle, so this relies on choosing the tool having switched reduction off.
    panel()->pointReductionToggle()->click();
    ASSERT_TRUE(freehand->isPointReduction());
    press(QPoint(100, 100));
    dragAlong(101, 200, 100);
    release(QPoint(200, 100));
    const std::shared_ptr<XShape> shape = onlyShape();
    ASSERT_NE(shape, nullptr);
    // The drag keeps the points 0, 1, 3, 5 up to 99, and reduction turns these 51 points into two
    // quadratic curves. The path ends at 99 because 200 is too close to 199.
    EXPECT_EQ(pathText(shape->getShape()), "M 0 0, Q 7 0 95 0, Q 97 0 99 0");
    EXPECT_TRUE(shape->isOpenOutline());
}

TEST_F(FreehandToolTest, RibbonModeCommitsTheAreaAlongTheSmoothedPathWithRoundJoins)
{
    struct Case {
        const char *name;
        bool round;
        int cap;
        QRectF bounds;
    };
    // The centre line runs from 100 to 199 and the ribbon is 10 wide. Round caps add 5 at each
    // end, giving 95 and a width of 109; flat ends add nothing, giving 100 and 99.
    const Case cases[] = {
        {"round", true, GenericStroke::CAP_ROUND, {95, 95, 109, 10}},
        {"flat", false, GenericStroke::CAP_BUTT, {100, 95, 99, 10}},
    };
    BrushModeEditor *brush = BrushModeEditor::getInstance();
    for (const Case &c : cases) {
        // Choosing the tool again switches ribbon mode off, so that the click on the toggle below
        // turns it on in the second pass too.
        choose<FreehandTool>();
        brush->widthSpinner()->setValue(10.0);
        (c.round ? brush->roundButton() : brush->flatButton())->setChecked(true);
        panel()->ribbonToggle()->click();
        ASSERT_TRUE(freehand->isRibbonMode()) << c.name;
        press(QPoint(100, 100));
        dragAlong(101, 200, 100);
        release(QPoint(200, 100));

        const std::shared_ptr<XShape> shape = onlyShape();
        ASSERT_NE(shape, nullptr) << c.name;
        const QRectF bounds = shape->getTransformedShape().getTightBounds();
        for (const auto &[actual, expected] : {std::pair{bounds.left(), c.bounds.left()},
                                               {bounds.top(), c.bounds.top()},
                                               {bounds.width(), c.bounds.width()},
                                               {bounds.height(), c.bounds.height()}})
            EXPECT_NEAR(actual, expected, 1.0) << c.name;
        const QPainterPath area = shape->getTransformedShape().toPainterPath();
        // The ribbon reaches 5 to each side of y = 100, so 103 is inside and 107 is outside.
        EXPECT_TRUE(area.contains(QPointF(150, 103))) << c.name;
        EXPECT_FALSE(area.contains(QPointF(150, 107))) << c.name;
        EXPECT_EQ(shape->getStrokeControl(), XComponent::STROKE_PRECISE) << c.name;
        EXPECT_FALSE(shape->isOpenOutline()) << c.name;
        // The join is round in both cases; only the cap follows the chosen button.
        EXPECT_EQ(freehand->getRibbonStroke()->getLineJoin(), GenericStroke::JOIN_ROUND) << c.name;
        EXPECT_EQ(freehand->getRibbonStroke()->getEndCap(), c.cap) << c.name;
        EXPECT_FLOAT_EQ(freehand->getRibbonStroke()->getLineWidth(), 10.0f) << c.name;
        // onlyShape() needs exactly one element, so the page is emptied before the next case.
        canvas->removeObjects(canvas->getPage()->getElements());
    }
    brush->roundButton()->setChecked(true);
}

TEST_F(FreehandToolTest, EachChoiceStartsWithoutReductionAndRibbonAndKeepsTheRibbonStroke)
{
    BrushModeEditor *brush = BrushModeEditor::getInstance();
    panel()->pointReductionToggle()->click();
    panel()->ribbonToggle()->click();
    brush->widthSpinner()->setValue(24.0);
    brush->flatButton()->setChecked(true);
    ASSERT_TRUE(freehand->isPointReduction());
    ASSERT_TRUE(freehand->isRibbonMode());

    // Going to another tool and back is what resets the two toggles.
    chooseKey(QStringLiteral("RectangleTool"));
    choose<FreehandTool>();
    EXPECT_EQ(ToolEditorRegistry::getCurrentEditor(), panel());
    EXPECT_FALSE(panel()->pointReductionToggle()->isChecked());
    EXPECT_FALSE(panel()->ribbonToggle()->isChecked());
    EXPECT_FALSE(freehand->isPointReduction());
    EXPECT_FALSE(freehand->isRibbonMode());
    // The brush controls are disabled while ribbon mode is off, yet they keep their values.
    EXPECT_FALSE(brush->isEnabled());
    EXPECT_EQ(brush->parentWidget(), panel());
    EXPECT_DOUBLE_EQ(brush->widthSpinner()->value(), 24.0);
    EXPECT_TRUE(brush->flatButton()->isChecked());
    EXPECT_FLOAT_EQ(freehand->getRibbonStroke()->getLineWidth(), 24.0f);

    // Another tool is not bound.
    panel()->setAssociatedAction(ActionRegistry::getTool(QStringLiteral("RectangleTool")));
    // The panel was just handed a rectangle tool, but the toggle still reaches the freehand tool,
    // so the earlier binding holds.
    panel()->pointReductionToggle()->click();
    EXPECT_TRUE(freehand->isPointReduction());
    // The brush editor outlives this test object's use of it, so width and cap are put back.
    brush->widthSpinner()->setValue(BrushModeEditor::DEFAULT_WIDTH);
    brush->roundButton()->setChecked(true);
}

} // namespace
