/*
 * Chooses a tool, takes the option panel that the registry then makes current, and works its
 * widgets as a user would, checking that the tool and the shared drawing constraints follow. Two
 * sub-panels, for the ribbon and for the spike tracer, live in popups: opening moves the sub-panel
 * into the popup, closing hands it back without switching the mode off. Choosing the tool again
 * while a mode is on must reset the toggles, the tool and the tracer together.
 */
#include "ShapeToolFixture.h"

#include "MouseDrag.h"

#include "action/ActionDrawLine.h"
#include "action/DrawingConstraints.h"
#include "action/RegularPolygonTool.h"
#include "action/TableTool.h"
#include "action/configurer/BrushModeEditor.h"
#include "action/configurer/GridDistributor.h"
#include "action/configurer/GridSelector.h"
#include "action/configurer/LineTracerEditorPanel.h"
#include "action/configurer/MyToggleButton.h"
#include "action/configurer/RibbonPopupToggle.h"
#include "action/configurer/SpikeEditorPanel.h"
#include "action/configurer/SpikeTracerEditorPanel.h"
#include "action/configurer/SpikeTypePanel.h"
#include "action/configurer/SubPanelPopup.h"
#include "action/configurer/TableActionEditor.h"
#include "action/configurer/ToolEditorRegistry.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <numbers>

