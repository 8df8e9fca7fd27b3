/*
 * Turns changes in the panel's widgets into setter calls on the bound ExtrudeTool. The constructor
 * builds the row and connects each widget to a lambda; setAssociatedAction picks the tool those
 * lambdas write to. They test m_tool on each call, so the widgets can be used with no tool bound.
 */
#include "action/configurer/ExtrudeEditorPanel.h"

#include "action/ExtrudeTool.h"
#include "action/configurer/OptionSpinners.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>

namespace {

// A QPointer turns null when the panel is deleted, so the next getInstance makes a new one instead
// of returning a dangling pointer.
QPointer<ExtrudeEditorPanel> s_instance;

constexpr QSize SPINNER_SIZE(50, 20);
constexpr int STRUT = 8;

} // namespace

ExtrudeEditorPanel *ExtrudeEditorPanel::getInstance()
{
    if (!s_instance)
        s_instance = new ExtrudeEditorPanel;
    return s_instance;
}

ExtrudeEditorPanel::ExtrudeEditorPanel(QWidget *parent)
    : ActionEditor(parent),
      m_vanishBackward(new QCheckBox(QStringLiteral("vanish backward"), this)),
      m_roughness(OptionSpinners::real(this, 0.4, 0.01, 300.0, 0.02, SPINNER_SIZE)),
      m_fixedScale(new QCheckBox(QStringLiteral("use fixed scale factors"), this)),
      m_scaleX(OptionSpinners::real(this, 1.0, -50.0, 50.0, 1.0, SPINNER_SIZE)),
      m_scaleY(OptionSpinners::real(this, 1.0, -50.0, 1000.0, 1.0, SPINNER_SIZE))
{
    m_vanishBackward->setChecked(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_vanishBackward);
    OptionSpinners::addLabelled(layout, QStringLiteral("roughness:"), m_roughness);
    layout->addSpacing(STRUT);
    layout->addWidget(m_fixedScale);
    m_scaleXLabel = OptionSpinners::addLabelled(layout, QStringLiteral("scale X:"), m_scaleX);
    m_scaleYLabel = OptionSpinners::addLabelled(layout, QStringLiteral("scale Y:"), m_scaleY);
    layout->addStretch();
    // Must come after both addLabelled calls, since it dereferences the labels, which are null
    // until then.
    enableScales(false);

    connect(m_vanishBackward, &QCheckBox::clicked, this, [this](bool checked) {
        if (m_tool)
            m_tool->setFarFaceBelow(checked);
    });
    // Unlike clicked, toggled also fires on setChecked; setAssociatedAction relies on that to
    // reach this handler.
    connect(m_fixedScale, &QCheckBox::toggled, this, [this](bool checked) {
        enableScales(checked);
        if (m_tool)
            m_tool->setFixedKind(checked);
    });
    connect(m_roughness, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        if (m_tool)
            m_tool->setFlatness(float(value));
    });
    connect(m_scaleX, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        if (m_tool)
            m_tool->setFixedScaleX(float(value));
    });
    connect(m_scaleY, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        if (m_tool)
            m_tool->setFixedScaleY(float(value));
    });
}

void ExtrudeEditorPanel::enableScales(bool enabled)
{
    m_scaleXLabel->setEnabled(enabled);
    m_scaleX->setEnabled(enabled);
    m_scaleYLabel->setEnabled(enabled);
    m_scaleY->setEnabled(enabled);
}

void ExtrudeEditorPanel::setAssociatedAction(DrawAction *tool)
{
    // Set before the box is touched, so that the toggled handler writes to the new tool.
    m_tool = qobject_cast<ExtrudeTool *>(tool);
    // Checking first makes the unchecking a real change: toggled(false) then fires whatever the
    // box showed before.
    m_fixedScale->setChecked(true);
    m_fixedScale->setChecked(false);
    // Unchecked already, the box tells nothing: the tool is told here.
    if (m_tool)
        m_tool->setFixedKind(false);
}
