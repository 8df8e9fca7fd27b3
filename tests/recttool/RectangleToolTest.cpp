/*
 * Drives the rectangle tool from press to release and checks the committed shape, its undo record,
 * the preview items and the message line, then checks the editor panels that configure the tool.
 * Drawing tests send mouse events through the fixture; panel tests operate the widgets and read
 * the result back from the tool. The ribbon settings sit in one shared brush editor that moves
 * between panels, so its parent and its associated tool change with the panel that was bound last.
 */
#include "RectangleToolFixture.h"

#include "action/ActionDrawRect.h"
#include "action/ActionRegistry.h"
#include "action/DrawingConstraints.h"
#include "action/configurer/BrushModeEditor.h"
#include "action/configurer/CornerArcSetter.h"
#include "action/configurer/RectEditorPanel.h"
#include "action/configurer/RoundRectEditorPanel.h"
#include "action/configurer/SubPanelPopup.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "gui/ApplicationOwner.h"
#include "gui/CanvasOverlay.h"
#include "gui/CanvasPanel.h"
#include "gui/LayerBrowser.h"
#include "page/SlideModel.h"
#include "page/StateObserver.h"
#include "stroke/BasicStrokeParam.h"
#include "stroke/StrokeFactory.h"
#include "xcomponent/XShape.h"
#include "xundo/UndoManager.h"

#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A creation tool with corner arcs, for the rounded-rectangle panel.
class ArcTool : public ActionDrawRect, public CornerArcSetter
{
public:
    void setArcWidth(float width) override { arcWidth = width; }
    void setArcHeight(float height) override { arcHeight = height; }
    // Starts negative so that a written 0 can be told from no write at all.
    float arcWidth = -1.0f;
    float arcHeight = -1.0f;
};

// One drag and its expected result. The shape is relative to the press point, and the page outline
// is the same rectangle moved by that point: pressing at (200, 200) and releasing at (150, 120)
// gives (-50, -80, 50, 80), which lands at (150, 120) on the page.
struct DragCase {
    const char *name;
    QPoint from;
    QPoint to;
    QRectF shape;
    QRectF pageOutline;
};

// Adds the drag parameter to the fixture; each case gets a freshly built fixture.
class RectangleDrag : public RectangleToolTest, public ::testing::WithParamInterface<DragCase>
{
};

TEST_P(RectangleDrag, CommitsOneStyledRectangleWithOneRecord)
{
    const DragCase &c = GetParam();
    press(c.from);
    dragTo((c.from + c.to) / 2);
    dragTo(c.to);
    // The start handle and one preview outline.
    EXPECT_EQ(overlayItems(), 2);
    release(c.to);

    const std::shared_ptr<XShape> shape = onlyShape();
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->getTypeName(), QStringLiteral("GeomShape"));
    // The transform carries only the press point, whatever the direction of the drag; an up or
    // left drag shows as negative coordinates in the shape itself.
    EXPECT_EQ(shape->getTransform(), QTransform::fromTranslate(c.from.x(), c.from.y()));
    EXPECT_EQ(shape->getShape().getBounds2D(), c.shape);
    EXPECT_EQ(shape->getTransformedShape().getBounds2D(), c.pageOutline);
    const ShapeOrigin &origin = shape->getShapeOrigin();
    EXPECT_EQ(origin, ShapeOrigin::rectangle(float(c.shape.x()), float(c.shape.y()), float(c.shape.width()),
                                             float(c.shape.height())));
    EXPECT_EQ(shape->getDepth(), canvas.getActiveLayer());
    // The stand-in current style.
    EXPECT_EQ(shape->getStrokePaint(), XComponent::defaultStrokePaint());
    EXPECT_EQ(shape->getFillPaint(), nullptr);
    EXPECT_EQ(shape->getLineStyle()->getLineWidth(), 1.0f);
    EXPECT_EQ(shape->getFillOpacity(), 1.0f);
    EXPECT_EQ(shape->getStrokeOpacity(), 1.0f);
    EXPECT_TRUE(shape->isAntiAliasing());

    // Asserted rather than expected, because last() on the next line needs a non-empty list.
    ASSERT_EQ(undoManager.getUndoList().size(), 1);
    EXPECT_EQ(undoManager.getUndoList().last()->getPresentationName(), QStringLiteral("Rectangle"));
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Rectangle (1)"));
    // A lower bound, since a commit may notify the observer more than once.
    EXPECT_GE(observer->updates, 1);
    EXPECT_EQ(overlayItems(), 0);
    EXPECT_TRUE(tool->isReady());
    EXPECT_FALSE(tool->getElement());

    undoManager.undo();
    EXPECT_TRUE(page->getElements().isEmpty());
    undoManager.redo();
    // Redo must bring back the same object, not an equal copy, as the pointers are compared.
    EXPECT_EQ(onlyShape(), shape);
}

