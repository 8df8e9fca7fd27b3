#pragma once

#include "action/configurer/TracerEditorPanel.h"

class QDoubleSpinBox;

// The scale tool's tracer: the toggle and the scale step between copies
// (0.1: each copy a tenth larger than the one before).
//
// One instance (getInstance), owned by the ToolEditorRegistry once
// registered.
class ScaleTracerEditorPanel : public TracerEditorPanel
{
    Q_OBJECT

public:
    static ScaleTracerEditorPanel *getInstance();

    // Deselects the toggle; the tracer takes the increment.
    void setAssociatedAction(DrawAction *tool) override;

    QDoubleSpinBox *incrementSpinner() const { return m_increment; }

protected:
    void tracerSwitched(bool on) override;

private:
    explicit ScaleTracerEditorPanel(QWidget *parent = nullptr);

    QDoubleSpinBox *m_increment;
};
