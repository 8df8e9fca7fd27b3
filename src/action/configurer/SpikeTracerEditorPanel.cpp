/*
 * Feeds three spinners into the recursive tracer. The radius and angle steps go to the shared
 * DrawingConstraints through stepsChanged, while the minimum radius goes to whichever tool
 * setAssociatedAction bound last. setTracerEnabled switches the constraints and the usability of
 * the controls together. The values live in the spinners of the one shared instance, so a newly
 * bound tool receives what the panel shows rather than the reverse.
 */
#include "action/configurer/SpikeTracerEditorPanel.h"

#include "action/DrawingConstraints.h"
#include "action/RegularPolygonTool.h"
#include "action/configurer/OptionSpinners.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSpinBox>
#include <qdrawutil.h>

namespace {

constexpr QSize spinnerSize(40, 20);

// Held weakly: once a parent that adopted the panel deletes it, this reads null and getInstance
// makes a new one with the default values.
QPointer<SpikeTracerEditorPanel> s_instance;

// The tracer's spacing for a radius increment: the increment, but at least
// the tracer's minimum.
double spacingFor(int increment)
{
    // An increment of 1 gives MIN_SPACING, 2 gives 2.0 and 12 gives 12.0.
    return increment > 1 ? double(increment) : DrawingConstraints::MIN_SPACING;
}

} // namespace

SpikeTracerEditorPanel *SpikeTracerEditorPanel::getInstance()
{
    if (!s_instance)
        s_instance = new SpikeTracerEditorPanel;
    return s_instance;
}

SpikeTracerEditorPanel::SpikeTracerEditorPanel(QWidget *parent)
    : ActionEditor(parent), m_radiusIncrement(OptionSpinners::whole(this, 12, 1, 600, spinnerSize)),
      m_angleIncrement(OptionSpinners::whole(this, 0, -360, 360, spinnerSize)),
      m_minRadius(OptionSpinners::whole(this, 1, 0, 600, spinnerSize))
{
    // A plain child widget does not paint its Window colour by itself, so without this the grey
    // set below would not show.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(153, 153, 153));
    setPalette(colours);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    // Label and spinner both join m_controls, so that they are greyed and enabled as a pair.
    m_controls << OptionSpinners::addLabelled(layout, QStringLiteral("Recursive trace radius increment:"),
                                              m_radiusIncrement)
               << m_radiusIncrement;
    m_controls << OptionSpinners::addLabelled(layout, QStringLiteral("angle increment:"), m_angleIncrement)
               << m_angleIncrement;
    m_controls << OptionSpinners::addLabelled(layout, QStringLiteral("min radius:"), m_minRadius) << m_minRadius;
    layout->addWidget(new QLabel(QStringLiteral(" "), this));
    for (QWidget *control : std::as_const(m_controls))
        control->setEnabled(false);

    // Connected after the spinners have their starting values, so building the panel changes
    // nothing in the shared constraints.
    connect(m_radiusIncrement, &QSpinBox::valueChanged, this, &SpikeTracerEditorPanel::stepsChanged);
    connect(m_angleIncrement, &QSpinBox::valueChanged, this, &SpikeTracerEditorPanel::stepsChanged);
    connect(m_minRadius, &QSpinBox::valueChanged, this, [this](int radius) {
        if (m_tool)
            m_tool->setMinRadius(float(radius));
    });
}

void SpikeTracerEditorPanel::setAssociatedAction(DrawAction *tool)
{
    m_tool = qobject_cast<RegularPolygonTool *>(tool);
    Q_ASSERT_X(m_tool || !tool, "SpikeTracerEditorPanel", "bound to a tool other than the regular-polygon tool");
    if (m_tool)
        m_tool->setMinRadius(float(m_minRadius->value()));
    // Runs for a null tool too, because the steps belong to the constraints and not to the tool.
    stepsChanged();
}

void SpikeTracerEditorPanel::setTracerEnabled(bool on)
{
    // The constraints are shared with other panels, so switching on sends this panel's steps
    // again; switching off sends none.
    DrawingConstraints &constraints = DrawingConstraints::getInstance();
    constraints.setEnabled(on);
    for (QWidget *control : std::as_const(m_controls))
        control->setEnabled(on);
    // Below the minimum the spacing is the minimum.
    if (on)
        constraints.setSpacingAndAngle(m_radiusIncrement->value(), m_angleIncrement->value());
}

void SpikeTracerEditorPanel::stepsChanged()
{
    DrawingConstraints::getInstance().setSpacingAndAngle(spacingFor(m_radiusIncrement->value()),
                                                         m_angleIncrement->value());
}

void SpikeTracerEditorPanel::paintEvent(QPaintEvent *event)
{
    ActionEditor::paintEvent(event);
    // Painted after the base class so that the edge lies on top of the background.
    QPainter painter(this);
    // A lowered etched edge.
    qDrawShadeRect(&painter, rect(), palette(), true, 1, 0);
}
