#pragma once

#include "action/configurer/TracerEditorPanel.h"

class QDoubleSpinBox;

// The distance tracer of the circle and ellipse tools, hosted by their
// panel: the toggle and the spacing of the copies along the drag.
//
// One instance (getInstance), parented by its host.
class DistanceTracerEditorPanel : public TracerEditorPanel
{
    Q_OBJECT

public:
    // The instance, made on first use, with the tracer toggle deselected.
    static DistanceTracerEditorPanel *getInstance();

    // Deselects the toggle; the tracer takes the whole part of the spacing.
    void setAssociatedAction(DrawAction *tool) override;

    QDoubleSpinBox *spacingSpinner() const { return m_spacing; }

protected:
    void tracerSwitched(bool on) override;

private:
    explicit DistanceTracerEditorPanel(QWidget *parent = nullptr);

    QDoubleSpinBox *m_spacing;
};
