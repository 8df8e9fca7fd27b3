/*
 * Drives the option panels of the three-point arc tool and of the circle and ellipse tools through
 * their widgets, and checks what reaches the tools. Choosing a tool by key makes its panel the
 * registry's current editor, so a panel is fetched after the choice. Clicks and spinner changes
 * then go through the panel and are read back from the tool, or from static functions of
 * AbstractActionToDrawArc, which is why the circle and the ellipse see the same arc. Choosing a
 * tool again ends ribbon mode and the distance tracer but keeps the selected kind of shape or arc.
 */
#include "ShapeToolFixture.h"

#include "action/AbstractActionToDrawArc.h"
#include "action/ActionDraw3PArc.h"
#include "action/ActionDrawCircle.h"
#include "action/ActionDrawEllipse.h"
#include "action/DrawingConstraints.h"
#include "action/configurer/Arc3PEditorPanel.h"
#include "action/configurer/ArcEditorPanel.h"
#include "action/configurer/ArcTypePanel.h"
#include "action/configurer/BrushModeEditor.h"
#include "action/configurer/DistanceTracerEditorPanel.h"
#include "action/configurer/IconToggle.h"
#include "action/configurer/MyToggleButton.h"
#include "action/configurer/ToolEditorRegistry.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

namespace {

// Chooses the tool first and then reads the current editor, because the registry follows the
// chosen tool. The cast leaves the panel null if another kind of editor is current; the first test
// asserts both pointers.
class Arc3PPanelTest : public ShapeToolTest
{
protected:
    Arc3PPanelTest()
    {
        arc = chooseTool<ActionDraw3PArc>();
        panel = qobject_cast<Arc3PEditorPanel *>(ToolEditorRegistry::getCurrentEditor());
    }

    ActionDraw3PArc *arc = nullptr;
    Arc3PEditorPanel *panel = nullptr;
};

TEST_F(Arc3PPanelTest, TheShapeTogglesChooseTheKindAndItsOptions)
{
    ASSERT_TRUE(arc);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(bar.containsComponent(panel));
    const QList<IconToggle *> &toggles = panel->shapeToggles();
    // Asserted, not just expected, because the loops below index the list up to this count.
    ASSERT_EQ(toggles.size(), Arc3PEditorPanel::SHAPE_COUNT);
    EXPECT_TRUE(toggles[0]->isChecked());
    EXPECT_TRUE(panel->ellipticBox()->isVisible());
    EXPECT_FALSE(panel->ellipticBox()->isChecked());
    EXPECT_FALSE(panel->cornerArcGroup()->isVisible());
    const char *tips[] = {"Three-point open arc tool",      "Three-point pie tool",
                          "Three-point chord tool",         "Three-point ellipse tool",
                          "Three-point rectangle tool",     "Three-point round rectangle tool"};
    for (int i = 0; i < Arc3PEditorPanel::SHAPE_COUNT; ++i) {
        EXPECT_EQ(toggles[i]->toolTip(), QString::fromLatin1(tips[i]));
        EXPECT_FALSE(toggles[i]->icon().isNull()) << i;
    }

    struct Step {
        int toggle;
        int kind;
        bool elliptic;
        bool corners;
    };
    // The elliptic box belongs to the three arc kinds (toggles 0 to 2) and the corner group to the
    // round rectangle alone. The order makes both appear and disappear: 5 shows the corners, 1
    // hides them and shows the box, 3 hides the box again. Ending at toggle 0 leaves the box
    // visible for the clicks after the loop.
    const Step steps[] = {
        {4, ActionDraw3PArc::RECTANGLE, false, false}, {5, ActionDraw3PArc::ROUND_RECTANGLE, false, true},
        {1, ActionDraw3PArc::PIE, true, false},        {3, ActionDraw3PArc::ELLIPSE, false, false},
        {2, ActionDraw3PArc::CHORD, true, false},      {0, ActionDraw3PArc::OPEN_ARC, true, false},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.toggle);
        toggles[step.toggle]->click();
        EXPECT_EQ(arc->getShapeKind(), step.kind);
        EXPECT_EQ(panel->ellipticBox()->isVisible(), step.elliptic);
        EXPECT_EQ(panel->cornerArcGroup()->isVisible(), step.corners);
        // The toggles exclude one another: after a click the clicked one is checked and the other
        // five are not.
        for (int i = 0; i < Arc3PEditorPanel::SHAPE_COUNT; ++i)
            EXPECT_EQ(toggles[i]->isChecked(), i == step.toggle);
    }

    // The box starts unchecked, which means circular; the first click allows an elliptic arc and
    // the second takes that back.
    panel->ellipticBox()->click();
    EXPECT_FALSE(arc->isCircular());
    panel->ellipticBox()->click();
    EXPECT_TRUE(arc->isCircular());
}

