/*
 * Holds the trim options in widgets, with the mode and opacity copied into plain fields, and
 * passes them to the trim tool. A change in a control reaches the tool at once if one is bound.
 * Choices made with no tool bound are kept, because setAssociatedAction sends the whole current
 * state. A mode change also decides which of the other controls are shown.
 */
#include "action/configurer/TrimActionEditorPanel.h"

#include "action/ActionSubstract.h"
#include "action/configurer/CutModeBox.h"
#include "action/configurer/OptionSpinners.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>

namespace {

QPointer<TrimActionEditorPanel> s_instance;

} // namespace

TrimActionEditorPanel *TrimActionEditorPanel::getInstance()
{
    // The pointer clears itself when the panel is deleted, and the next call then builds a new
    // one.
    if (!s_instance)
        s_instance = new TrimActionEditorPanel;
    return s_instance;
}

TrimActionEditorPanel::TrimActionEditorPanel(QWidget *parent)
    : ActionEditor(parent), m_prompt(new QLabel(QStringLiteral("Drag shape A onto B to trim or mask-->"), this)),
      m_modeBox(new CutModeBox(CutModeBox::trimTexts(), this)),
      m_keepTrimmed(new QCheckBox(QStringLiteral("Keep trimmed parts"), this)),
      m_opacity(OptionSpinners::real(this, 0.5, 0.0, 1.0, 0.05, QSize(40, 20)))
{
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(204, 204, 204));
    setPalette(colours);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_prompt);
    layout->addWidget(m_modeBox);
    connect(m_modeBox, &QComboBox::currentIndexChanged, this, &TrimActionEditorPanel::modeChosen);

    m_keepTrimmed->setFont(m_modeBox->font());
    m_keepTrimmed->setChecked(true);
    layout->addWidget(m_keepTrimmed);
    connect(m_keepTrimmed, &QCheckBox::toggled, this, [this](bool on) {
        if (m_tool)
            m_tool->setKeepTrimmed(on);
    });

    m_opacityLabel = OptionSpinners::addLabelled(layout, QStringLiteral("opacity"), m_opacity);
    // Hidden until modeChosen shows them for the opacity mask.
    m_opacityLabel->hide();
    m_opacity->hide();
    connect(m_opacity, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        m_opacityValue = float(value);
        sendCutOptions();
    });
    layout->addStretch();
}

void TrimActionEditorPanel::setAssociatedAction(DrawAction *tool)
{
    // The cast gives null for another tool or a null pointer, and the earlier binding then stays.
    auto *trim = dynamic_cast<ActionSubstract *>(tool);
    if (!trim)
        return;
    m_tool = trim;
    sendCutOptions();
    m_tool->setKeepTrimmed(m_keepTrimmed->isChecked());
}

void TrimActionEditorPanel::sendCutOptions()
{
    if (m_tool)
        m_tool->setCutOptions(m_opacityValue, nullptr, nullptr, m_mode);
}

void TrimActionEditorPanel::modeChosen()
{
    m_mode = m_modeBox->code();
    sendCutOptions();
    // An opacity of 0.95 left from earlier drops to 0.5 on entering the mask mode, while 0.9
    // stays.
    const bool opacityMask = m_mode == ActionSubstract::OPACITY_MASK;
    m_opacityLabel->setVisible(opacityMask);
    m_opacity->setVisible(opacityMask);
    // The spinner's own change stores the lowered opacity.
    if (opacityMask && m_opacityValue > 0.9f)
        m_opacity->setValue(0.5);
    // The range test relies on the trimming modes having consecutive codes from CUT_OUTLINE to
    // CUT_BOTH.
    m_keepTrimmed->setVisible(m_mode >= ActionSubstract::CUT_OUTLINE && m_mode <= ActionSubstract::CUT_BOTH);
    if (m_tool)
        m_tool->setKeepTrimmed(m_keepTrimmed->isChecked());
}
