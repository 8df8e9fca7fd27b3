#pragma once

#include "action/configurer/ActionEditor.h"

#include <QList>
#include <QPointer>

class QSpinBox;
class RegularPolygonTool;

// The recursive tracer of the regular-polygon tool, shown by that tool's
// panel in a popup below its tracer toggle: the radius step of the copies
// (the tracer's spacing, at least 2), their angle step (the tracer's angle)
// and the radius of the first copy (the tool's minRadius). The host turns
// the tracer on and off; the spinners are usable only while it is on.
//
// One instance (getInstance), kept by the regular-polygon panel.
class SpikeTracerEditorPanel : public ActionEditor
{
    Q_OBJECT

public:
    // The instance, made on first use.
    static SpikeTracerEditorPanel *getInstance();

    // The tool is expected to be the regular-polygon tool; it takes the
    // minimum radius, the tracer the radius and angle steps.
    void setAssociatedAction(DrawAction *tool) override;
    void setTracerEnabled(bool on);

    QSpinBox *radiusIncrementSpinner() const { return m_radiusIncrement; }
    QSpinBox *angleIncrementSpinner() const { return m_angleIncrement; }
    QSpinBox *minRadiusSpinner() const { return m_minRadius; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    explicit SpikeTracerEditorPanel(QWidget *parent = nullptr);
    // The tracer's spacing from the radius increment, its angle from the
    // angle increment.
    void stepsChanged();

    QSpinBox *m_radiusIncrement;
    QSpinBox *m_angleIncrement;
    QSpinBox *m_minRadius;
    QList<QWidget *> m_controls;
    QPointer<RegularPolygonTool> m_tool;
};
