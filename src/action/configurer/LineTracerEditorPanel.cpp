/*
 * Builds an option row and splits its settings between two receivers: axis lock, radii and begin
 * angle go to the bound tool, while the angular spacing and the tracer's on/off state go to the
 * shared DrawingConstraints. A change of the tracer toggle runs tracerToggled, which swaps the
 * usable controls and, when switching on, hands over the spinner values. getInstance and
 * setAssociatedAction both release the toggle, so a newly bound tool starts with the tracer off.
 */
#include "action/configurer/LineTracerEditorPanel.h"

#include "action/ActionDrawLine.h"
#include "action/DrawingConstraints.h"
#include "action/configurer/IconToggle.h"
#include "action/configurer/OptionSpinners.h"
#include "action/configurer/RibbonPopupToggle.h"
#include "action/configurer/VerticalSeparator.h"
#include "util/MathUtil.h"

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr QSize spinnerSize(56, 20);

QPointer<LineTracerEditorPanel> s_instance;

} // namespace

LineTracerEditorPanel *LineTracerEditorPanel::getInstance()
{
    // The QPointer turns null when the panel is destroyed, for example along with its parent, so
    // the next call builds a new panel instead of returning a dead pointer.
    if (!s_instance)
        s_instance = new LineTracerEditorPanel;
    // Emits toggled only if the toggle was down; otherwise tracerToggled does not run.
    s_instance->m_tracerToggle->setChecked(false);
    return s_instance;
}

LineTracerEditorPanel::LineTracerEditorPanel(QWidget *parent)
    : ActionEditor(parent), m_ribbonToggle(new RibbonPopupToggle(this)),
      m_axisToggle(new IconToggle(QStringLiteral(":/icons/mainFrame/stepLine.png"),
                                  QStringLiteral("Draw a horizontal/vertical line"), this)),
      m_tracerToggle(new IconToggle(QStringLiteral(":/icons/mainFrame/trace.png"),
                                    QStringLiteral("enable/disable recursive tracer tool"), this, QSize(22, 22))),
      m_spacing(OptionSpinners::real(this, 30.0, -360.0, 360.0, 1.0, spinnerSize, 1)),
      m_beginAngle(OptionSpinners::real(this, 180.0, -360.0, 360.0, 1.0, spinnerSize, 1)),
      m_innerRadius(OptionSpinners::real(this, ActionDrawLine::DEFAULT_INNER_RADIUS, 0.0, 6000.0, 1.0,
                                         spinnerSize, 1)),
      m_outerRadius(OptionSpinners::real(this, ActionDrawLine::DEFAULT_OUTER_RADIUS, 0.0, 6000.0, 1.0,
                                         spinnerSize, 1))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_ribbonToggle);
    layout->addWidget(new VerticalSeparator(this));
    layout->addWidget(m_axisToggle);
    layout->addWidget(new VerticalSeparator(this));
    layout->addWidget(m_tracerToggle);
    m_tracerControls << OptionSpinners::addLabelled(layout, QStringLiteral(" trace angular spacing:"), m_spacing)
                     << m_spacing;
    m_tracerControls << OptionSpinners::addLabelled(layout, QStringLiteral("begin angle:"), m_beginAngle)
                     << m_beginAngle;
    m_tracerControls << OptionSpinners::addLabelled(layout, QStringLiteral("inner R:"), m_innerRadius)
                     << m_innerRadius;
    m_tracerControls << OptionSpinners::addLabelled(layout, QStringLiteral("outer R:"), m_outerRadius)
                     << m_outerRadius;
    layout->addStretch();
    // No toggled signal has fired yet, so the off state of the controls is set by hand.
    for (QWidget *control : std::as_const(m_tracerControls))
        control->setEnabled(false);

    connect(m_axisToggle, &QToolButton::clicked, this, [this](bool on) {
        if (m_tool)
            m_tool->setAxisLock(on);
    });
    // Every change of state counts, a programmatic one too.
    connect(m_tracerToggle, &QToolButton::toggled, this, &LineTracerEditorPanel::tracerToggled);
    // The spacing belongs to the shared constraints, so it needs no bound tool and is stored even
    // while the tracer is off.
    connect(m_spacing, &QDoubleSpinBox::valueChanged, this,
            [](double spacing) { DrawingConstraints::getInstance().setSpacing(MathUtil::toInt(spacing)); });
    connect(m_beginAngle, &QDoubleSpinBox::valueChanged, this, [this](double degrees) {
        if (m_tool)
            m_tool->setBeginAngle(degrees);
    });
    connect(m_innerRadius, &QDoubleSpinBox::valueChanged, this, [this](double radius) {
        if (m_tool)
            m_tool->setInnerRadius(radius);
    });
    connect(m_outerRadius, &QDoubleSpinBox::valueChanged, this, [this](double radius) {
        if (m_tool)
            m_tool->setOuterRadius(radius);
    });
}

void LineTracerEditorPanel::setAssociatedAction(DrawAction *tool)
{
    // A tool of another type gives null, and the handlers then skip their calls.
    m_tool = qobject_cast<ActionDrawLine *>(tool);
    m_tracerToggle->setChecked(false);
    // The line above cannot do this: setChecked emits nothing if the toggle is already up, and
    // tracerToggled returns before the spacing when switching off.
    DrawingConstraints::getInstance().setSpacing(MathUtil::toInt(m_spacing->value()));
    m_ribbonToggle->bind(m_tool);
}

QToolButton *LineTracerEditorPanel::ribbonToggle() const
{
    return m_ribbonToggle;
}

void LineTracerEditorPanel::tracerToggled(bool on)
{
    DrawingConstraints &constraints = DrawingConstraints::getInstance();
    constraints.setEnabled(on);
    for (QWidget *control : std::as_const(m_tracerControls))
        control->setEnabled(on);
    m_axisToggle->setEnabled(!on);
    // Switching off leaves radii, begin angle and spacing as they were; the rest of the method is
    // for switching on.
    if (!on)
        return;
    // setAssociatedAction does not pass these three values itself, so a tool bound since the
    // spinners last changed gets them here. With untouched spinners the begin angle passed is 180.
    if (m_tool) {
        m_tool->setInnerRadius(m_innerRadius->value());
        m_tool->setOuterRadius(m_outerRadius->value());
        m_tool->setBeginAngle(m_beginAngle->value());
    }
    constraints.setSpacing(m_spacing->value());
}
