// The blend, composite, merge, turbulence and displacement map dialogs and
// their rule panels, driven through their widgets.
#include "FilterDialogTestSupport.h"

#include "filter/BlendParam.h"
#include "filter/ComplexFilterParam.h"
#include "filter/CompositeParam.h"
#include "filter/DisplacementMapParam.h"
#include "filter/MergeParam.h"
#include "filter/TurbulenceParam.h"
#include "filter/gui/BlendDialog.h"
#include "filter/gui/BlendKPanel.h"
#include "filter/gui/CompKPanel.h"
#include "filter/gui/CompositeDialog.h"
#include "filter/gui/DisplacementMapDialog.h"
#include "filter/gui/FilterPreviewRenderer.h"
#include "filter/gui/InOutPanel.h"
#include "filter/gui/MergeDialog.h"
#include "filter/gui/MergeNodePanel.h"
#include "filter/gui/PreviewLabel.h"
#include "filter/gui/TurbulenceDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Type = CompositeRule::Type;

// Finds the button by its object name and sends it a real mouse click, so the dialog is confirmed
// through its own signal handling. The name has to match the one the dialog gives its button.
void clickOk(FilterDialog &dialog)
{
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
}

// The assertion leaves only this helper when the button is missing; the calling test carries on
// with the failure recorded. ASSERT macros need a function that returns void, hence the return
// type.
void clickButton(QWidget *parent, const char *objectName)
{
    auto *button = parent->findChild<QAbstractButton *>(QString::fromLatin1(objectName));
    ASSERT_TRUE(button) << objectName;
    QTest::mouseClick(button, Qt::LeftButton);
}

// Reads the first argument of the newest signal. The spy must hold at least one, since last() has
// nothing to return on an empty list.
CompositeRule lastRule(const QSignalSpy &spy)
{
    return spy.last().at(0).value<CompositeRule>();
}

} // namespace

TEST(RulePanels, EachButtonFiresItsRuleAndReselectingFiresAgain)
{
    CompKPanel composite;
    BlendKPanel blend;
    // Both panels have to be shown: isVisible() on a child is false while its parent is hidden,
    // and the coefficient row is checked that way below.
    composite.show();
    blend.show();
    EXPECT_EQ(composite.getRule(), CompositeRule::arithmetic(0, 1, 1, 0));
    EXPECT_EQ(blend.getRule(), CompositeRule());
    EXPECT_TRUE(composite.button(Type::Arithmetic)->isChecked());
    // The blend panel's Over button is the one labelled by the object name `normalButton`, as the
    // last case of the table shows.
    EXPECT_TRUE(blend.button(Type::Over)->isChecked());
    EXPECT_EQ(composite.coefficient(0)->size(), QSize(55, 22));
    EXPECT_DOUBLE_EQ(composite.coefficient(3)->maximum(), 10.0);
    EXPECT_DOUBLE_EQ(composite.coefficient(3)->minimum(), -1.0);

    QSignalSpy compositeSpy(&composite, &CompKPanel::compositeRule);
    QSignalSpy blendSpy(&blend, &BlendKPanel::compositeRule);
    // `xorButton` and `arithmeticButton` each stand twice in a row. The second click hits a button
    // that is already checked, and must fire all the same. Only the arithmetic rule shows the
    // coefficients.
    const struct
    {
        QWidget *panel;
        QSignalSpy *spy;
        const char *button;
        CompositeRule rule;
        bool coefficientsShown;
    } cases[] = {
        {&composite, &compositeSpy, "xorButton", CompositeRule(Type::Xor), false},
        {&composite, &compositeSpy, "xorButton", CompositeRule(Type::Xor), false},
        {&composite, &compositeSpy, "overButton", CompositeRule(Type::Over), false},
        {&composite, &compositeSpy, "inButton", CompositeRule(Type::In), false},
        {&composite, &compositeSpy, "outButton", CompositeRule(Type::Out), false},
        {&composite, &compositeSpy, "atopButton", CompositeRule(Type::Atop), false},
        {&composite, &compositeSpy, "arithmeticButton", CompositeRule::arithmetic(0, 1, 1, 0), true},
        {&composite, &compositeSpy, "arithmeticButton", CompositeRule::arithmetic(0, 1, 1, 0), true},
        {&blend, &blendSpy, "multiplyButton", CompositeRule(Type::Multiply), false},
        {&blend, &blendSpy, "screenButton", CompositeRule(Type::Screen), false},
        {&blend, &blendSpy, "darkenButton", CompositeRule(Type::Darken), false},
        {&blend, &blendSpy, "lightenButton", CompositeRule(Type::Lighten), false},
        {&blend, &blendSpy, "normalButton", CompositeRule(Type::Over), false},
    };
    // The spies are not cleared between cases, so each panel has a running total. After the second
    // click on `xorButton` the composite total is 2.
    int compositeCount = 0;
    int blendCount = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        clickButton(c.panel, c.button);
        ++(c.panel == &composite ? compositeCount : blendCount);
        // Equality, not a minimum: a click that fired twice, say once for the button left and once
        // for the button chosen, would fail. It also guards lastRule() against an empty spy.
        ASSERT_EQ(c.spy->count(), c.panel == &composite ? compositeCount : blendCount);
        EXPECT_EQ(lastRule(*c.spy), c.rule);
        if (c.panel == &composite) {
            EXPECT_EQ(composite.getRule(), c.rule);
            EXPECT_EQ(composite.coefficientRow()->isVisible(), c.coefficientsShown);
        } else {
            EXPECT_EQ(blend.getRule(), c.rule);
        }
    }
}

