// The diffuse and specular lighting dialogs and their light panels, driven
// through their widgets.
#include "FilterDialogTestSupport.h"

#include "ScriptedPrompter.h"
#include "filter/ComplexFilterParam.h"
#include "filter/CompositeParam.h"
#include "filter/DiffuseLightingParam.h"
#include "filter/DistantLight.h"
#include "filter/PointLight.h"
#include "filter/SpecularLightingParam.h"
#include "filter/SpotLight.h"
#include "filter/gui/CompKPanel.h"
#include "filter/gui/DiffuseLightingDialog.h"
#include "filter/gui/DistantLightPanel.h"
#include "filter/gui/InOutPanel.h"
#include "filter/gui/PointLightPanel.h"
#include "filter/gui/SpecularLightingDialog.h"
#include "filter/gui/SpotLightPanel.h"
#include "gui/Prompter.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The parts stay null when the dialog's primitive does not have the expected form, so tests assert
// on a part before using it.
struct Product
{
    std::shared_ptr<ComplexFilterParam> compound;
    FilterParamPtr lighting;
    std::shared_ptr<CompositeParam> composite;
};

Product product(LightingDialog &dialog)
{
    Product parts;
    parts.compound = std::dynamic_pointer_cast<ComplexFilterParam>(dialog.getFilterPrimitive());
    // The order in the compound is fixed: the lighting comes first, and the composite that uses
    // its result comes last.
    if (parts.compound && parts.compound->getPrimitives().size() == 2) {
        parts.lighting = parts.compound->getPrimitives().first();
        parts.composite = std::dynamic_pointer_cast<CompositeParam>(parts.compound->getPrimitives().last());
    }
    return parts;
}

// The two lighting kinds are tried in turn; any other primitive, and null as well, gives no light.
LightPtr lightOf(const FilterParamPtr &lighting)
{
    if (const auto diffuse = std::dynamic_pointer_cast<DiffuseLightingParam>(lighting))
        return diffuse->getLight();
    if (const auto specular = std::dynamic_pointer_cast<SpecularLightingParam>(lighting))
        return specular->getLight();
    return nullptr;
}

// The status values used below are 1 for OK, 0 for the default colour and -1 for Cancel.
Prompter::ColorChoice colorChoice(int status, const QColor &color)
{
    Prompter::ColorChoice choice;
    choice.status = status;
    choice.color = color;
    return choice;
}

} // namespace

