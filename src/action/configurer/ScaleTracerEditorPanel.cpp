#include "action/configurer/ScaleTracerEditorPanel.h"

#include "action/DrawingConstraints.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QPointer>

namespace {

QPointer<ScaleTracerEditorPanel> s_instance;

} // namespace

ScaleTracerEditorPanel *ScaleTracerEditorPanel::getInstance()
{
    if (!s_instance)
        s_instance = new ScaleTracerEditorPanel;
    s_instance->deselectToggle();
    return s_instance;
}

ScaleTracerEditorPanel::ScaleTracerEditorPanel(QWidget *parent)
    : TracerEditorPanel(TracerToggle::Border::None, parent), m_increment(spinner(0.1, -3.0, 3.0, 0.05, {50, 22}, 2))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    addToggle(layout);
    addLabelled(layout, QStringLiteral(" trace scale increment:"), m_increment);
    layout->addStretch();

    connect(m_increment, &QDoubleSpinBox::valueChanged, this,
            [](double increment) { DrawingConstraints::getInstance().setSpacing(increment); });
}

void ScaleTracerEditorPanel::setAssociatedAction(DrawAction *)
{
    deselectToggle();
    DrawingConstraints::getInstance().setSpacing(m_increment->value());
}

void ScaleTracerEditorPanel::tracerSwitched(bool on)
{
    if (on)
        DrawingConstraints::getInstance().setSpacing(m_increment->value());
}
