/*
 * Passes the trace spacing, the angle and the freehand choice to the shared DrawingConstraints.
 * Spacing and angle go together through applySpacingAndAngle, while applyFreehand also decides
 * whether the angle can be edited. Binding puts the toggle and the freehand box back to off but
 * keeps the numbers in the spinners.
 */
#include "action/configurer/DxDyTracerEditorPanel.h"

#include "action/DrawingConstraints.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

namespace {

QPointer<DxDyTracerEditorPanel> s_instance;

} // namespace

DxDyTracerEditorPanel *DxDyTracerEditorPanel::getInstance()
{
    if (!s_instance)
        s_instance = new DxDyTracerEditorPanel;
    s_instance->deselectToggle();
    return s_instance;
}

DxDyTracerEditorPanel::DxDyTracerEditorPanel(QWidget *parent)
    : TracerEditorPanel(TracerToggle::Border::None, parent),
      m_freehand(new QCheckBox(QStringLiteral("freehand trace"), this)),
      m_spacing(spinner(18.0, 2.0, 600.0, 1.0, {40, 20})), m_angle(spinner(0.0, -90.0, 90.0, 1.0, {40, 20})),
      m_angleLabel(nullptr)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    addToggle(layout);
    layout->addWidget(m_freehand);
    addTracerControl(m_freehand);
    addLabelled(layout, QStringLiteral(" trace spacing:"), m_spacing);
    // The label is kept because applyFreehand disables it along with its spinner; the pointer is
    // null until this line, so the connections must come after it.
    m_angleLabel = addLabelled(layout, QStringLiteral(" angle:"), m_angle);
    layout->addStretch();

    connect(m_freehand, &QCheckBox::toggled, this, &DxDyTracerEditorPanel::applyFreehand);
    connect(m_spacing, &QDoubleSpinBox::valueChanged, this, &DxDyTracerEditorPanel::applySpacingAndAngle);
    connect(m_angle, &QDoubleSpinBox::valueChanged, this, &DxDyTracerEditorPanel::applySpacingAndAngle);
}

void DxDyTracerEditorPanel::setAssociatedAction(DrawAction *)
{
    // When the box was checked, this emits toggled, and applyFreehand then clears the shared flag
    // and enables the angle again.
    m_freehand->setChecked(false);
    deselectToggle();
    tracerToggle()->setBorder(TracerToggle::Border::Empty);
    applySpacingAndAngle();
}

void DxDyTracerEditorPanel::tracerSwitched(bool on)
{
    // Runs for both directions of the switch, so the angle controls and the shared flag match the
    // box; the numbers are sent when switching on.
    applyFreehand();
    if (on)
        applySpacingAndAngle();
}

void DxDyTracerEditorPanel::applyFreehand()
{
    const bool freehand = m_freehand->isChecked();
    m_angleLabel->setEnabled(!freehand);
    m_angle->setEnabled(!freehand);
    DrawingConstraints::getInstance().setFreehandTrace(freehand);
}

// Connected to both spinners: a change of either one sends the pair, for example 18 and 0 at the
// starting values.
void DxDyTracerEditorPanel::applySpacingAndAngle()
{
    DrawingConstraints::getInstance().setSpacingAndAngle(m_spacing->value(), m_angle->value());
}