// The last argument turns each case's name into the test name's suffix, so the names must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Directions, RectangleDrag,
    ::testing::Values(DragCase{"DownRight", {10, 10}, {110, 60}, {0, 0, 100, 50}, {10, 10, 100, 50}},
                      DragCase{"Down", {100, 100}, {200, 160}, {0, 0, 100, 60}, {100, 100, 100, 60}},
                      DragCase{"UpLeft", {200, 200}, {150, 120}, {-50, -80, 50, 80}, {150, 120, 50, 80}}),
    [](const ::testing::TestParamInfo<DragCase> &info) { return std::string(info.param.name); });

TEST_F(RectangleToolTest, TheMessageLineShowsTheSizeWhileDragging)
{
    press({100, 100});
    dragTo({200, 160});
    EXPECT_EQ(messageLine.text(), QStringLiteral("rectangle width: 100 pixel, height: 60 pixel"));
    // Dragging past the press point to the upper left still reports positive sizes: 100 to 60 is
    // 40 wide, 100 to 90 is 10 high.
    dragTo({60, 90});
    EXPECT_EQ(messageLine.text(), QStringLiteral("rectangle width: 40 pixel, height: 10 pixel"));
    // The new preview replaces the former one, so the count does not grow with the drag steps.
    EXPECT_EQ(overlayItems(), 2);
    release({60, 90});
}

TEST_F(RectangleToolTest, AClickCreatesNothingAndLeavesNoHandle)
{
    press({50, 50});
    // A press alone shows just the start handle; the preview outline comes with the first drag.
    EXPECT_EQ(overlayItems(), 1);
    release({50, 50});
    EXPECT_TRUE(page->getElements().isEmpty());
    EXPECT_TRUE(undoManager.getUndoList().isEmpty());
    EXPECT_EQ(overlayItems(), 0);
    EXPECT_TRUE(tool->isReady());

    // A drag that comes back to the press point creates nothing either.
    press({50, 50});
    dragTo({80, 70});
    dragTo({50, 50});
    release({50, 50});
    EXPECT_TRUE(page->getElements().isEmpty());
    EXPECT_TRUE(undoManager.getUndoList().isEmpty());
    EXPECT_EQ(overlayItems(), 0);
}

// With the fixture's spacing of 20, a copy is accepted by its distance from the last accepted
// point. From (100, 100), (114, 114) is 19.8 away and is skipped, (115, 115) is 21.2 away and is
// taken. From there (125, 125) is 14.1 away and is skipped, and (130, 130) is taken.
TEST_F(RectangleToolTest, TheTracerLeavesTheAcceptedCopiesUnconnected)
{
    DrawingConstraints::getInstance().setEnabled(true);
    press({100, 100});
    for (const QPoint &p : {QPoint(114, 114), QPoint(115, 115), QPoint(125, 125), QPoint(130, 130)})
        dragTo(p);
    release({130, 130});

    const std::shared_ptr<XShape> shape = onlyShape();
    ASSERT_TRUE(shape);
    QList<QRectF> rectangles;
    // Each unconnected copy forms its own subpath; joined copies would show up as one polygon with
    // one bounding box. Single-point subpaths have no outline and are left out.
    for (const QPolygonF &polygon : shape->getShape().toPainterPath().toSubpathPolygons())
        if (polygon.size() > 1)
            rectangles << polygon.boundingRect();
    // The sizes 15 and 30 match the two accepted points, and the release at the last one adds no
    // third copy.
    EXPECT_EQ(rectangles, (QList<QRectF>{QRectF(0, 0, 15, 15), QRectF(0, 0, 30, 30)}));

    ActionRegistry::activateTool(ActionDrawRect::key(), &canvas, &undoManager);
    // Activating a tool through the registry switches the constraints off again.
    EXPECT_FALSE(DrawingConstraints::getInstance().isEnabled());
}