namespace {

// A panel's own label with the text.
QLabel *labelOf(QWidget *panel, const QString &text)
{
    // `findChildren` searches nested widgets too. The text must match exactly, spaces included,
    // and the first match wins.
    for (QLabel *label : panel->findChildren<QLabel *>())
        if (label->text() == text)
            return label;
    return nullptr;
}

// The parameter is a tool key; each of the listed tools must show the same ribbon behaviour in its
// own panel.
class RibbonPopup : public ShapeToolTest, public ::testing::WithParamInterface<const char *>
{
};

TEST_P(RibbonPopup, TheToggleLendsTheSharedRibbonPanelBelowItself)
{
    ASSERT_TRUE(choose(QString::fromLatin1(GetParam())));
    ActionEditor *panel = ToolEditorRegistry::getCurrentEditor();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(bar.containsComponent(panel));
    auto *toggle = panel->findChild<RibbonPopupToggle *>();
    ASSERT_TRUE(toggle);
    EXPECT_EQ(toggle->toolTip(), QStringLiteral("Turn on/off ribbon mode"));
    EXPECT_FALSE(toggle->icon().isNull());
    BrushModeEditor *brush = BrushModeEditor::getInstance();
    // Set while the popup is closed, so opening it has to carry the 14 over to the tool's stroke,
    // not just later edits.
    brush->widthSpinner()->setValue(14.0);

    toggle->click();
    EXPECT_TRUE(tool->isRibbonMode());
    // The one shared editor is moved into this toggle's popup and, a few lines on, tied to the
    // current tool.
    EXPECT_EQ(brush->parentWidget(), toggle->popup());
    EXPECT_TRUE(toggle->popup()->isVisible());
    EXPECT_TRUE(brush->isEnabled());
    EXPECT_EQ(brush->getAssociateAction(), tool);
    EXPECT_EQ(tool->getRibbonStroke()->getLineWidth(), 14.0f);
    // The popup belongs 25 pixels below the toggle's top left corner in screen coordinates. The
    // tolerance is the sum of both offsets, for instance 2 across and 2 down.
    const QPoint misplacement = toggle->popup()->pos() - toggle->mapToGlobal(QPoint(0, 25));
    EXPECT_LE(misplacement.manhattanLength(), 4);

    // Closed as by a click elsewhere: ribbon mode stays, the sub-panel
    // goes back, out of sight.
    toggle->popup()->hide();
    EXPECT_TRUE(tool->isRibbonMode());
    EXPECT_EQ(brush->parentWidget(), toggle);
    EXPECT_TRUE(brush->isHidden());
    // Ribbon mode outlived the popup, so this click switches it off and does not open the popup
    // again.
    toggle->click();
    EXPECT_FALSE(tool->isRibbonMode());

    // Switched on once more, so that choosing the tool again has something to reset.
    toggle->click();
    choose(QString::fromLatin1(GetParam()));
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_FALSE(tool->isRibbonMode());
    EXPECT_FALSE(toggle->popup()->isVisible());
    // The brush editor is a shared instance, so the changed width is put back.
    brush->widthSpinner()->setValue(BrushModeEditor::DEFAULT_WIDTH);
}

INSTANTIATE_TEST_SUITE_P(Panels, RibbonPopup,
                         ::testing::Values("RoundedRectangleTool", "LineTool", "TableTool", "RegularPolygonTool"));

// Steps through axis lock, tracer on, edited values, tracer off, and a second choice of the tool
// with the tracer on. The order matters, since later checks rely on the lock and the spacing set
// earlier.
TEST_F(ShapeToolTest, TheLinePanelSwitchesTheSpokeTracer)
{
    auto *line = chooseTool<ActionDrawLine>();
    ASSERT_TRUE(line);
    // The cast gives null when some other panel is current, and the assertion then stops the test.
    auto *panel = qobject_cast<LineTracerEditorPanel *>(ToolEditorRegistry::getCurrentEditor());
    ASSERT_TRUE(panel);
    EXPECT_TRUE(bar.containsComponent(panel));
    DrawingConstraints &constraints = DrawingConstraints::getInstance();
    const QList<QDoubleSpinBox *> spinners{panel->spacingSpinner(), panel->beginAngleSpinner(),
                                           panel->innerRadiusSpinner(), panel->outerRadiusSpinner()};
    // The leading space is part of the label's text.
    QLabel *spacingLabel = labelOf(panel, QStringLiteral(" trace angular spacing:"));
    ASSERT_TRUE(spacingLabel);
    EXPECT_FALSE(panel->tracerToggle()->isChecked());
    for (QDoubleSpinBox *spinner : spinners)
        EXPECT_FALSE(spinner->isEnabled());
    EXPECT_FALSE(spacingLabel->isEnabled());
    EXPECT_EQ(panel->tracerToggle()->toolTip(), QStringLiteral("enable/disable recursive tracer tool"));
    EXPECT_EQ(panel->axisToggle()->toolTip(), QStringLiteral("Draw a horizontal/vertical line"));

    // Locked before the tracer is switched on, so that the lock can be seen to survive it.
    panel->axisToggle()->click();
    EXPECT_TRUE(line->isAxisLock());

    panel->tracerToggle()->click();
    EXPECT_TRUE(constraints.isEnabled());
    // Switching on replaces the fixture's spacing of 20 with the panel's 30.
    EXPECT_EQ(constraints.getSpacing(), 30.0);
    EXPECT_EQ(line->getInnerRadius(), 60.0);
    EXPECT_EQ(line->getOuterRadius(), 90.0);
    EXPECT_EQ(line->getBeginAngle(), 180.0);
    // The lock cannot be changed while the tracer runs; its checked state is kept for later.
    EXPECT_FALSE(panel->axisToggle()->isEnabled());
    for (QDoubleSpinBox *spinner : spinners)
        EXPECT_TRUE(spinner->isEnabled());
    EXPECT_TRUE(spacingLabel->isEnabled());

    // The fraction is dropped, not rounded: 12.9 becomes 12, not 13.
    panel->spacingSpinner()->setValue(12.9);
    EXPECT_EQ(constraints.getSpacing(), 12.0);
    // Both radii arrive unchanged, and the negative angle stays -45 instead of being wrapped to
    // 315.
    panel->innerRadiusSpinner()->setValue(0.0);
    panel->outerRadiusSpinner()->setValue(6000.0);
    panel->beginAngleSpinner()->setValue(-45.0);
    EXPECT_EQ(line->getInnerRadius(), 0.0);
    EXPECT_EQ(line->getOuterRadius(), 6000.0);
    EXPECT_EQ(line->getBeginAngle(), -45.0);

    // Off again: the lock comes back as it was.
    panel->tracerToggle()->click();
    EXPECT_FALSE(constraints.isEnabled());
    EXPECT_TRUE(panel->axisToggle()->isEnabled());
    EXPECT_TRUE(panel->axisToggle()->isChecked());

    // Chosen again, the tool starts with the tracer off at the spinner's
    // whole spacing.
    panel->tracerToggle()->click();
    // Chosen while the tracer is on, so the checks below see a real reset. Only the switch is
    // reset: the spacing stays at the edited 12.
    chooseTool<ActionDrawLine>();
    EXPECT_FALSE(panel->tracerToggle()->isChecked());
    EXPECT_FALSE(constraints.isEnabled());
    EXPECT_FALSE(panel->spacingSpinner()->isEnabled());
    EXPECT_EQ(constraints.getSpacing(), 12.0);
    EXPECT_EQ(LineTracerEditorPanel::getInstance(), panel);
}

class TablePanelTest : public ShapeToolTest
{
protected:
    TablePanelTest()
    {
        grid = chooseTool<TableTool>();
        panel = qobject_cast<TableActionEditor *>(ToolEditorRegistry::getCurrentEditor());
        // The handle test compares pixel positions, so the bar is given a fixed size and the
        // pending events are run to let the layout settle.
        bar.resize(1000, 40);
        QCoreApplication::processEvents();
    }