TEST_F(Arc3PPanelTest, TheCornerSpinnersWriteBothArcs)
{
    QSpinBox *width = panel->cornerWidthSpinner();
    QSpinBox *height = panel->cornerHeightSpinner();
    EXPECT_EQ(width->toolTip(), QStringLiteral("Round Rectangle Arc Width"));
    EXPECT_EQ(height->toolTip(), QStringLiteral("Round Rectangle Arc Height"));
    EXPECT_EQ(width->value(), 15);
    // Only the height is changed here, yet the tool must hold the width of 15 shown in the other
    // spinner as well.
    height->setValue(0);
    EXPECT_EQ(arc->getCornerArcWidth(), 15.0f);
    EXPECT_EQ(arc->getCornerArcHeight(), 0.0f);
    width->setValue(1000);
    EXPECT_EQ(arc->getCornerArcWidth(), 1000.0f);
    // The spinner's range is 0 to 1000 and setValue clamps to it, so 1001 stays at 1000 and -1
    // reaches the tool as 0.
    width->setValue(1001);
    EXPECT_EQ(width->value(), 1000);
    width->setValue(-1);
    EXPECT_EQ(arc->getCornerArcWidth(), 0.0f);
}

// Leaves the tool for another one and comes back. The panel is the same object afterwards and the
// rectangle kind survives, while ribbon mode is off in the tool and on its toggle alike.
TEST_F(Arc3PPanelTest, BindingKeepsTheKindAndStartsInNormalMode)
{
    panel->shapeToggles()[4]->click();
    panel->ribbonToggle()->click();
    EXPECT_TRUE(arc->isRibbonMode());
    EXPECT_TRUE(BrushModeEditor::getInstance()->isEnabled());
    choose(ActionDrawEllipse::key());
    choose(ActionDraw3PArc::key());
    EXPECT_EQ(ToolEditorRegistry::getCurrentEditor(), panel);
    EXPECT_FALSE(arc->isRibbonMode());
    EXPECT_FALSE(panel->ribbonToggle()->isChecked());
    // There is one shared brush editor, so it has to be a child of this panel once the tool is
    // chosen again.
    EXPECT_EQ(BrushModeEditor::getInstance()->parentWidget(), panel);
    EXPECT_EQ(arc->getShapeKind(), ActionDraw3PArc::RECTANGLE);
    EXPECT_TRUE(panel->shapeToggles()[4]->isChecked());
}

class ArcPanelTest : public ShapeToolTest
{
protected:
    // Chooses the tool and returns its panel, or null if the current editor is not an arc panel.
    ArcEditorPanel *show(const QString &key)
    {
        choose(key);
        return qobject_cast<ArcEditorPanel *>(ToolEditorRegistry::getCurrentEditor());
    }
};

TEST_F(ArcPanelTest, TheTypeButtonsAndAnglesSetTheSharedArc)
{
    ArcEditorPanel *panel = show(ActionDrawEllipse::key());
    ASSERT_TRUE(panel);
    EXPECT_TRUE(bar.containsComponent(panel));
    QSpinBox *from = panel->fromSpinner();
    QSpinBox *to = panel->toSpinner();
    EXPECT_FALSE(from->isEnabled());
    EXPECT_FALSE(to->isEnabled());
    const QList<MyToggleButton *> &types = panel->arcTypePanel()->buttons();
    ASSERT_EQ(types.size(), 4);
    EXPECT_TRUE(types[0]->isChecked());
    // The buttons are not in the order of their values: the first stands for the whole ellipse
    // with -1, and the last two carry 2 and then 1. Code that needs the type must read the
    // property, not the index.
    const int values[] = {-1, 0, 2, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(types[i]->property("arc").toInt(), values[i]);
        EXPECT_FALSE(types[i]->icon().isNull()) << i;
    }

    types[1]->click();
    EXPECT_EQ(AbstractActionToDrawArc::getArcType(), 0);
    EXPECT_TRUE(from->isEnabled());
    EXPECT_TRUE(to->isEnabled());

    struct Angles {
        int from;
        int to;
        float extent;
    };
    // The extent runs from the start angle up to the end angle, with a full turn added when the
    // difference is negative: 90 - 300 = -210 becomes 150. From 0 to 360 stays a full 360 and does
    // not collapse to 0.
    const Angles table[] = {{300, 90, 150.0f}, {0, 360, 360.0f}, {-90, 90, 180.0f}, {90, 360, 270.0f}};
    for (const Angles &angles : table) {
        SCOPED_TRACE(angles.from);
        // Either spinner may change last.
        to->setValue(angles.to);
        from->setValue(angles.from);
        EXPECT_EQ(AbstractActionToDrawArc::getArcStart(), float(angles.from));
        EXPECT_EQ(AbstractActionToDrawArc::getArcExtent(), angles.extent);
        // A spinner sends no change signal when it is set to the value it already has, so each one
        // is moved away and back. This makes the end spinner the last to change, where the first
        // pass ended with the start spinner.
        from->setValue(angles.from == 0 ? 1 : 0);
        from->setValue(angles.from);
        to->setValue(angles.to == 360 ? 359 : 360);
        to->setValue(angles.to);
        EXPECT_EQ(AbstractActionToDrawArc::getArcExtent(), angles.extent);
    }

    types[0]->click();
    EXPECT_EQ(AbstractActionToDrawArc::getArcType(), AbstractActionToDrawArc::WHOLE_ELLIPSE);
    EXPECT_FALSE(from->isEnabled());
    EXPECT_FALSE(to->isEnabled());
}

