/*
 * Turns the settings of a turbulence noise and a composite rule into one compound primitive. The
 * constructor sets the widgets to their defaults, lays them out, connects their signals and builds
 * the first compound. From then on a change goes through changed, which has rebuild read the
 * widgets afresh into m_current and then updates the preview. The operator panel's rule is the
 * exception: it is kept in m_rule when announced, and rebuild takes it from there.
 */
#include "filter/gui/TurbulenceDialog.h"

#include "filter/ComplexFilterParam.h"
#include "filter/CompositeParam.h"
#include "filter/TurbulenceParam.h"
#include "filter/gui/CompKPanel.h"
#include "filter/gui/InOutPanel.h"
#include "filter/gui/PreviewLabel.h"
#include "filter/gui/SpinnerPairPanel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

const QString effectBlue = QStringLiteral("color: rgb(51, 51, 255);");
// The name that joins the two steps: the noise stores its result under it and the composite takes
// its first input from it.
const QString noiseResult = QStringLiteral("turbulence");

} // namespace

// The frequencies need three decimals, because a QDoubleSpinBox rounds its bounds and value to
// them and the minimum is 0.005. m_rule starts as In to agree with presetIn below, which runs
// before the panel's signal is connected.
TurbulenceDialog::TurbulenceDialog(QWidget *owner)
    : FilterDialog(owner), m_outputLabel(new PreviewLabel(this)), m_inputLabel(new PreviewLabel(this)),
      m_frequencyX(SpinnerPairPanel::realSpinner(0.01, 0.005, 3.0, 0.01, 3, QStringLiteral("baseFrequencyXSpinner"))),
      m_frequencyY(SpinnerPairPanel::realSpinner(0.01, 0.005, 3.0, 0.01, 3, QStringLiteral("baseFrequencyYSpinner"))),
      m_octaves(SpinnerPairPanel::integerSpinner(1, 1, 30, 1, QStringLiteral("numOctavesSpinner"))),
      m_seed(SpinnerPairPanel::integerSpinner(0, 0, 1000, 1, QStringLiteral("seedSpinner"))),
      m_fractalNoise(new QRadioButton(QStringLiteral("fractalNoise"))),
      m_turbulence(new QRadioButton(QStringLiteral("turbulence "))), m_stitch(new QCheckBox(QStringLiteral("stitch"))),
      m_rulePanel(new CompKPanel(this)), m_rule(CompositeRule::Type::In)
{
    setResult(-1);
    for (PreviewLabel *label : {m_outputLabel, m_inputLabel}) {
        // The Window colour set below is painted as the label's background only with auto fill on.
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, Qt::white);
        label->setPalette(palette);
    }
    auto *panel = new InOutPanel(this);
    panel->showIn2();
    setInOutPanel(panel);
    m_rulePanel->presetIn();
    buildLayout(QStringLiteral("Turbulence Filter"), buildParameterPanel());
    inOutHolder()->layout()->addWidget(m_rulePanel);

    // Connected after the defaults are set, so that setting them does not run changed.
    for (QDoubleSpinBox *spinner : {m_frequencyX, m_frequencyY})
        connect(spinner, &QDoubleSpinBox::valueChanged, this, &TurbulenceDialog::changed);
    for (QSpinBox *spinner : {m_octaves, m_seed})
        connect(spinner, &QSpinBox::valueChanged, this, &TurbulenceDialog::changed);
    // Switching the type toggles both buttons, one off and one on; acting on the checked one alone
    // gives one rebuild per switch.
    for (QRadioButton *button : {m_fractalNoise, m_turbulence})
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                changed();
        });
    connect(m_stitch, &QCheckBox::toggled, this, &TurbulenceDialog::changed);
    connect(m_rulePanel, &CompKPanel::compositeRule, this, [this](const CompositeRule &rule) {
        // Stored before changed runs, since rebuild reads m_rule and not the panel.
        m_rule = rule;
        changed();
    });
    adjustSize();
    rebuild();
    centerOnScreen();
}

