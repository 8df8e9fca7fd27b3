#pragma once

#include "action/configurer/TracerEditorPanel.h"

#include <QPointer>

class ActionShear;
class QDoubleSpinBox;
class QRadioButton;

// The skew tool's panel: the skew direction (along x, along y or freehand,
// both ways) and the tracer's toggle and spacing.
//
// One instance (getInstance), owned by the ToolEditorRegistry once
// registered.
class SkewEditorPanel : public TracerEditorPanel
{
    Q_OBJECT

public:
    static SkewEditorPanel *getInstance();

    // The tool is expected to be the skew tool. Deselects the toggle, the
    // tracer takes the whole part of the spacing and the tool the chosen
    // direction.
    void setAssociatedAction(DrawAction *tool) override;

    QRadioButton *alongXButton() const { return m_alongX; }
    QRadioButton *alongYButton() const { return m_alongY; }
    QRadioButton *freehandButton() const { return m_freehand; }
    QDoubleSpinBox *spacingSpinner() const { return m_spacing; }

protected:
    void tracerSwitched(bool on) override;

private:
    explicit SkewEditorPanel(QWidget *parent = nullptr);
    void applyDirection();

    QRadioButton *m_alongX;
    QRadioButton *m_alongY;
    QRadioButton *m_freehand;
    QDoubleSpinBox *m_spacing;
    QPointer<ActionShear> m_tool;
};