TEST(RulePanels, CoefficientsMakeArithmeticRulesAndPresetInIsSilent)
{
    CompKPanel panel;
    panel.show();
    QSignalSpy spy(&panel, &CompKPanel::compositeRule);
    // One change of a spinner gives one signal. The value 0.5 is exact in both double and float,
    // so the rule compares equal without a tolerance.
    panel.coefficient(0)->setValue(0.5);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(lastRule(spy), CompositeRule::arithmetic(0.5f, 1, 1, 0));

    // The row's space goes when it hides.
    const int shown = panel.sizeHint().height();
    clickButton(&panel, "xorButton");
    // The panel's actual height is compared with the earlier size hint, so it must have been
    // resized by the time the click returns, not merely have a smaller hint.
    EXPECT_LT(panel.height(), shown);
    // The spinners keep what they held.
    clickButton(&panel, "arithmeticButton");
    EXPECT_EQ(lastRule(spy), CompositeRule::arithmetic(0.5f, 1, 1, 0));
    EXPECT_TRUE(panel.coefficientRow()->isVisible());

    // Emptied so that a signal from presetIn() could not hide among the earlier ones.
    spy.clear();
    // Selects the In rule and hides the coefficients as a click would, but announces nothing. Code
    // that listens to the panel has to read getRule() afterwards.
    panel.presetIn();
    EXPECT_EQ(spy.count(), 0);
    EXPECT_TRUE(panel.button(Type::In)->isChecked());
    EXPECT_FALSE(panel.coefficientRow()->isVisible());
    EXPECT_EQ(panel.getRule(), CompositeRule(Type::In));
}

