#pragma once

#include "action/configurer/TracerEditorPanel.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;

// The move tool's tracer: the toggle, the freehand trace (copies at the
// pointer's own offsets) and otherwise the spacing of the copies and the
// direction they line up along.
//
// One instance (getInstance), owned by the ToolEditorRegistry once
// registered.
class DxDyTracerEditorPanel : public TracerEditorPanel
{
    Q_OBJECT

public:
    static DxDyTracerEditorPanel *getInstance();

    // Deselects the check box and the toggle; the tracer takes the spacing
    // (at least 2) and the angle.
    void setAssociatedAction(DrawAction *tool) override;

    QCheckBox *freehandBox() const { return m_freehand; }
    QDoubleSpinBox *spacingSpinner() const { return m_spacing; }
    QDoubleSpinBox *angleSpinner() const { return m_angle; }
    QLabel *angleLabel() const { return m_angleLabel; }

protected:
    void tracerSwitched(bool on) override;

private:
    explicit DxDyTracerEditorPanel(QWidget *parent = nullptr);
    // Freehand: no angle, the tracer's freehand trace on; else the angle.
    void applyFreehand();
    void applySpacingAndAngle();

    QCheckBox *m_freehand;
    QDoubleSpinBox *m_spacing;
    QDoubleSpinBox *m_angle;
    QLabel *m_angleLabel;
};
