/*
 * Feeds the spacing of the distance tracer into the shared DrawingConstraints, not into a tool, so
 * the tool passed at binding is unused. The spacing is sent when the panel is bound, when the
 * spinner changes and when the tracer is switched on.
 */
#include "action/configurer/DistanceTracerEditorPanel.h"

#include "action/DrawingConstraints.h"
#include "util/MathUtil.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QPointer>

namespace {

QPointer<DistanceTracerEditorPanel> s_instance;

} // namespace

DistanceTracerEditorPanel *DistanceTracerEditorPanel::getInstance()
{
    // The QPointer is null on first use and again after the host has deleted the panel, and a new
    // one is made in both cases.
    if (!s_instance)
        s_instance = new DistanceTracerEditorPanel;
    // Runs on every call, so fetching the instance also switches off a tracer toggle that was on.
    s_instance->deselectToggle();
    return s_instance;
}

DistanceTracerEditorPanel::DistanceTracerEditorPanel(QWidget *parent)
    : TracerEditorPanel(TracerToggle::Border::Empty, parent), m_spacing(spinner(18.0, 2.0, 600.0, 1.0, {40, 20}))
{
    tracerToggle()->setMaximumSize(22, 22);
    tracerToggle()->setMinimumSize(20, 20);
    tracerToggle()->resize(21, 21);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(tracerToggle());
    addSpacing(layout, m_spacing);
    layout->addStretch();

    connect(m_spacing, &QDoubleSpinBox::valueChanged, this,
            [](double spacing) { DrawingConstraints::getInstance().setSpacing(MathUtil::toInt(spacing)); });
}

void DistanceTracerEditorPanel::setAssociatedAction(DrawAction *)
{
    // The spacing is sent even though the toggle has just been deselected, so DrawingConstraints
    // holds the displayed value before the tracer is used.
    deselectToggle();
    DrawingConstraints::getInstance().setSpacing(MathUtil::toInt(m_spacing->value()));
}

void DistanceTracerEditorPanel::tracerSwitched(bool on)
{
    if (on)
        DrawingConstraints::getInstance().setSpacing(m_spacing->value());
}