TEST(CombiningDialogs, ConfirmedUnchangedGiveTheirKindsDefaults)
{
    BlendDialog blend(nullptr);
    CompositeDialog composite(nullptr);
    DisplacementMapDialog displacement(nullptr);
    MergeDialog merge(nullptr);
    // The four dialogs go through the same steps: show, take a source, confirm. Nothing is edited
    // in between, so what they return is purely their starting state.
    for (FilterDialog *dialog : std::initializer_list<FilterDialog *>{&blend, &composite, &displacement, &merge}) {
        dialog->show();
        dialog->setSourceObject(filledRectangle(0, 0, 30, 30));
        clickOk(*dialog);
        // On a dialog getResult() is a number for how it was closed, 0 after OK. On a primitive,
        // as further down, it is the name of its output.
        EXPECT_EQ(dialog->getResult(), 0) << dialog->windowTitle().toStdString();
        EXPECT_FALSE(dialog->isVisible());
    }
    EXPECT_EQ(blend.windowTitle(), QStringLiteral("Blend Filter"));
    const auto b = std::dynamic_pointer_cast<BlendParam>(blend.getFilterPrimitive());
    ASSERT_TRUE(b);
    EXPECT_EQ(b->getRule(), CompositeRule());
    // The first input stays unnamed until one is chosen, while the second is written out as
    // `SourceGraphic` from the start.
    EXPECT_TRUE(b->getIn().isEmpty());
    EXPECT_EQ(b->getIn2(), QStringLiteral("SourceGraphic"));
    EXPECT_EQ(b->getResult(), blend.getInOutPanel()->getResultName());

    const auto c = std::dynamic_pointer_cast<CompositeParam>(composite.getFilterPrimitive());
    ASSERT_TRUE(c);
    EXPECT_EQ(c->getRule(), CompositeRule::arithmetic(0, 1, 1, 0));

    // The primitive takes the scale it shows at once.
    const auto d = std::dynamic_pointer_cast<DisplacementMapParam>(displacement.getFilterPrimitive());
    ASSERT_TRUE(d);
    // The numbers follow the channel buttons tested further down: blue 0, green 1, red 2, alpha 3.
    // The dialog thus starts with alpha for x and red for y.
    EXPECT_EQ(d->getXChannel(), 3);
    EXPECT_EQ(d->getYChannel(), 2);
    EXPECT_DOUBLE_EQ(d->getScale(), 5.0);
    EXPECT_EQ(d->getIn2(), QStringLiteral("SourceGraphic"));

    // A merge without nodes has no primitive, so a caller must expect null even after OK.
    EXPECT_FALSE(merge.getFilterPrimitive());
    // Waited for while the dialogs still exist, as they are destroyed when the test returns.
    for (FilterDialog *dialog : std::initializer_list<FilterDialog *>{&blend, &composite, &displacement, &merge})
        ASSERT_TRUE(previewsSettle(*dialog));
}

TEST(CombiningDialogs, RulesAndInputsReachTheCompositePrimitive)
{
    CompositeDialog dialog(nullptr);
    dialog.show();
    dialog.setSourceObject(filledRectangle(0, 0, 30, 30));
    CompKPanel *panel = dialog.rulePanel();
    EXPECT_EQ(dialog.getOutputPreviewLabel()->alignment(), Qt::AlignLeft | Qt::AlignTop);
    // Set before the detour through Xor. The confirmed primitive further down still carries 0.5,
    // so hiding the row does not reset its spinners.
    panel->coefficient(0)->setValue(0.5);
    clickButton(panel, "xorButton");
    EXPECT_FALSE(panel->coefficientRow()->isVisible());
    EXPECT_EQ(std::dynamic_pointer_cast<CompositeParam>(dialog.getFilterPrimitive())->getRule(),
              CompositeRule(Type::Xor));
    clickButton(panel, "arithmeticButton");
    EXPECT_TRUE(panel->coefficientRow()->isVisible());

    // The entry at index 2 is `SourceAlpha`, and index 1 of the second list is `SourceGraphic`, as
    // the checks below confirm. A changed order of entries would show there.
    dialog.getInOutPanel()->inList()->setCurrentIndex(2);
    // setText() emits textChanged but not textEdited, so the name has to reach the primitive
    // without a keystroke.
    dialog.getInOutPanel()->resultField()->setText(QStringLiteral("mixed"));
    dialog.getInOutPanel()->in2List()->setCurrentIndex(1);
    clickOk(dialog);
    const auto c = std::dynamic_pointer_cast<CompositeParam>(dialog.getFilterPrimitive());
    EXPECT_EQ(c->getRule(), CompositeRule::arithmetic(0.5f, 1, 1, 0));
    EXPECT_EQ(c->getIn(), QStringLiteral("SourceAlpha"));
    EXPECT_EQ(c->getIn2(), QStringLiteral("SourceGraphic"));
    EXPECT_EQ(c->getResult(), QStringLiteral("mixed"));
    ASSERT_TRUE(previewsSettle(dialog));
}

