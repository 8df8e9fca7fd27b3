/*
 * Makes a MorphologyParam from a pair of radio buttons and two whole-number radius spinners. The
 * constructor sets a default primitive, lays out the widgets and only then connects them, after
 * which each user change goes to the base class's widgetsChanged. buildPrimitive reads the widgets
 * afresh and keeps no state of its own.
 */
#include "filter/gui/MorphologyDialog.h"

#include "filter/MorphologyParam.h"
#include "filter/gui/SpinnerPairPanel.h"
#include "util/FontResolver.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

const QString effectBlue = QStringLiteral("color: rgb(51, 51, 255);");

} // namespace

MorphologyDialog::MorphologyDialog(QWidget *owner)
    : RebuildingFilterDialog(owner, false), m_erode(new QRadioButton(QStringLiteral("erode"))),
      m_dilation(new QRadioButton(QStringLiteral("dilation"))),
      m_radiusX(SpinnerPairPanel::integerSpinner(2, 1, 30, 1, QStringLiteral("xRadiusSpinner"))),
      m_radiusY(SpinnerPairPanel::integerSpinner(2, 1, 30, 1, QStringLiteral("yRadiusSpinner")))
{
    // These defaults repeat the start values of the widgets, radii 2 and 2 with dilation, so the
    // primitive and the display agree before the first change. Change them together.
    setCurrentPrimitive(std::make_shared<MorphologyParam>(2.0f, 2.0f, MorphologyParam::DILATE));
    m_erode->setObjectName(QStringLiteral("erodeButton"));
    m_dilation->setObjectName(QStringLiteral("dilationButton"));
    // Checked before the signals are connected, so it starts no rebuild during construction.
    m_dilation->setChecked(true);
    buildLayout(QStringLiteral("Morphology Filter"), buildParameterPanel());
    for (QSpinBox *spinner : {m_radiusX, m_radiusY})
        connect(spinner, &QSpinBox::valueChanged, this, [this] { widgetsChanged(); });
    for (QRadioButton *button : {m_erode, m_dilation})
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            // Switching the effect toggles both buttons, one off and one on. Reacting just to the
            // one turned on gives a single rebuild per switch.
            if (checked)
                widgetsChanged();
        });
    // This dialog is placed by the size it has before it is packed.
    centerOnScreen();
    adjustSize();
}

QWidget *MorphologyDialog::buildParameterPanel()
{
    auto *panel = new QWidget(this);
    auto *effectRow = new QHBoxLayout;
    auto *effect = new QLabel(QStringLiteral("  Effect     "), panel);
    effect->setStyleSheet(effectBlue);
    auto *group = new QButtonGroup(panel);
    group->addButton(m_erode);
    group->addButton(m_dilation);
    effectRow->addWidget(effect);
    effectRow->addWidget(m_erode);
    effectRow->addWidget(m_dilation);
    effectRow->addStretch();

    auto *radius = new SpinnerPairPanel(QStringLiteral("radius"), QStringLiteral("x radius"), m_radiusX,
                                        QStringLiteral(" y radius"), m_radiusY, panel);
    // The dialog's own font is kept here because setting the title font on the group box also
    // passes it down to the labels and spinners inside. The loop below gives them this font back,
    // so it must run after radius->setFont.
    const QFont contentFont = font();
    QFont titleFont(FontResolver::resolveFamily(QStringLiteral("MS Sans Serif")));
    titleFont.setPixelSize(11);
    radius->setFont(titleFont);
    // The first rule colours the group box and its title, and the second returns the widgets
    // inside it to the normal text colour.
    radius->setStyleSheet(QStringLiteral("QGroupBox { %1 } QGroupBox * { color: palette(window-text); }").arg(effectBlue));
    for (QWidget *child : radius->findChildren<QWidget *>())
        child->setFont(contentFont);

    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    // The radio buttons were created without a parent; adding their row to the panel's layout
    // makes the panel their parent and owner.
    layout->addLayout(effectRow);
    layout->addWidget(radius, 0, Qt::AlignHCenter);
    return panel;
}

FilterParamPtr MorphologyDialog::buildPrimitive() const
{
    const int operatorCode = m_dilation->isChecked() ? MorphologyParam::DILATE : MorphologyParam::ERODE;
    return std::make_shared<MorphologyParam>(float(m_radiusX->value()), float(m_radiusY->value()), operatorCode);
}
