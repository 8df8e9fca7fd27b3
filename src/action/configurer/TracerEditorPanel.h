#pragma once

#include "action/configurer/ActionEditor.h"
#include "action/configurer/TracerToggle.h"

#include <QList>
#include <QSize>

class QBoxLayout;
class QDoubleSpinBox;
class QLabel;

// The common part of the recursive tracer panels: the tracer toggle and the
// controls it makes usable. Every change of the toggle's state, programmatic
// ones too, switches the tracer, enables or disables the controls, gives the
// toggle its lowered (on) or empty (off) border and then calls
// tracerSwitched. The controls start disabled.
class TracerEditorPanel : public ActionEditor
{
    Q_OBJECT

public:
    TracerToggle *tracerToggle() const { return m_toggle; }

protected:
    TracerEditorPanel(TracerToggle::Border startBorder, QWidget *parent);

    // What the panel adds to a switch of the toggle.
    virtual void tracerSwitched(bool on) = 0;

    // Controls enabled only while the tracer is on.
    void addTracerControl(QWidget *control);
    // The toggle, sized by the transform panels' rule, when it is not the
    // first thing the layout gets from a panel's constructor.
    void addToggle(QBoxLayout *layout);
    // A tracer spinner: real valued (so a typed fraction is kept), reported
    // once entered, a typed value outside the range taken as the nearer end.
    QDoubleSpinBox *spinner(double value, double minimum, double maximum, double step, QSize size,
                            int decimals = 1);
    // The label "spacing:", dark red, then the spinner; both tracer controls.
    void addSpacing(QBoxLayout *layout, QDoubleSpinBox *spacing);
    // The text, then the spinner; both tracer controls. Answers the label.
    QLabel *addLabelled(QBoxLayout *layout, const QString &text, QDoubleSpinBox *spinner);
    // Deselects the toggle (which switches the tracer off).
    void deselectToggle();

private:
    void toggled(bool on);

    TracerToggle *m_toggle;
    QList<QWidget *> m_controls;
};