TEST(CombiningDialogs, EachChangeMakesANewPrimitiveAndLeavesTheOldOne)
{
    BlendDialog blend(nullptr);
    DisplacementMapDialog displacement(nullptr);
    blend.show();
    displacement.show();
    // Holding the old pointer keeps that primitive alive, so the test can see that it was not
    // edited in place. An in-place change would turn its rule to Screen as well.
    const FilterParamPtr before = blend.getFilterPrimitive();
    clickButton(&blend, "screenButton");
    const FilterParamPtr after = blend.getFilterPrimitive();
    EXPECT_NE(before, after);
    EXPECT_EQ(std::dynamic_pointer_cast<BlendParam>(before)->getRule(), CompositeRule());
    EXPECT_EQ(std::dynamic_pointer_cast<BlendParam>(after)->getRule(), CompositeRule(Type::Screen));

    // The rows build on each other: a click changes one axis and the other keeps its value from
    // the row before. From (3, 2), `xBlueButton` gives (0, 2), `xGreenButton` (1, 2) and
    // `yAlphaButton` (1, 3). Reordering the rows would change the expected numbers.
    const struct
    {
        const char *button;
        int x;
        int y;
    } channels[] = {
        {"xBlueButton", 0, 2},  {"xGreenButton", 1, 2}, {"yAlphaButton", 1, 3},
        {"yBlueButton", 1, 0},  {"xRedButton", 2, 0},   {"xAlphaButton", 3, 0},
    };
    for (const auto &c : channels) {
        SCOPED_TRACE(c.button);
        // Read before OK is pressed, so the primitive must be replaced on each click and not just
        // when the dialog is confirmed.
        const FilterParamPtr old = displacement.currentPrimitive();
        clickButton(&displacement, c.button);
        const auto d = std::dynamic_pointer_cast<DisplacementMapParam>(displacement.currentPrimitive());
        EXPECT_NE(d, old);
        EXPECT_EQ(d->getXChannel(), c.x);
        EXPECT_EQ(d->getYChannel(), c.y);
    }
    displacement.scaleSpinner()->setValue(12.5);
    clickOk(displacement);
    const auto d = std::dynamic_pointer_cast<DisplacementMapParam>(displacement.getFilterPrimitive());
    EXPECT_DOUBLE_EQ(d->getScale(), 12.5);
    // Left by the last row of the table; a new scale must not disturb the channels.
    EXPECT_EQ(d->getXChannel(), 3);
    EXPECT_EQ(displacement.scaleSpinner()->maximum(), 500.0);
}

