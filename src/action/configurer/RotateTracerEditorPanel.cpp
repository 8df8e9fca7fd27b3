#include "action/configurer/RotateTracerEditorPanel.h"

#include "action/DrawingConstraints.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QPointer>

namespace {

// The angular spacing runs from a full turn back to a tenth of a turn
// forward.
constexpr double minimumSpacing = -360.0;
constexpr double maximumSpacing = 36.0;

QPointer<RotateTracerEditorPanel> s_instance;

} // namespace

RotateTracerEditorPanel *RotateTracerEditorPanel::getInstance()
{
    if (!s_instance)
        s_instance = new RotateTracerEditorPanel;
    s_instance->deselectToggle();
    return s_instance;
}

RotateTracerEditorPanel::RotateTracerEditorPanel(QWidget *parent)
    : TracerEditorPanel(TracerToggle::Border::None, parent),
      m_freehand(new QCheckBox(QStringLiteral("freehand trace"), this)),
      m_spacing(spinner(30.0, minimumSpacing, maximumSpacing, 1.0, {50, 20}))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    addToggle(layout);
    layout->addWidget(m_freehand);
    addTracerControl(m_freehand);
    addLabelled(layout, QStringLiteral(" trace angular spacing:"), m_spacing);
    layout->addStretch();

    connect(m_freehand, &QCheckBox::toggled, this,
            [](bool on) { DrawingConstraints::getInstance().setFreehandTrace(on); });
    connect(m_spacing, &QDoubleSpinBox::valueChanged, this,
            [](double spacing) { DrawingConstraints::getInstance().setSpacing(spacing); });
}

void RotateTracerEditorPanel::setAssociatedAction(DrawAction *)
{
    m_freehand->setChecked(false);
    deselectToggle();
    DrawingConstraints::getInstance().setSpacing(m_spacing->value());
}

void RotateTracerEditorPanel::tracerSwitched(bool on)
{
    DrawingConstraints &constraints = DrawingConstraints::getInstance();
    constraints.setFreehandTrace(m_freehand->isChecked());
    if (on)
        constraints.setSpacing(m_spacing->value());
}
