#pragma once

#include "action/configurer/TracerEditorPanel.h"

class QCheckBox;
class QDoubleSpinBox;

// The rotate tool's tracer: the toggle, the freehand trace (copies at the
// angles the pointer reaches) and otherwise the angular spacing of the
// copies in degrees.
//
// One instance (getInstance), owned by the ToolEditorRegistry once
// registered.
class RotateTracerEditorPanel : public TracerEditorPanel
{
    Q_OBJECT

public:
    static RotateTracerEditorPanel *getInstance();

    // Deselects the check box and the toggle; the tracer takes the spacing.
    void setAssociatedAction(DrawAction *tool) override;

    QCheckBox *freehandBox() const { return m_freehand; }
    QDoubleSpinBox *spacingSpinner() const { return m_spacing; }

protected:
    void tracerSwitched(bool on) override;

private:
    explicit RotateTracerEditorPanel(QWidget *parent = nullptr);

    QCheckBox *m_freehand;
    QDoubleSpinBox *m_spacing;
};