TEST(MergeDialog, SourcesBuildTheNodesAndResetRemovesThem)
{
    // The source already has a filter, whose one primitive names its output. That name becomes the
    // third entry in the list of sources, after the two standard ones.
    auto source = filledRectangle(0, 0, 30, 30);
    auto filter = std::make_shared<FilterDefinition>();
    auto earlier = std::make_shared<BlendParam>();
    earlier->setResult(QStringLiteral("earlier"));
    filter->getPrimitives().append(earlier);
    source->setFilter(filter);

    MergeDialog dialog(nullptr);
    dialog.show();
    dialog.setSourceObject(source);
    MergeNodePanel *panel = dialog.nodePanel();
    QComboBox *sources = panel->sourcesList();
    ASSERT_EQ(sources->count(), 3);
    EXPECT_EQ(sources->itemText(0), QStringLiteral("SourceGraphic"));
    EXPECT_EQ(sources->itemText(1), QStringLiteral("SourceAlpha"));
    // The proposed name is `fr_` followed by seven more characters. Only its form is checked, not
    // the rest of the text.
    EXPECT_EQ(panel->resultField()->text().size(), 10);
    EXPECT_TRUE(panel->resultField()->text().startsWith(QStringLiteral("fr_")));

    // Choosing in the list announces nothing.
    sources->setCurrentIndex(1);
    EXPECT_FALSE(dialog.getFilterPrimitive());
    sources->setCurrentIndex(0);

    // Attached after the choices above, so it counts only what the buttons send from here on.
    QSignalSpy spy(panel, &MergeNodePanel::mergeNodesChanged);
    clickButton(panel, "addSourceButton");
    // The same source is added a second time on purpose: duplicates are kept, and each click adds
    // one more node.
    clickButton(panel, "addSourceButton");
    // The label is a fixed prefix ending in `$>`, then the names in order of adding, joined by
    // `::`. With no nodes only the prefix is left, as seen after the reset.
    EXPECT_EQ(panel->nodesLabel()->text(), QStringLiteral("Merge nodes$>SourceGraphic::SourceGraphic"));
    auto merged = std::dynamic_pointer_cast<MergeParam>(dialog.getFilterPrimitive());
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->getInputs(), QStringList({QStringLiteral("SourceGraphic"), QStringLiteral("SourceGraphic")}));
    EXPECT_EQ(merged->getResult(), panel->resultField()->text());
    ASSERT_TRUE(previewsSettle(dialog));
    EXPECT_FALSE(dialog.getPreviewImage().isNull());

    // Picks `earlier`, the output named by the source's own filter.
    sources->setCurrentIndex(2);
    panel->resultField()->setText(QStringLiteral("stack"));
    clickButton(panel, "addSourceButton");
    merged = std::dynamic_pointer_cast<MergeParam>(dialog.getFilterPrimitive());
    EXPECT_EQ(merged->getInputs()->last(), QStringLiteral("earlier"));
    EXPECT_EQ(merged->getResult(), QStringLiteral("stack"));

    clickButton(panel, "resetButton");
    // Three adds and one reset. Picking a source and renaming the result in between sent nothing,
    // or the count would be higher.
    EXPECT_EQ(spy.count(), 4);
    // The reset announces itself with a null pointer, which a receiver has to take as "no
    // primitive".
    EXPECT_FALSE(spy.last().at(0).value<std::shared_ptr<MergeParam>>());
    EXPECT_EQ(panel->nodesLabel()->text(), QStringLiteral("Merge nodes$>"));
    EXPECT_FALSE(dialog.getFilterPrimitive());
    // Checked without waiting: the old preview must be gone as soon as the reset click returns,
    // not after another rendering.
    EXPECT_TRUE(dialog.getPreviewImage().isNull());
    EXPECT_FALSE(dialog.getOutputPreviewLabel()->icon());
    // Confirming with no nodes left still closes the dialog with 0, so that number alone does not
    // promise a primitive.
    clickOk(dialog);
    EXPECT_EQ(dialog.getResult(), 0);
    EXPECT_FALSE(dialog.getFilterPrimitive());
}

