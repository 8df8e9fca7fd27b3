#pragma once

#include "action/configurer/ActionEditor.h"

class ActionToDrawNew;
class CornerArcSetter;
class QDoubleSpinBox;
class QFrame;
class QToolButton;

// The rounded-rectangle tool's option panel: the ribbon toggle, which shows
// the shared ribbon sub-panel in a popup below itself, and the corner radii.
// A radius change writes twice the radius into the tool's arc width or
// height.
class RoundRectEditorPanel : public ActionEditor
{
    Q_OBJECT

public:
    static constexpr double DEFAULT_RADIUS = 10.0;
    static constexpr double MAX_RADIUS = 600.0;
    static constexpr double RADIUS_STEP = 0.5;
    // Where the popup opens, relative to the toggle.
    static constexpr int POPUP_OFFSET_Y = 25;

    explicit RoundRectEditorPanel(QWidget *parent = nullptr);

    // The tool is expected to be a creation tool with corner arcs; either
    // part may be missing.
    void setAssociatedAction(DrawAction *tool) override;

    QToolButton *ribbonToggle() const { return m_toggle; }
    QDoubleSpinBox *radiusXSpinner() const { return m_radiusX; }
    QDoubleSpinBox *radiusYSpinner() const { return m_radiusY; }
    QFrame *ribbonPopup() const { return m_popup; }

private:
    void ribbonToggled(bool on);
    void radiusXChanged(double radius);
    void radiusYChanged(double radius);

    QToolButton *m_toggle;
    QDoubleSpinBox *m_radiusX;
    QDoubleSpinBox *m_radiusY;
    QFrame *m_popup;
    ActionToDrawNew *m_tool = nullptr;
    CornerArcSetter *m_arcs = nullptr;
};