TEST(LightingDialogs, OkAtOnceGivesTheLitCompoundOfAWhitePointLight)
{
    // Both dialogs live outside the loop because the specular one is looked at again after it.
    DiffuseLightingDialog diffuse(nullptr);
    SpecularLightingDialog specular(nullptr);
    const struct
    {
        LightingDialog *dialog;
        const char *title;
        const char *description;
    } cases[] = {{&diffuse, "Diffuse Lighting Effect", "Diffuse Lighting"},
                 {&specular, "Specular Lighting Effect", "Specular Lighting"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        c.dialog->show();
        EXPECT_EQ(c.dialog->windowTitle(), QString::fromLatin1(c.title));
        QTest::mouseClick(c.dialog->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
        EXPECT_EQ(c.dialog->getResult(), 0);
        const Product parts = product(*c.dialog);
        ASSERT_TRUE(parts.compound);
        ASSERT_TRUE(parts.composite);
        EXPECT_EQ(parts.compound->getDesc(), QString::fromLatin1(c.description));
        const auto point = std::dynamic_pointer_cast<PointLight>(lightOf(parts.lighting));
        ASSERT_TRUE(point);
        EXPECT_DOUBLE_EQ(point->getX(), -5000.0);
        EXPECT_DOUBLE_EQ(point->getY(), -10000.0);
        EXPECT_DOUBLE_EQ(point->getZ(), 20000.0);
        EXPECT_EQ(point->getColor(), QColor(Qt::white));
        // The lighting's input is a null string, so no input is named at all.
        EXPECT_TRUE(parts.lighting->getIn().isNull());
        const QString lit = parts.lighting->getResult();
        EXPECT_TRUE(lit.startsWith(QStringLiteral("lighting_"))) << lit.toStdString();
        // "lighting_" has nine characters and five more follow.
        EXPECT_EQ(lit.size(), 14);
        // In the arithmetic rule the two middle factors weight the inputs one by one: 0 * a * b +
        // 1 * a + 1 * b + 0 = a + b, so the light is added to the source graphic.
        EXPECT_EQ(parts.composite->getRule(), CompositeRule::arithmetic(0, 1, 1, 0));
        // The two primitives are joined by name alone: the composite has to read exactly the
        // result name that the lighting writes.
        EXPECT_EQ(parts.composite->getIn(), lit);
        EXPECT_EQ(parts.composite->getIn2(), QStringLiteral("SourceGraphic"));
        // The name from the panel goes to the last step, since the composite's output is what the
        // whole compound yields.
        EXPECT_EQ(parts.composite->getResult(), c.dialog->getInOutPanel()->getResultName());
    }
    const auto lit = std::dynamic_pointer_cast<SpecularLightingParam>(product(specular).lighting);
    ASSERT_TRUE(lit);
    EXPECT_DOUBLE_EQ(lit->getSpecularExponent(), 16.0);
}

TEST(LightingDialogs, EveryChangeMakesANewProduct)
{
    DiffuseLightingDialog dialog(nullptr);
    dialog.setSourceObject(filledRectangle(0, 0, 60, 40));
    dialog.show();

    // Holding the previous product keeps it alive, so a new one cannot turn up at the same address
    // and pass for the old one.
    FilterParamPtr last = dialog.getFilterPrimitive();
    // The reference moves on after each check, so every step is compared with the product just
    // before it.
    const auto expectNew = [&](const char *what) {
        EXPECT_NE(dialog.getFilterPrimitive(), last) << what;
        last = dialog.getFilterPrimitive();
    };
    dialog.surfaceScaleSpinner()->setValue(3.0);
    expectNew("surface scale");
    EXPECT_DOUBLE_EQ(std::dynamic_pointer_cast<DiffuseLightingParam>(product(dialog).lighting)->getSurfaceScale(), 3.0);
    dialog.constantSpinner()->setValue(0.5);
    expectNew("constant");
    EXPECT_DOUBLE_EQ(std::dynamic_pointer_cast<DiffuseLightingParam>(product(dialog).lighting)->getDiffuseConstant(),
                     0.5);
    QTest::mouseClick(dialog.compKPanel()->button(CompositeRule::Type::Over), Qt::LeftButton);
    expectNew("rule");
    EXPECT_EQ(product(dialog).composite->getRule(), CompositeRule(CompositeRule::Type::Over));
    // The second input chosen in the panel belongs to the composite; index 2 is SourceAlpha.
    dialog.getInOutPanel()->in2List()->setCurrentIndex(2);
    expectNew("second input");
    EXPECT_EQ(product(dialog).composite->getIn2(), QStringLiteral("SourceAlpha"));

    // The first distant light, and the point panel kept meanwhile.
    static_cast<PointLightPanel *>(dialog.lightPanel(LightingDialog::Point))->positionSpinner(0)->setValue(100.0);
    expectNew("point light");
    // The distant panel does not exist until its kind is first chosen, so null is the right answer
    // here.
    EXPECT_FALSE(dialog.lightPanel(LightingDialog::Distant));
    QTest::mouseClick(dialog.lightKindButton(LightingDialog::Distant), Qt::LeftButton);
    expectNew("distant light");
    const auto distant = std::dynamic_pointer_cast<DistantLight>(lightOf(product(dialog).lighting));
    ASSERT_TRUE(distant);
    EXPECT_DOUBLE_EQ(distant->getAzimuth(), 45.0);
    EXPECT_DOUBLE_EQ(distant->getElevation(), 45.0);
    // Going back to the point light brings up the panel used before, with its x of 100, and not a
    // new one at -5000.
    QTest::mouseClick(dialog.lightKindButton(LightingDialog::Point), Qt::LeftButton);
    const auto point = std::dynamic_pointer_cast<PointLight>(lightOf(product(dialog).lighting));
    ASSERT_TRUE(point);
    EXPECT_DOUBLE_EQ(point->getX(), 100.0);

    QTest::mouseClick(dialog.lightKindButton(LightingDialog::Spot), Qt::LeftButton);
    const auto spot = std::dynamic_pointer_cast<SpotLight>(lightOf(product(dialog).lighting));
    ASSERT_TRUE(spot);
    EXPECT_TRUE(previewsSettle(dialog));
    EXPECT_FALSE(dialog.getPreviewImage().isNull());
}

TEST(LightPanels, TheColourButtonFollowsTheChooser)
{
    const auto log = ScriptedPrompter::installWith({});
    // The answers are used up in this order, one for each click, and match the steps below row by
    // row.
    log->colorChoices << colorChoice(1, QColor(255, 0, 0)) << colorChoice(-1, QColor(0, 0, 255))
                      << colorChoice(1, QColor()) << colorChoice(0, QColor(0, 255, 0));
    PointLightPanel panel;
    panel.show();
    QSignalSpy spy(&panel, &LightPanel::propertyChange);
    // The signal count is cumulative: it stays at 1 through Cancel and through OK with an invalid
    // colour, and reaches 2 with the default.
    const struct
    {
        QColor colour;
        int announced;
    } steps[] = {
        {QColor(255, 0, 0), 1},   // OK red
        {QColor(255, 0, 0), 1},   // Cancel
        {QColor(255, 0, 0), 1},   // OK without a colour
        {QColor(Qt::white), 2},   // Default
    };
    // In the last step the chooser also hands over green, but the status asks for the default, so
    // the light turns white.
    for (const auto &step : steps) {
        QTest::mouseClick(panel.lightColorButton(), Qt::LeftButton);
        EXPECT_EQ(panel.getLightColor(), step.colour);
        EXPECT_EQ(spy.count(), step.announced);
    }
    // The light from the first signal is still red after the panel has gone on to white, so a
    // light already handed out is not altered by later choices.
    const auto light = spy.first().at(2).value<LightPtr>();
    ASSERT_TRUE(light);
    EXPECT_EQ(light->getColor(), QColor(255, 0, 0));
    // Full red, 255, becomes 1.0 in the linear colour, and the other two channels stay at 0.
    EXPECT_EQ(light->getLinearColor(), (GridLight::Vector{1.0, 0.0, 0.0}));
    EXPECT_EQ(spy.last().at(2).value<LightPtr>()->getColor(), QColor(Qt::white));
    // The scripted answers must not stay in place for the tests that follow.
    Prompter::install(nullptr);
}

TEST(LightingDialogs, TheExponentStepFollowsTheValueAndTheProductAlwaysTakesIt)
{
    // The step follows half the value: 18 gives 9. It does not go below 1, so an exponent of 1
    // gets a step of 1 and not 0.5.
    const struct
    {
        double from;
        double step;
        double to;
        double stepAfter;
    } cases[] = {
        {16.0, 2.0, 18.0, 9.0},
        // Within 0.1 of half the value: the step stays, the product still
        // takes the new exponent.
        {1.0, 1.0, 2.0, 1.0},
        {3.0, 1.0, 2.0, 1.0},
        {100.0, 2.0, 1.0, 1.0},
    };
    for (const auto &c : cases) {
        SpecularLightingDialog dialog(nullptr);
        QDoubleSpinBox *exponent = dialog.exponentSpinner();
        exponent->setValue(c.from);
        // The step is set after the start value, because setting the value may itself change the
        // step.
        exponent->setSingleStep(c.step);
        exponent->setValue(c.to);
        EXPECT_DOUBLE_EQ(exponent->singleStep(), c.stepAfter) << c.from << " to " << c.to;
        const auto lit = std::dynamic_pointer_cast<SpecularLightingParam>(product(dialog).lighting);
        ASSERT_TRUE(lit);
        // The exponent has to arrive in the product in every row, including those where the step
        // stays as it was.
        EXPECT_DOUBLE_EQ(lit->getSpecularExponent(), c.to);
    }

    SpotLightPanel spot;
    QSignalSpy spy(&spot, &LightPanel::propertyChange);
    spot.exponentSpinner()->setValue(40);
    // The spot light's exponent follows the same halving: 40 gives a step of 20.
    EXPECT_EQ(spot.exponentSpinner()->singleStep(), 20);
    // The change of step must not be announced on its own; one edit gives one signal.
    ASSERT_EQ(spy.count(), 1);
    const auto light = std::dynamic_pointer_cast<SpotLight>(spy.last().at(2).value<LightPtr>());
    ASSERT_TRUE(light);
    EXPECT_DOUBLE_EQ(light->getSpecularExponent(), 40.0);
    // The cone angle was not touched and goes along with its start value of 30.
    EXPECT_DOUBLE_EQ(light->getLimitingConeAngle(), 30.0);
}
