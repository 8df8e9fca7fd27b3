#pragma once

#include "stroke/GenericStroke.h"

#include <QWidget>

class ActionToDrawNew;
class QDoubleSpinBox;
class QRadioButton;

// The shared ribbon sub-panel: the ribbon width and its end cap. One
// instance serves every creation panel; it has one parent at a time. Each
// change gives the associated tool the new ribbon stroke.
class BrushModeEditor : public QWidget
{
    Q_OBJECT

public:
    static constexpr double DEFAULT_WIDTH = 10.0;
    static constexpr double MIN_WIDTH = 0.1;
    static constexpr double MAX_WIDTH = 600.0;
    static constexpr double WIDTH_STEP = 2.0;

    // The single instance, made on first use (GUI thread only).
    static BrushModeEditor *getInstance();

    // The stroke of the controls: round caps and joins, or flat caps and
    // miter joins; limit 10, no dash.
    GenericStrokePtr getBrushModeStroke() const;
    // The tool that receives the stroke; null for none.
    void setAssociateAction(ActionToDrawNew *tool);
    ActionToDrawNew *getAssociateAction() const { return m_tool; }

    QDoubleSpinBox *widthSpinner() const { return m_width; }
    QRadioButton *roundButton() const { return m_round; }
    QRadioButton *flatButton() const { return m_flat; }

private:
    explicit BrushModeEditor(QWidget *parent = nullptr);
    void strokeChanged();

    QDoubleSpinBox *m_width;
    QRadioButton *m_round;
    QRadioButton *m_flat;
    ActionToDrawNew *m_tool = nullptr;
};