TEST(TurbulenceDialog, ConfirmedUnchangedGivesTheNoiseCompositedIn)
{
    TurbulenceDialog dialog(nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Turbulence Filter"));
    dialog.setSourceObject(filledRectangle(0, 0, 30, 30));
    clickOk(dialog);
    EXPECT_EQ(dialog.getResult(), 0);
    const auto compound = std::dynamic_pointer_cast<ComplexFilterParam>(dialog.getFilterPrimitive());
    ASSERT_TRUE(compound);
    EXPECT_EQ(compound->getDesc(), QStringLiteral("Turbulence"));
    // Order matters: the noise comes first, because the composite after it reads the noise by
    // name.
    ASSERT_EQ(compound->getPrimitives().size(), 2);
    const auto noise = std::dynamic_pointer_cast<TurbulenceParam>(compound->getPrimitives().at(0));
    const auto composite = std::dynamic_pointer_cast<CompositeParam>(compound->getPrimitives().at(1));
    ASSERT_TRUE(noise && composite);
    EXPECT_EQ(noise->getResult(), QStringLiteral("turbulence"));
    EXPECT_DOUBLE_EQ(noise->getBaseFrequencyX(), 0.01);
    EXPECT_DOUBLE_EQ(noise->getBaseFrequencyY(), 0.01);
    EXPECT_EQ(noise->getNumOctaves(), 1);
    EXPECT_EQ(noise->getSeed(), 0);
    EXPECT_TRUE(noise->getStitchTiles());
    EXPECT_FALSE(noise->isFractalNoise());
    EXPECT_TRUE(noise->getIn().isEmpty());
    EXPECT_EQ(composite->getRule(), CompositeRule(Type::In));
    // The fixed name `turbulence` links the two primitives. With the In rule and `SourceGraphic`
    // as second input, the noise shows only where the source is opaque.
    EXPECT_EQ(composite->getIn(), QStringLiteral("turbulence"));
    EXPECT_EQ(composite->getIn2(), QStringLiteral("SourceGraphic"));
    // The name shown in the dialog goes to the composite, since that is the output of the compound
    // as a whole.
    EXPECT_EQ(composite->getResult(), dialog.getInOutPanel()->getResultName());
    EXPECT_FALSE(dialog.rulePanel()->coefficientRow()->isVisible());
    ASSERT_TRUE(previewsSettle(dialog));
}

TEST(TurbulenceDialog, WidgetsRuleAndResultNameRebuildTheCompound)
{
    TurbulenceDialog dialog(nullptr);
    dialog.show();
    dialog.setSourceObject(filledRectangle(0, 0, 30, 30));
    // The first preview has to be finished before the spy below is attached, or its signal would
    // be counted with the rerun. The image is kept for comparison with the Out rule.
    ASSERT_TRUE(previewsSettle(dialog));
    const QImage inRule = dialog.getPreviewImage();
    ASSERT_FALSE(inRule.isNull());

    QSignalSpy rendered(dialog.outputRenderer(), &FilterPreviewRenderer::rendered);
    const FilterParamPtr before = dialog.getFilterPrimitive();
    clickButton(dialog.rulePanel(), "outButton");
    const FilterParamPtr after = dialog.getFilterPrimitive();
    EXPECT_NE(before, after);
    // Unpacks a compound and takes its second primitive, the composite. It expects a
    // ComplexFilterParam with at least two entries.
    const auto composite = [](const FilterParamPtr &p) {
        return std::dynamic_pointer_cast<CompositeParam>(
            std::dynamic_pointer_cast<ComplexFilterParam>(p)->getPrimitives().at(1));
    };
    // The earlier compound keeps its own composite, so a rule change rebuilds the pair instead of
    // editing a shared one.
    EXPECT_EQ(composite(before)->getRule(), CompositeRule(Type::In));
    EXPECT_EQ(composite(after)->getRule(), CompositeRule(Type::Out));
    ASSERT_TRUE(previewsSettle(dialog));
    // One rule change leads to exactly one finished rendering.
    EXPECT_EQ(rendered.count(), 1);
    EXPECT_NE(dialog.getPreviewImage(), inRule);

    dialog.findChild<QDoubleSpinBox *>(QStringLiteral("baseFrequencyXSpinner"))->setValue(0.2);
    dialog.findChild<QSpinBox *>(QStringLiteral("numOctavesSpinner"))->setValue(3);
    dialog.findChild<QSpinBox *>(QStringLiteral("seedSpinner"))->setValue(7);
    clickButton(&dialog, "fractalNoiseButton");
    // The box starts checked, so this click turns stitching off.
    clickButton(&dialog, "stitchBox");
    // The chosen input goes to the noise; the composite keeps reading `turbulence`.
    dialog.getInOutPanel()->inList()->setCurrentIndex(2);
    dialog.getInOutPanel()->resultField()->setText(QStringLiteral("glow"));
    clickOk(dialog);
    const auto compound = std::dynamic_pointer_cast<ComplexFilterParam>(dialog.getFilterPrimitive());
    const auto noise = std::dynamic_pointer_cast<TurbulenceParam>(compound->getPrimitives().at(0));
    EXPECT_DOUBLE_EQ(noise->getBaseFrequencyX(), 0.2);
    EXPECT_DOUBLE_EQ(noise->getBaseFrequencyY(), 0.01);
    EXPECT_EQ(noise->getNumOctaves(), 3);
    EXPECT_EQ(noise->getSeed(), 7);
    EXPECT_TRUE(noise->isFractalNoise());
    EXPECT_FALSE(noise->getStitchTiles());
    EXPECT_EQ(noise->getIn(), QStringLiteral("SourceAlpha"));
    // Still the fixed name, although the result field now says `glow`. Were the noise renamed too,
    // the composite would lose its input.
    EXPECT_EQ(noise->getResult(), QStringLiteral("turbulence"));
    EXPECT_EQ(composite(compound)->getResult(), QStringLiteral("glow"));
    // Chosen before all the edits above, so the rule must survive each rebuild of the compound.
    EXPECT_EQ(composite(compound)->getRule(), CompositeRule(Type::Out));
    ASSERT_TRUE(previewsSettle(dialog));
}