TEST_F(ArcPanelTest, BothToolsShareThePanelAndItsArc)
{
    ArcEditorPanel *panel = show(ActionDrawEllipse::key());
    ASSERT_TRUE(panel);
    panel->arcTypePanel()->buttons()[2]->click();
    panel->fromSpinner()->setValue(0);
    panel->toSpinner()->setValue(90);
    panel->ribbonToggle()->click();
    EXPECT_TRUE(tool->isRibbonMode());

    // The circle tool gets the very panel of the ellipse tool, with the arc settings made there;
    // only ribbon mode is reset by the change of tool.
    EXPECT_EQ(show(ActionDrawCircle::key()), panel);
    EXPECT_FALSE(tool->isRibbonMode());
    EXPECT_FALSE(panel->ribbonToggle()->isChecked());
    EXPECT_TRUE(panel->arcTypePanel()->buttons()[2]->isChecked());
    EXPECT_EQ(panel->fromSpinner()->value(), 0);
    EXPECT_TRUE(panel->fromSpinner()->isEnabled());
    EXPECT_EQ(AbstractActionToDrawArc::getArcType(), 2);

    // The arc set before the two tool changes must reach the committed shape: type 2, start 0,
    // extent 90.
    show(ActionDrawEllipse::key());
    draw({300, 200}, {{340, 220}, {350, 230}});
    const std::shared_ptr<XShape> shape = onlyShape();
    ASSERT_TRUE(shape);
    const ShapeOrigin &origin = shape->getShapeOrigin();
    EXPECT_EQ(origin.kind(), ShapeOrigin::Kind::Arc);
    EXPECT_EQ(origin.arcType(), 2);
    EXPECT_EQ(origin.angleStart(), 0.0f);
    EXPECT_EQ(origin.angleExtent(), 90.0f);
}

} // namespace

// The tracer panel is a single instance placed in the slot of the arc panel. Its toggle has an
// empty border while off and a lowered one while on, and its spacing counts only while it is on.
TEST_F(ArcPanelTest, TheDistanceTracerSitsInTheSlotAndSpacesTheCopies)
{
    ArcEditorPanel *panel = show(ActionDrawCircle::key());
    ASSERT_TRUE(panel);
    DistanceTracerEditorPanel *tracerPanel = DistanceTracerEditorPanel::getInstance();
    EXPECT_EQ(tracerPanel->parentWidget(), panel->tracerSlot());
    EXPECT_EQ(tracerPanel->tracerToggle()->border(), TracerToggle::Border::Empty);
    EXPECT_EQ(tracerPanel->tracerToggle()->maximumSize(), QSize(22, 22));
    EXPECT_EQ(tracerPanel->tracerToggle()->minimumSize(), QSize(20, 20));
    QDoubleSpinBox *spacing = tracerPanel->spacingSpinner();
    EXPECT_FALSE(spacing->isEnabled());
    DrawingConstraints &tracer = DrawingConstraints::getInstance();
    EXPECT_EQ(tracer.getSpacing(), 18.0);

    // Typed, not set: the spinner has to keep the fraction.
    spacing->setEnabled(true);
    // The spinner was enabled by hand just before, since a disabled widget takes no key input and
    // the tracer is still off.
    QLineEdit *edit = spacing->findChild<QLineEdit *>();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("18.7"));
    QTest::keyClick(edit, Qt::Key_Return);
    // The typed value waits in the spinner: the tracer keeps 18.0 until the toggle is clicked and
    // then takes 18.7.
    EXPECT_EQ(tracer.getSpacing(), 18.0);
    tracerPanel->tracerToggle()->click();
    EXPECT_TRUE(tracer.isEnabled());
    EXPECT_EQ(tracer.getSpacing(), 18.7);
    EXPECT_TRUE(spacing->isEnabled());
    EXPECT_EQ(tracerPanel->tracerToggle()->border(), TracerToggle::Border::Lowered);

    // Choosing the other tool switches the tracer off and puts its spacing back to 18.0, although
    // panel and tracer panel are the same objects.
    EXPECT_EQ(show(ActionDrawEllipse::key()), panel);
    EXPECT_EQ(DistanceTracerEditorPanel::getInstance(), tracerPanel);
    EXPECT_FALSE(tracerPanel->tracerToggle()->isChecked());
    EXPECT_FALSE(tracer.isEnabled());
    EXPECT_FALSE(spacing->isEnabled());
    EXPECT_EQ(tracer.getSpacing(), 18.0);
}