QWidget *TurbulenceDialog::buildParameterPanel()
{
    auto *panel = new QWidget(this);
    m_fractalNoise->setObjectName(QStringLiteral("fractalNoiseButton"));
    m_turbulence->setObjectName(QStringLiteral("turbulenceButton"));
    m_stitch->setObjectName(QStringLiteral("stitchBox"));
    m_turbulence->setChecked(true);
    m_stitch->setChecked(true);
    m_stitch->setStyleSheet(effectBlue);
    // A button group is exclusive by default, so checking one type unchecks the other.
    auto *group = new QButtonGroup(panel);
    group->addButton(m_fractalNoise);
    group->addButton(m_turbulence);

    auto *typeRow = new QHBoxLayout;
    auto *type = new QLabel(QStringLiteral("Type "), panel);
    type->setStyleSheet(effectBlue);
    typeRow->addWidget(type);
    typeRow->addWidget(m_fractalNoise);
    typeRow->addWidget(m_turbulence);
    typeRow->addWidget(m_stitch);
    typeRow->addStretch();

    auto *outer = new QWidget(panel);
    // The height of 130 less the margins of 5 above and below leaves exactly the 120 of the grid.
    outer->setFixedSize(420, 130);
    auto *grid = new QWidget(outer);
    grid->setFixedSize(250, 120);
    auto *cells = new QGridLayout(grid);
    cells->setContentsMargins(0, 0, 0, 0);
    const std::pair<const char *, QAbstractSpinBox *> rows[] = {
        {"Base Frequency X ", m_frequencyX},
        {"Base Frequency Y ", m_frequencyY},
        {"numOctaves ", m_octaves},
        {"Seed ", m_seed},
    };
    int row = 0;
    for (const auto &[text, spinner] : rows) {
        cells->addWidget(new QLabel(QString::fromLatin1(text), grid), row, 0);
        cells->addWidget(spinner, row, 1);
        ++row;
    }
    auto *outerLayout = new QVBoxLayout(outer);
    outerLayout->setContentsMargins(0, 5, 0, 5);
    outerLayout->addWidget(grid, 0, Qt::AlignCenter);

    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(typeRow);
    layout->addWidget(outer, 0, Qt::AlignHCenter);
    return panel;
}

// Makes new parameter objects each time instead of altering the current ones, so a compound handed
// out earlier by getFilterPrimitive keeps its values.
void TurbulenceDialog::rebuild()
{
    const InOutPanel *panel = getInOutPanel();
    auto noise = std::make_shared<TurbulenceParam>(m_frequencyX->value(), m_frequencyY->value(), m_octaves->value(),
                                                   m_seed->value(), m_stitch->isChecked(),
                                                   m_fractalNoise->isChecked());
    noise->setIn(panel->getIn());
    noise->setResult(noiseResult);
    auto composite = std::make_shared<CompositeParam>(m_rule);
    composite->setResult(panel->getResultName());
    composite->setIn(noiseResult);
    composite->setIn2(panel->getIn2());
    // The noise is listed before the composite, which refers to its result by name.
    auto compound = std::make_shared<ComplexFilterParam>(QList<FilterParamPtr>{noise, composite});
    compound->setDesc(QStringLiteral("Turbulence"));
    m_current = compound;
}

void TurbulenceDialog::changed()
{
    rebuild();
    updatePreview();
}

// The old and new values can be ignored, because rebuild asks the panel for its present names.
void TurbulenceDialog::propertyChanged(const QString &name, const QVariant &oldValue, const QVariant &newValue)
{
    Q_UNUSED(oldValue);
    Q_UNUSED(newValue);
    if (name == InOutPanel::IN_OUT_CHANGED)
        changed();
}

// Rebuilds once more, so that m_current matches the widgets at this moment; no value is refused
// here, hence the constant true.
bool TurbulenceDialog::commitWidgets()
{
    rebuild();
    return true;
}