TEST_F(RectangleToolTest, RibbonModeCommitsTheStrokedArea)
{
    // The ribbon panel's default: width 10, round caps and joins.
    tool->setRibbonStroke(StrokeFactory::createStroke(
        BasicStrokeParam(10.0f, GenericStroke::CAP_ROUND, GenericStroke::JOIN_ROUND, 10.0f)));
    tool->setRibbonMode(true);
    drawRect({100, 100}, {200, 160});
    const std::shared_ptr<XShape> shape = onlyShape();
    ASSERT_TRUE(shape);
    // The stroke reaches 5 to each side of the drawn outline, so (100, 100, 100, 60) grows to (95,
    // 95, 110, 70).
    EXPECT_EQ(shape->getTransformedShape().getBounds2D(), QRectF(95, 95, 110, 70));
    const QPainterPath area = shape->getTransformedShape().toPainterPath();
    // The left edge lies inside the ribbon while the middle of the rectangle stays hollow.
    EXPECT_TRUE(area.contains(QPointF(100, 130)));
    EXPECT_FALSE(area.contains(QPointF(150, 130)));
    // The stroked outline is no longer a plain rectangle, so its origin must not be recorded as
    // one.
    EXPECT_TRUE(shape->getShapeOrigin().isGeneral());
    tool->setRibbonStroke(nullptr);
    // Setting a null stroke is ignored: the width of 10 set above remains.
    EXPECT_EQ(tool->getRibbonStroke()->getLineWidth(), 10.0f);
}

TEST_F(RectangleToolTest, DraggingIntoTheRightBandScrollsOnlyWhileMovingOutwards)
{
    press({300, 100});
    dragTo({370, 100});
    EXPECT_EQ(canvas.getOffsetX(), 0);
    dragTo({390, 100});
    EXPECT_EQ(canvas.getOffsetX(), -14);
    EXPECT_EQ(canvas.getOffsetY(), 0);
    // The scroll dropped the transient items; the tool must not bring the
    // old preview back.
    EXPECT_EQ(overlayItems(), 1);
    // Moving back from 390 to 385 heads inwards, so the offset must not change although the
    // pointer is still near the edge.
    dragTo({385, 100});
    EXPECT_EQ(canvas.getOffsetX(), -14);
    EXPECT_EQ(overlayItems(), 1);
    release({385, 100});
    EXPECT_EQ(overlayItems(), 0);
    ASSERT_TRUE(onlyShape());
    // View 385 less the offset of -14 is page 399, which makes the width 99. The height is 0, yet
    // the shape is committed: only a release at the press point itself creates nothing.
    EXPECT_EQ(onlyShape()->getTransformedShape().getBounds2D(), QRectF(300, 100, 99, 0));
}

TEST_F(RectangleToolTest, AutoEditFramesTheNewShapeUntilARightPress)
{
    DrawAction::autoEditMode = true;
    drawRect({100, 100}, {200, 160});
    const std::shared_ptr<XShape> shape = onlyShape();
    ASSERT_TRUE(shape);
    EXPECT_TRUE(tool->isEditMode());
    EXPECT_EQ(canvas.getXorRects(), QList<QRect>{shape->getHitBounds()});
    EXPECT_EQ(messageLine.text(), tool->getEditHint());
    EXPECT_EQ(overlayItems(), 0);

    press({150, 130}, Qt::RightButton);
    release({150, 130}, Qt::RightButton);
    EXPECT_TRUE(canvas.getXorRects().isEmpty());
    EXPECT_TRUE(messageLine.text().isEmpty());
    // The right press is used up by ending the edit, so there is no context menu to offer.
    EXPECT_EQ(tool->getContextMenu(), nullptr);
    EXPECT_FALSE(tool->isEditMode());
    // Ending the edit keeps the shape.
    EXPECT_EQ(page->getElements().size(), 1);
}

