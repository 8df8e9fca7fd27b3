#pragma once

#include "action/configurer/ActionEditor.h"

#include <QList>
#include <QPointer>

class ActionDrawLine;
class QDoubleSpinBox;
class QLabel;
class QToolButton;
class RibbonPopupToggle;

// The line tool's option panel: the ribbon toggle (popup form), the
// horizontal/vertical lock and the line tool's recursive tracer, a fan of
// spokes with its angular spacing, begin angle and inner and outer radius.
// While the tracer is on its four spinners are usable and the lock is not;
// while it is off the other way round.
//
// One instance (getInstance), owned by the ToolEditorRegistry once
// registered.
class LineTracerEditorPanel : public ActionEditor
{
    Q_OBJECT

public:
    // The instance, made on first use, with the tracer toggle deselected
    // (which switches the tracer off).
    static LineTracerEditorPanel *getInstance();

    // The tool is expected to be the line tool. The tracer toggle is
    // deselected, the tracer takes the spinner's angular spacing (its whole
    // part) and the tool starts in normal mode; the lock keeps its state.
    void setAssociatedAction(DrawAction *tool) override;

    QToolButton *ribbonToggle() const;
    QToolButton *axisToggle() const { return m_axisToggle; }
    QToolButton *tracerToggle() const { return m_tracerToggle; }
    QDoubleSpinBox *spacingSpinner() const { return m_spacing; }
    QDoubleSpinBox *beginAngleSpinner() const { return m_beginAngle; }
    QDoubleSpinBox *innerRadiusSpinner() const { return m_innerRadius; }
    QDoubleSpinBox *outerRadiusSpinner() const { return m_outerRadius; }

private:
    explicit LineTracerEditorPanel(QWidget *parent = nullptr);
    void tracerToggled(bool on);

    RibbonPopupToggle *m_ribbonToggle;
    QToolButton *m_axisToggle;
    QToolButton *m_tracerToggle;
    QDoubleSpinBox *m_spacing;
    QDoubleSpinBox *m_beginAngle;
    QDoubleSpinBox *m_innerRadius;
    QDoubleSpinBox *m_outerRadius;
    // The tracer's labels and spinners, enabled together.
    QList<QWidget *> m_tracerControls;
    QPointer<ActionDrawLine> m_tool;
};