    TableTool *grid = nullptr;
    TableActionEditor *panel = nullptr;
};

TEST_F(TablePanelTest, AddAndRemoveSendTheWholeList)
{
    ASSERT_TRUE(grid && panel);
    GridSelector *rows = panel->rowSelector();
    // Connected before the first click, so the counts below take in every signal. Argument 0 names
    // the selector's command, argument 1 holds the complete list.
    QSignalSpy sent(rows, &GridSelector::divisionsChanged);
    EXPECT_EQ(rows->distributor()->positions(), (QList<float>{0.3333f, 0.6666f}));

    rows->addButton()->click();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0][0].toString(), QStringLiteral("ChangeRow"));
    // Adding spreads all divisions evenly again: n of them sit at i / (n + 1), so three give 0.25,
    // 0.5 and 0.75 and the old thirds are gone.
    const QList<float> quarters{0.25f, 0.5f, 0.75f};
    EXPECT_EQ(sent[0][1].value<QList<float>>(), quarters);
    EXPECT_EQ(grid->getRowFractions(), quarters);
    EXPECT_EQ(grid->getColumnFractions(), (QList<float>{0.3333f, 0.6666f}));

    // Three removals after one addition make four signals, the last with an empty list.
    for (int i = 0; i < 3; ++i)
        rows->removeButton()->click();
    ASSERT_EQ(sent.size(), 4);
    EXPECT_TRUE(sent[3][1].value<QList<float>>().isEmpty());
    EXPECT_TRUE(grid->getRowFractions().isEmpty());
    // With nothing left to remove, no signal is sent.
    rows->removeButton()->click();
    EXPECT_EQ(sent.size(), 4);
    // The first division added to an empty list goes to 1 / 2.
    rows->addButton()->click();
    EXPECT_EQ(grid->getRowFractions(), QList<float>{0.5f});

    // Unlike adding, removing drops the last division and leaves the rest in place: 0.3333 does
    // not move to the middle. The rows are untouched.
    panel->columnSelector()->removeButton()->click();
    EXPECT_EQ(grid->getColumnFractions(), QList<float>{0.3333f});
    EXPECT_EQ(grid->getRowFractions(), QList<float>{0.5f});
}