TEST_F(RectangleToolTest, ALeftPressAwayEndsTheEditAndStartsANewShape)
{
    DrawAction::autoEditMode = true;
    drawRect({100, 100}, {200, 160});
    // This one press both leaves the first shape's edit and starts the second rectangle, so no
    // extra click is needed between the two.
    drawRect({250, 200}, {300, 250});
    ASSERT_EQ(page->getElements().size(), 2);
    EXPECT_EQ(page->getElements().last()->getTransformedShape().getBounds2D(), QRectF(250, 200, 50, 50));
    // Just the new shape is framed; the first frame went away with its edit.
    EXPECT_EQ(canvas.getXorRects().size(), 1);
    // The abandoned edit added no record of its own, so the two creations are all there is.
    EXPECT_EQ(undoManager.getUndoList().size(), 2);
    tool->deactivate();
    EXPECT_TRUE(canvas.getXorRects().isEmpty());
}

TEST_F(RectangleToolTest, TheRegistryHoldsTheRectangleTool)
{
    EXPECT_EQ(tool->getDescription(), QStringLiteral("Rectangle"));
    EXPECT_EQ(tool->getEditorOwner(), tool.get());
    EXPECT_EQ(tool->getCurrentRect(), QRect(0, 0, 2, 2));
    // Before a panel gives it its stroke.
    const ActionDrawRect fresh;
    // A tool no panel has touched has its own stroke of width 9 with square caps and miter joins,
    // unlike the registered tool, which gets width 10 and round ends from the panel.
    EXPECT_EQ(fresh.getRibbonStroke()->getLineWidth(), 9.0f);
    EXPECT_EQ(fresh.getRibbonStroke()->getEndCap(), GenericStroke::CAP_SQUARE);
    EXPECT_EQ(fresh.getRibbonStroke()->getLineJoin(), GenericStroke::JOIN_MITER);
    EXPECT_EQ(fresh.getRibbonStroke()->getMiterLimit(), 10.0f);
    EXPECT_TRUE(fresh.isReady());
    EXPECT_FALSE(fresh.isRibbonMode());
}

// The fixture's activation has already bound the panel, so the brush editor points at the tool and
// its stroke has been handed over before the first click.
TEST_F(RectangleToolTest, TheRectanglePanelSwitchesRibbonModeAndKeepsItsValues)
{
    auto *panel = qobject_cast<RectEditorPanel *>(ToolEditorRegistry::getEditor(ActionDrawRect::key()));
    ASSERT_TRUE(panel);
    EXPECT_EQ(ToolEditorRegistry::getCurrentEditor(), panel);
    BrushModeEditor *brush = BrushModeEditor::getInstance();
    EXPECT_EQ(brush->parentWidget(), panel);
    EXPECT_EQ(brush->getAssociateAction(), tool.get());
    EXPECT_FALSE(panel->ribbonToggle()->isChecked());
    EXPECT_FALSE(brush->isEnabled());
    EXPECT_FALSE(brush->widthSpinner()->isEnabled());
    EXPECT_FALSE(tool->isRibbonMode());
    EXPECT_EQ(tool->getRibbonStroke()->getLineWidth(), 10.0f);
    EXPECT_EQ(tool->getRibbonStroke()->getEndCap(), GenericStroke::CAP_ROUND);
    EXPECT_EQ(tool->getRibbonStroke()->getLineJoin(), GenericStroke::JOIN_ROUND);

    panel->ribbonToggle()->click();
    // The toggle enables the brush controls and switches the tool in one step.
    EXPECT_TRUE(brush->widthSpinner()->isEnabled());
    EXPECT_TRUE(tool->isRibbonMode());
    brush->flatButton()->click();
    brush->widthSpinner()->setValue(24.0);
    EXPECT_EQ(tool->getRibbonStroke()->getLineWidth(), 24.0f);
    // The flat button stands for butt caps together with miter joins; the width set afterwards
    // leaves both in place.
    EXPECT_EQ(tool->getRibbonStroke()->getEndCap(), GenericStroke::CAP_BUTT);
    EXPECT_EQ(tool->getRibbonStroke()->getLineJoin(), GenericStroke::JOIN_MITER);
    EXPECT_EQ(tool->getRibbonStroke()->getMiterLimit(), 10.0f);
    EXPECT_FALSE(tool->getRibbonStroke()->isDashed());

    // Rebinding the tool switches ribbon mode off but keeps the panel instance, the width and the
    // flat choice, and the tool's stroke keeps the edited width.
    tool->deactivate();
    tool->activate(&canvas, &undoManager);
    EXPECT_EQ(ToolEditorRegistry::getEditor(ActionDrawRect::key()), panel);
    EXPECT_FALSE(panel->ribbonToggle()->isChecked());
    EXPECT_FALSE(tool->isRibbonMode());
    EXPECT_EQ(brush->widthSpinner()->value(), 24.0);
    EXPECT_TRUE(brush->flatButton()->isChecked());
    EXPECT_EQ(tool->getRibbonStroke()->getLineWidth(), 24.0f);
}

