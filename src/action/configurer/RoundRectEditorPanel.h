#pragma once

#include "action/configurer/ActionEditor.h"

class CornerArcSetter;
class QDoubleSpinBox;
class RibbonPopupToggle;
class SubPanelPopup;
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

    explicit RoundRectEditorPanel(QWidget *parent = nullptr);

    // The tool is expected to be a creation tool with corner arcs; either
    // part may be missing.
    void setAssociatedAction(DrawAction *tool) override;

    QToolButton *ribbonToggle() const;
    QDoubleSpinBox *radiusXSpinner() const { return m_radiusX; }
    QDoubleSpinBox *radiusYSpinner() const { return m_radiusY; }
    SubPanelPopup *ribbonPopup() const;

private:
    void radiusXChanged(double radius);
    void radiusYChanged(double radius);

    RibbonPopupToggle *m_toggle;
    QDoubleSpinBox *m_radiusX;
    QDoubleSpinBox *m_radiusY;
    CornerArcSetter *m_arcs = nullptr;
};
