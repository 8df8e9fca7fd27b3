/*
 * Couples a checkable toggle to the shared DrawingConstraints and to a list of dependent controls.
 * Subclasses fill the list through addTracerControl, directly or by way of addLabelled and
 * addSpacing. From then on the toggled slot keeps tracer, controls and border in step and hands
 * over to tracerSwitched.
 */
#include "action/configurer/TracerEditorPanel.h"

#include "action/DrawingConstraints.h"
#include "action/configurer/ClampingSpinner.h"
#include "action/configurer/OptionSpinners.h"

#include <QBoxLayout>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPalette>

namespace {

constexpr QSize transformToggleMaximum(24, 24);
const QColor spacingColour(102, 0, 0);

} // namespace

TracerEditorPanel::TracerEditorPanel(TracerToggle::Border startBorder, QWidget *parent)
    : ActionEditor(parent), m_toggle(new TracerToggle(this, startBorder))
{
    connect(m_toggle, &QToolButton::toggled, this, &TracerEditorPanel::toggled);
}

void TracerEditorPanel::addTracerControl(QWidget *control)
{
    // Disabled on joining, as the next switch of the toggle is what sets its state; add controls
    // while the tracer is off.
    control->setEnabled(false);
    m_controls << control;
}

void TracerEditorPanel::addToggle(QBoxLayout *layout)
{
    m_toggle->setMaximumSize(transformToggleMaximum);
    layout->addWidget(m_toggle);
}

QDoubleSpinBox *TracerEditorPanel::spinner(double value, double minimum, double maximum, double step, QSize size,
                                           int decimals)
{
    auto *spinner = new ClampingSpinner(this);
    // Typing 125 reports once on completion instead of passing through 1 and 12.
    spinner->setKeyboardTracking(false);
    // Decimals come first because range and value are rounded to them. The range must precede the
    // value: under Qt's default maximum of 99.99, a starting value of 120 would be cut down.
    spinner->setDecimals(decimals);
    spinner->setRange(minimum, maximum);
    spinner->setSingleStep(step);
    spinner->setValue(value);
    spinner->setFixedSize(size);
    return spinner;
}

void TracerEditorPanel::addSpacing(QBoxLayout *layout, QDoubleSpinBox *spacing)
{
    QLabel *label = addLabelled(layout, QStringLiteral("spacing:"), spacing);
    label->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, spacingColour);
    label->setPalette(colours);
}

QLabel *TracerEditorPanel::addLabelled(QBoxLayout *layout, const QString &text, QDoubleSpinBox *spinner)
{
    QLabel *label = OptionSpinners::addLabelled(layout, text, spinner);
    addTracerControl(label);
    addTracerControl(spinner);
    return label;
}

void TracerEditorPanel::deselectToggle()
{
    // Emits toggled only if the toggle was on, so calling this with the tracer already off has no
    // effect.
    m_toggle->setChecked(false);
}

void TracerEditorPanel::toggled(bool on)
{
    DrawingConstraints::getInstance().setEnabled(on);
    for (QWidget *control : std::as_const(m_controls))
        control->setEnabled(on);
    m_toggle->setBorder(on ? TracerToggle::Border::Lowered : TracerToggle::Border::Empty);
    // Comes last, so a subclass finds the constraints, controls and border already switched.
    tracerSwitched(on);
}