TEST_F(RectangleToolTest, TheRoundedRectanglePanelWritesArcsAndLendsTheRibbonPanel)
{
    RoundRectEditorPanel panel;
    panel.show();
    // The popup position checked further down is in global coordinates, so the panel has to be on
    // screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    ArcTool arcTool;
    panel.setAssociatedAction(&arcTool);
    EXPECT_EQ(panel.radiusXSpinner()->value(), 10.0);
    panel.radiusXSpinner()->setValue(0.0);
    panel.radiusYSpinner()->setValue(25.0);
    EXPECT_EQ(arcTool.arcWidth, 0.0f);
    // The spinner holds a radius and the tool takes the full arc, twice as much: 25 becomes 50.
    EXPECT_EQ(arcTool.arcHeight, 50.0f);
    panel.radiusYSpinner()->setValue(-3.0);
    // Values outside 0 to 600 are clamped to the nearer limit.
    EXPECT_EQ(panel.radiusYSpinner()->value(), 0.0);
    panel.radiusYSpinner()->setValue(700.0);
    EXPECT_EQ(panel.radiusYSpinner()->value(), 600.0);
    panel.radiusXSpinner()->setValue(10.0);
    panel.radiusXSpinner()->stepUp();
    // One step is 0.5, so the radius goes from 10 to 10.5 and the arc to 21.
    EXPECT_EQ(arcTool.arcWidth, 21.0f);

    panel.ribbonToggle()->click();
    BrushModeEditor *brush = BrushModeEditor::getInstance();
    EXPECT_TRUE(arcTool.isRibbonMode());
    // The shared brush editor has been moved out of the rectangle panel into this panel's popup.
    EXPECT_EQ(brush->parentWidget(), panel.ribbonPopup());
    EXPECT_TRUE(panel.ribbonPopup()->isVisible());
    // Below the toggle, give or take the platform's window frame.
    const QPoint misplacement = panel.ribbonPopup()->pos() - panel.ribbonToggle()->mapToGlobal(QPoint(0, 25));
    EXPECT_LE(misplacement.manhattanLength(), 4);
    EXPECT_TRUE(brush->isEnabled());
    EXPECT_EQ(brush->getAssociateAction(), &arcTool);
    panel.ribbonToggle()->click();
    EXPECT_FALSE(arcTool.isRibbonMode());
    EXPECT_FALSE(panel.ribbonPopup()->isVisible());

    // The rectangle panel takes the sub-panel back on its next binding.
    tool->deactivate();
    // A Qt parent deletes its child widgets, so the shared editor should be back under the
    // rectangle panel before the local panel and its popup go out of scope.
    tool->activate(&canvas, &undoManager);
    EXPECT_EQ(brush->parentWidget(), ToolEditorRegistry::getEditor(ActionDrawRect::key()));
    EXPECT_EQ(brush->getAssociateAction(), tool.get());
}

TEST_F(RectangleToolTest, TheRibbonWidthStopsAtItsLimits)
{
    QDoubleSpinBox *width = BrushModeEditor::getInstance()->widthSpinner();
    // The spinner belongs to the shared editor and may hold a value from an earlier test, so it is
    // set to the default first and put back at the end.
    width->setValue(BrushModeEditor::DEFAULT_WIDTH);
    width->stepUp();
    // One step adds 2 to the default of 10.
    EXPECT_EQ(width->value(), 12.0);
    width->setValue(0.0);
    // The lower limit is 0.1 rather than 0, so the ribbon cannot lose its width entirely.
    EXPECT_EQ(width->value(), 0.1);
    width->setValue(1000.0);
    EXPECT_EQ(width->value(), 600.0);
    width->setValue(BrushModeEditor::DEFAULT_WIDTH);
}

} // namespace
