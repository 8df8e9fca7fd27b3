/*
 * Edits a lighting effect that is really two chained primitives: the lighting itself and a
 * composite that combines it with the second input. The constructor sets up the in/out panel and
 * the shared widgets, addParameter adds spinner rows, and finish completes the layout and makes
 * the first product. After that, changes to a parameter, the light, the rule or an input end in
 * changed, which rebuilds the whole product and then refreshes the preview. Light panels are
 * created when their kind is first chosen and are kept.
 */
#include "filter/gui/LightingDialog.h"

#include "filter/ComplexFilterParam.h"
#include "filter/CompositeParam.h"
#include "filter/PointLight.h"
#include "filter/gui/CompKPanel.h"
#include "filter/gui/DistantLightPanel.h"
#include "filter/gui/InOutPanel.h"
#include "filter/gui/PointLightPanel.h"
#include "filter/gui/PreviewLabel.h"
#include "filter/gui/SpinnerPairPanel.h"
#include "filter/gui/SpotLightPanel.h"
#include "util/IdGenerator.h"

#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

LightingDialog::LightingDialog(QWidget *owner, const QString &title, const QString &description)
    : FilterDialog(owner), m_title(title), m_description(description), m_outputLabel(new PreviewLabel(this)),
      m_inputLabel(new PreviewLabel(this)),
      m_light(std::make_shared<PointLight>(-5000.0f, -10000.0f, 20000.0f, QColor(Qt::white))),
      m_rule(CompositeRule::arithmetic(0, 1, 1, 0)), m_parameters(new QWidget(this)),
      m_parameterRows(new QGridLayout), m_surfaceScale(SpinnerPairPanel::realSpinner(
                                            1.0, -200.0, 200.0, 0.1, 2, QStringLiteral("surfaceScaleSpinner"))),
      m_area(new QStackedWidget), m_compK(new CompKPanel)
{
    setResult(-1);
    auto *panel = new InOutPanel(this);
    // The composite takes two inputs. With the second list shown, its "Default" entry answers
    // "SourceGraphic", so the light is combined with the element unless the user picks something
    // else.
    panel->showIn2();
    setInOutPanel(panel);
    addParameter(QStringLiteral("Surface Scale "), m_surfaceScale);
    connect(m_compK, &CompKPanel::compositeRule, this, [this](const CompositeRule &rule) {
        m_rule = rule;
        changed();
    });
}

// Appends a row below the existing ones. With rebuildsItself set, the spinner is not connected
// here, and the caller has to see to it that its changes reach the product.
void LightingDialog::addParameter(const QString &label, QDoubleSpinBox *spinner, bool rebuildsItself)
{
    const int row = m_parameterRows->rowCount();
    m_parameterRows->addWidget(new QLabel(label, m_parameters), row, 0);
    m_parameterRows->addWidget(spinner, row, 1);
    if (!rebuildsItself)
        connect(spinner, &QDoubleSpinBox::valueChanged, this, &LightingDialog::changed);
}

double LightingDialog::surfaceScale() const
{
    return m_surfaceScale->value();
}

void LightingDialog::finish()
{
    auto *layout = new QVBoxLayout(m_parameters);
    layout->setContentsMargins(0, 0, 0, 0);
    // Column 2 holds no widgets and takes the spare width, which keeps labels and spinners
    // together on the left.
    m_parameterRows->setColumnStretch(2, 1);
    layout->addLayout(m_parameterRows);

    auto *kinds = new QHBoxLayout;
    auto *lightLabel = new QLabel(QStringLiteral("Light"), m_parameters);
    lightLabel->setStyleSheet(QStringLiteral("color: rgb(255, 51, 51);"));
    kinds->addWidget(lightLabel);
    auto *group = new QButtonGroup(this);
    const char *texts[] = {"spot light", "point light", "distant light"};
    const char *names[] = {"spotButton", "pointButton", "distantButton"};
    // The kind serves as index into both text arrays and m_kindButtons and as the button's id in
    // the group. The enumerators must therefore stay consecutive from 0 and in the order of the
    // texts.
    for (int kind = Spot; kind <= Distant; ++kind) {
        auto *button = new QRadioButton(QString::fromLatin1(texts[kind]), m_parameters);
        button->setObjectName(QString::fromLatin1(names[kind]));
        group->addButton(button, kind);
        kinds->addWidget(button);
        m_kindButtons[std::size_t(kind)] = button;
    }
    kinds->addStretch();
    layout->addLayout(kinds);
    m_area->setMinimumSize(250, 136);
    layout->addWidget(m_area, 0, Qt::AlignLeft);

    // The point light's panel is there from the start; its light is the
    // dialog's first light.
    m_area->addWidget(makePanel(Point));
    m_kindButtons[Point]->setChecked(true);
    // idClicked reports clicks, not setChecked, so checking the point button above does not
    // rebuild anything.
    connect(group, &QButtonGroup::idClicked, this, [this](int kind) { chooseLightKind(LightKind(kind)); });

    // No parameter panel is passed, because it is inserted by hand at index 1 below. This call has
    // to come first: before it there is no content layout and inOutHolder answers null.
    buildLayout(m_title, nullptr);
    // The parameters come before the in/out block, which the composite's
    // rule panel follows.
    if (auto *content = qobject_cast<QVBoxLayout *>(this->layout()))
        content->insertWidget(1, m_parameters);
    if (QWidget *holder = inOutHolder())
        holder->layout()->addWidget(m_compK);
    // Makes the first product. Until it exists propertyChanged returns early, so notifications
    // during construction have no effect.
    rebuildPrimitive();
    centerOnScreen();
    adjustSize();
}