TEST_F(TablePanelTest, AHandlePushesItsNeighbourAndStopsAtTheEnd)
{
    ASSERT_TRUE(grid && panel);
    GridDistributor *columns = panel->columnSelector()->distributor();
    // The pixel numbers below hold for this width only. 0.3333 x 106 is 35.3, and the 4 pixel wide
    // handle begins 2 to the left of 35, at 33; 0.6666 x 106 is 70.7, which gives 68.
    ASSERT_EQ(columns->width(), 106);
    EXPECT_EQ(columns->handleRect(0), QRect(33, 6, 4, 8));
    EXPECT_EQ(columns->handleRect(1).x(), 68);

    const QPoint first = columns->handleRect(0).center();
    QTest::mousePress(columns, Qt::LeftButton, Qt::NoModifier, first);
    // Percentages are cut off, not rounded, as the 66% for 0.6666 further down shows.
    EXPECT_EQ(columns->positionLabel()->text(), QStringLiteral("33%"));
    // 0.3333 + 40 / 106 passes the second handle at 0.6666.
    mouseMoveHeld(columns, first + QPoint(40, 0));
    // The pointer stands for about 0.711, but the handle stops level with its neighbour, which has
    // not moved yet.
    EXPECT_EQ(columns->positions(), (QList<float>{0.6666f, 0.6666f}));
    EXPECT_EQ(columns->positionLabel()->text(), QStringLiteral("66%"));
    // From here the neighbour takes over the drag. Its position is still counted from where the
    // press began, 0.3333 + 50 / 106 = 0.805, while the first handle stays at 0.6666.
    mouseMoveHeld(columns, first + QPoint(50, 0));
    EXPECT_EQ(columns->positions()[0], 0.6666f);
    EXPECT_NEAR(columns->positions()[1], 0.3333f + 50.0f / 106.0f, 1e-6);
    // 0.3333 + 200 / 106 would be about 2.22, so the position is held at the end, 1.0.
    mouseMoveHeld(columns, first + QPoint(200, 0));
    EXPECT_EQ(columns->positions()[1], 1.0f);
    EXPECT_EQ(columns->positionLabel()->text(), QStringLiteral("100%"));
    QTest::mouseRelease(columns, Qt::LeftButton, Qt::NoModifier, first + QPoint(200, 0));
    EXPECT_EQ(grid->getColumnFractions(), (QList<float>{0.6666f, 1.0f}));

    // A press beside the handles drags nothing.
    QTest::mousePress(columns, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    mouseMoveHeld(columns, QPoint(60, 10));
    EXPECT_EQ(grid->getColumnFractions(), (QList<float>{0.6666f, 1.0f}));
}

class SpikePanelTest : public ShapeToolTest
{
protected:
    SpikePanelTest()
    {
        polygon = chooseTool<RegularPolygonTool>();
        panel = qobject_cast<SpikeEditorPanel *>(ToolEditorRegistry::getCurrentEditor());
    }

    // A style's number is also the index of its button in the picker.
    void chooseStyle(int style) { panel->stylePicker()->buttons().at(style)->click(); }

    RegularPolygonTool *polygon = nullptr;
    SpikeEditorPanel *panel = nullptr;
};

// `isHidden` asks whether a widget was itself hidden, so the result does not depend on its parents
// being on screen, as `isVisible` would. Settings that a style lacks are hidden or merely
// disabled, and the two are checked separately.
TEST_F(SpikePanelTest, TheStyleDecidesWhichSettingsShow)
{
    ASSERT_TRUE(polygon && panel);
    EXPECT_TRUE(bar.containsComponent(panel));
    EXPECT_TRUE(panel->stylePicker()->buttons().at(0)->isChecked());
    EXPECT_FALSE(panel->edgeSpinner()->isEnabled());
    EXPECT_TRUE(panel->revolutionsSpinner()->isHidden());

    chooseStyle(6);
    EXPECT_EQ(polygon->getStyle(), 6);
    EXPECT_EQ(panel->stylePicker()->getSelectedSpikeType(), 6);
    EXPECT_GT(panel->stylePicker()->getLastEventTime(), 0);
    // Style 6 has no use for sides or edge, so both go with their labels, and the revolutions and
    // the start fraction show instead.
    EXPECT_TRUE(panel->sidesSpinner()->isHidden());
    EXPECT_TRUE(panel->sidesLabel()->isHidden());
    EXPECT_TRUE(panel->edgeSpinner()->isHidden());
    EXPECT_TRUE(panel->edgeLabel()->isHidden());
    EXPECT_FALSE(panel->revolutionsSpinner()->isHidden());
    EXPECT_FALSE(panel->innerFractionSpinner()->isHidden());
    EXPECT_EQ(panel->innerFractionLabel()->text(), QStringLiteral("inner r fraction:"));
    EXPECT_FALSE(panel->innerFractionLabel()->isHidden());
    panel->revolutionsSpinner()->setValue(3);
    // Two similar fractions must be kept apart: this spinner sets the spiral's start, while the
    // edge spinner below sets the inner fraction.
    panel->innerFractionSpinner()->setValue(0.5);
    EXPECT_EQ(polygon->getSpiralRevolutions(), 3);
    EXPECT_EQ(polygon->getSpiralStart(), 0.5f);

    chooseStyle(1);
    EXPECT_FALSE(panel->sidesSpinner()->isHidden());
    EXPECT_FALSE(panel->edgeSpinner()->isHidden());
    EXPECT_TRUE(panel->edgeSpinner()->isEnabled());
    EXPECT_TRUE(panel->revolutionsSpinner()->isHidden());
    panel->edgeSpinner()->setValue(0.25);
    EXPECT_EQ(polygon->getInnerFraction(), 0.25f);
    // The spinner raises 1 to 3, a stricter limit than the tool's own `setSides`, which allows
    // two.
    panel->sidesSpinner()->setValue(1);
    EXPECT_EQ(panel->sidesSpinner()->value(), 3);
    EXPECT_EQ(polygon->getSides(), 3);

    chooseStyle(0);
    // For style 0 the edge setting stays in view but disabled, unlike for style 6, where it is
    // hidden.
    EXPECT_FALSE(panel->edgeSpinner()->isEnabled());
    EXPECT_FALSE(panel->edgeLabel()->isEnabled());
    EXPECT_EQ(polygon->getStyle(), 0);
}

TEST_F(SpikePanelTest, TheFixedAngleBoxStopsTheTiltFollowingThePointer)
{
    ASSERT_TRUE(polygon && panel);
    EXPECT_TRUE(polygon->isFollowMouse());
    EXPECT_FALSE(panel->fixedAngleBox()->isChecked());
    EXPECT_FALSE(panel->angleSpinner()->isEnabled());
    panel->fixedAngleBox()->click();
    EXPECT_TRUE(panel->angleSpinner()->isEnabled());
    EXPECT_FALSE(polygon->isFollowMouse());
    // The spinner works in degrees and the tool in radians, so 90 arrives as about 1.5708.
    panel->angleSpinner()->setValue(90);
    EXPECT_NEAR(polygon->getFixedAngle(), 1.5708, 1e-4);
    panel->fixedAngleBox()->click();
    EXPECT_TRUE(polygon->isFollowMouse());
    EXPECT_FALSE(panel->angleSpinner()->isEnabled());
}

TEST_F(SpikePanelTest, TheTracerToggleOpensTheSpikeTracer)
{
    ASSERT_TRUE(polygon && panel);
    DrawingConstraints &constraints = DrawingConstraints::getInstance();
    SpikeTracerEditorPanel *tracer = SpikeTracerEditorPanel::getInstance();
    EXPECT_FALSE(tracer->radiusIncrementSpinner()->isEnabled());
    // A value can be set on a disabled spinner. Both are set ahead of the click to see what the
    // tool receives when the tracer is switched on.
    tracer->radiusIncrementSpinner()->setValue(1);
    tracer->minRadiusSpinner()->setValue(4);

    panel->tracerToggle()->click();
    EXPECT_TRUE(constraints.isEnabled());
    // The 1 entered above comes through as 2, whereas the minimum radius of 4 arrives unchanged.
    EXPECT_EQ(constraints.getSpacing(), 2.0);
    EXPECT_EQ(polygon->getMinRadius(), 4.0f);
    EXPECT_TRUE(tracer->radiusIncrementSpinner()->isEnabled());
    EXPECT_EQ(tracer->parentWidget(), panel->tracerPopup());
    EXPECT_TRUE(panel->tracerPopup()->isVisible());
    // This popup belongs 20 pixels below its toggle, not 25 as the ribbon's does.
    const QPoint misplacement = panel->tracerPopup()->pos() - panel->tracerToggle()->mapToGlobal(QPoint(0, 20));
    EXPECT_LE(misplacement.manhattanLength(), 4);
    // With the tracer on, each edit reaches the constraints or the tool at once.
    tracer->radiusIncrementSpinner()->setValue(24);
    tracer->angleIncrementSpinner()->setValue(15);
    tracer->minRadiusSpinner()->setValue(6);
    EXPECT_EQ(constraints.getSpacing(), 24.0);
    EXPECT_EQ(constraints.getAngle(), 15.0);
    EXPECT_EQ(polygon->getMinRadius(), 6.0f);

    // The popup closed, the sub-panel stays with the panel.
    panel->tracerPopup()->hide();
    EXPECT_EQ(tracer->parentWidget(), panel);
    EXPECT_TRUE(constraints.isEnabled());
    // The toggle is still checked after the popup closed, so one click is enough to switch the
    // tracer off.
    panel->tracerToggle()->click();
    EXPECT_FALSE(constraints.isEnabled());

    // Chosen again: both toggles off, normal mode, the tracer off.
    panel->tracerToggle()->click();
    panel->ribbonToggle()->click();
    // Makes sure ribbon mode was really on, since otherwise the checks after the next choice would
    // prove nothing.
    ASSERT_TRUE(polygon->isRibbonMode());
    chooseTool<RegularPolygonTool>();
    EXPECT_FALSE(panel->tracerToggle()->isChecked());
    EXPECT_FALSE(panel->ribbonToggle()->isChecked());
    EXPECT_FALSE(polygon->isRibbonMode());
    EXPECT_FALSE(constraints.isEnabled());
    EXPECT_FALSE(panel->tracerPopup()->isVisible());
}

} // namespace
