/*
 * Checks that the option panels of the extrude and stretch tools show the tools' values and write
 * changes back to them. The tests work the panels' widgets and read the result from the tool's
 * getters; the last one also goes through a canvas gesture. Panels are reached through static
 * accessors and can outlive a test, so each test puts back the settings it changed at its end.
 */
#include "TransformToolFixture.h"

#include "action/ActionStretch.h"
#include "action/ExtrudeTool.h"
#include "action/configurer/ExtrudeEditorPanel.h"
#include "action/configurer/IconToggle.h"
#include "action/configurer/StretchEditorPanel.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "paint/ColorPaintAgent.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

TEST_F(TransformToolTest, TheExtrudePanelStartsAtTheToolsValuesAndWritesThem)
{
    auto *extrude = dynamic_cast<ExtrudeTool *>(useTool(ExtrudeTool::key()));
    ASSERT_TRUE(extrude);
    // The start values checked next hold only if earlier users of this panel restored them, as the
    // last lines of this test do.
    ExtrudeEditorPanel *panel = ExtrudeEditorPanel::getInstance();
    EXPECT_EQ(panel->roughnessSpinner()->value(), 0.4);
    EXPECT_EQ(panel->scaleXSpinner()->value(), 1.0);
    EXPECT_EQ(panel->scaleYSpinner()->value(), 1.0);
    EXPECT_TRUE(panel->vanishBackwardBox()->isChecked());

    // Binding switches the fixed factors off, whatever the box showed.
    panel->fixedScaleBox()->setChecked(true);
    EXPECT_TRUE(extrude->isFixedKind());
    // Binding the same tool again must clear the box, and the tool's flag has to follow it.
    panel->setAssociatedAction(extrude);
    EXPECT_FALSE(panel->fixedScaleBox()->isChecked());
    EXPECT_FALSE(extrude->isFixedKind());
    // The list's type is spelled out because labels and spin boxes have different pointer types,
    // from which no common one would be deduced.
    for (QWidget *widget : std::initializer_list<QWidget *>{panel->scaleXLabel(), panel->scaleXSpinner(),
                                                             panel->scaleYLabel(), panel->scaleYSpinner()})
        EXPECT_FALSE(widget->isEnabled());

    panel->fixedScaleBox()->setChecked(true);
    EXPECT_TRUE(panel->scaleXSpinner()->isEnabled());
    panel->scaleYSpinner()->setValue(1000.0);
    EXPECT_EQ(extrude->getFixedScaleY(), 1000.0f);
    // The two factors have different limits: 1000 is taken whole for y, but x ends at 50.
    panel->scaleXSpinner()->setValue(1000.0);
    EXPECT_EQ(extrude->getFixedScaleX(), 50.0f);
    panel->roughnessSpinner()->setValue(0.1);
    // The spinner holds a double; 0.1 narrowed to float is exactly 0.1f, so an exact comparison
    // works.
    EXPECT_EQ(extrude->getFlatness(), 0.1f);
    panel->vanishBackwardBox()->click();
    EXPECT_FALSE(extrude->isFarFaceBelow());
    panel->vanishBackwardBox()->click();
    EXPECT_TRUE(extrude->isFarFaceBelow());
    // Back to the start values, for the next test that uses the panel.
    panel->fixedScaleBox()->setChecked(false);
    panel->roughnessSpinner()->setValue(0.4);
    panel->scaleXSpinner()->setValue(1.0);
    panel->scaleYSpinner()->setValue(1.0);
}

TEST_F(TransformToolTest, TheStretchPanelSetsKindPointsAndFlags)
{
    auto *stretch = dynamic_cast<ActionStretch *>(useTool(ActionStretch::key()));
    ASSERT_TRUE(stretch);
    auto *panel = dynamic_cast<StretchEditorPanel *>(ToolEditorRegistry::getCurrentEditor());
    ASSERT_TRUE(panel);
    const QList<IconToggle *> &toggles = panel->kindToggles();
    ASSERT_EQ(toggles.size(), 4);
    EXPECT_TRUE(toggles[0]->isChecked());
    EXPECT_FALSE(panel->divisionsSpinner()->isEnabled());
    EXPECT_EQ(panel->divisionsSpinner()->value(), 4);

    // One click and what the tool and the divisions field must show afterwards.
    struct Step {
        int toggle;
        int kind;
        int points;
        bool divisionsEnabled;
    };
    // A toggle's index is not its kind: toggle 2 gives kind 4 and toggle 0 gives kind 2. Toggles 2
    // and 3 use the divisions field, where 4 divisions make 5 points per side; the other two have
    // a fixed 4 points and switch the field off. Toggle 0 comes last because it is already on at
    // the start and a click on it would change nothing.
    const Step steps[] = {{2, 4, 5, true}, {1, 1, 4, false}, {3, 3, 5, true}, {0, 2, 4, false}};
    for (const Step &step : steps) {
        toggles[step.toggle]->click();
        EXPECT_EQ(stretch->getKind(), step.kind) << step.toggle;
        EXPECT_EQ(stretch->getPointsPerSide(), step.points) << step.toggle;
        EXPECT_EQ(panel->divisionsSpinner()->isEnabled(), step.divisionsEnabled) << step.toggle;
        EXPECT_EQ(panel->divisionsLabel()->isEnabled(), step.divisionsEnabled) << step.toggle;
    }
    toggles[2]->click();
    // Points are one more than divisions, as both ends of the side count: 9 gives 10.
    panel->divisionsSpinner()->setValue(9);
    EXPECT_EQ(stretch->getPointsPerSide(), 10);
    panel->divisionsSpinner()->setValue(4);
    toggles[0]->click();

    panel->correlatedBox()->click();
    EXPECT_TRUE(stretch->isMovePartner());
    panel->retainOutlineBox()->click();
    EXPECT_TRUE(stretch->isKeepOutline());
    // A second click turns each flag off again.
    panel->correlatedBox()->click();
    panel->retainOutlineBox()->click();
    EXPECT_FALSE(stretch->isMovePartner());
    EXPECT_FALSE(stretch->isKeepOutline());
}

TEST_F(TransformToolTest, ChangingTheStretchKindDuringAnEditCommitsIt)
{
    auto *stretch = dynamic_cast<ActionStretch *>(useTool(ActionStretch::key()));
    ASSERT_TRUE(stretch);
    auto *panel = dynamic_cast<StretchEditorPanel *>(ToolEditorRegistry::getCurrentEditor());
    ASSERT_TRUE(panel);
    auto shape = addRect(100, 100, 100, 50);
    // A press and release on the rectangle's centre, without a drag, starts the edit.
    hover({150, 125});
    press({150, 125});
    release({150, 125});
    ASSERT_TRUE(stretch->isEditing());
    // On the top edge, a third of the way along: with 4 points per side they lie near x = 100,
    // 133, 167 and 200. Pulling this one up by 30 gives the edit something to commit.
    press({133, 100});
    dragTo({133, 70});
    release({133, 70});
    panel->kindToggles()[1]->click();
    EXPECT_FALSE(stretch->isEditing());
    EXPECT_EQ(undoManager.getUndoPresentationName(), QStringLiteral("Undo Stretch (1)"));
    panel->kindToggles()[0]->click();
}