// Creates the panel of a kind and records it in m_panels. It has no parent yet; the caller hands
// it to the stacked widget, which takes ownership.
LightPanel *LightingDialog::makePanel(LightKind kind)
{
    LightPanel *panel = nullptr;
    switch (kind) {
    case Spot:
        panel = new SpotLightPanel;
        break;
    case Point:
        panel = new PointLightPanel;
        break;
    case Distant:
        panel = new DistantLightPanel;
        break;
    }
    m_panels[std::size_t(kind)] = panel;
    connect(panel, &LightPanel::propertyChange, this,
            [this](const QString &name, const QVariant &oldValue, const QVariant &newValue) {
                propertyChanged(name, oldValue, newValue);
            });
    return panel;
}

// A panel made earlier is reused, so going from point to spot and back finds the point light's
// spinner values and colour unchanged. The light is built directly instead of announced, which
// leaves one rebuild per switch.
void LightingDialog::chooseLightKind(LightKind kind)
{
    LightPanel *panel = m_panels[std::size_t(kind)];
    if (!panel) {
        panel = makePanel(kind);
        m_area->addWidget(panel);
    }
    m_area->setCurrentWidget(panel);
    m_light = panel->buildLight();
    changed();
}

void LightingDialog::propertyChanged(const QString &name, const QVariant &oldValue, const QVariant &newValue)
{
    Q_UNUSED(oldValue);
    // Nothing to rebuild before the dialog is complete.
    if (!m_product)
        return;
    if (name == LightPanel::LIGHT) {
        // A value that holds no LightPtr converts to null, and the current light is kept.
        const auto light = newValue.value<LightPtr>();
        if (!light)
            return;
        m_light = light;
    } else if (name != InOutPanel::IN_OUT_CHANGED) {
        return;
    }
    changed();
}

// The order matters: updatePreview works with the current primitive, so the product must be
// rebuilt first.
void LightingDialog::changed()
{
    rebuildPrimitive();
    updatePreview();
}

bool LightingDialog::commitWidgets()
{
    // Typing in the result field sends no notification, so a name entered since the last rebuild
    // gets into the product here.
    rebuildPrimitive();
    return true;
}

// Makes both primitives anew from the light, the rule and the panel, leaving the previous product
// untouched for a preview that still reads it. With both lists on "Default", the lighting gets a
// null input, and the composite gets the lighting's result as its first input and "SourceGraphic"
// as its second.
void LightingDialog::rebuildPrimitive()
{
    const InOutPanel *panel = getInOutPanel();
    FilterParamPtr lighting = makeLighting(m_light);
    lighting->setIn(panel->getIn());
    // The generated name is what links the two primitives, so it has to be set before the
    // composite reads it below. The name typed by the user goes to the composite, whose output is
    // the final one.
    lighting->setResult(IdGenerator::generateId(QStringLiteral("lighting_"), 4));

    auto composite = std::make_shared<CompositeParam>(m_rule);
    composite->setResult(panel->getResultName());
    composite->setIn(lighting->getResult());
    composite->setIn2(panel->getIn2());

    // The lighting comes first because the composite refers to its result by name, and a filter
    // input can only name an earlier result.
    auto product = std::make_shared<ComplexFilterParam>(QList<FilterParamPtr>{lighting, composite});
    product->setDesc(m_description);
    m_product = product;
}
