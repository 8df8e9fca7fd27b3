#pragma once

#include "action/configurer/ActionEditor.h"

#include <QPointer>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;
class QToolButton;
class RegularPolygonTool;
class RibbonPopupToggle;
class SpikeTypePanel;
class SubPanelPopup;

// The regular-polygon tool's option panel: the ribbon toggle (popup form),
// the tracer toggle, which opens the spike tracer (SpikeTracerEditorPanel)
// in a popup below itself, the style picker, the number of sides and the
// spike edge (the inner fraction), the spiral's revolutions and start
// fraction (shown instead of sides and edge for the spiral), and the fixed
// angle. Each control writes its setting into the tool when it changes;
// binding pushes none of them.
class SpikeEditorPanel : public ActionEditor
{
    Q_OBJECT

public:
    static constexpr int TRACER_POPUP_OFFSET_Y = 20;

    explicit SpikeEditorPanel(QWidget *parent = nullptr);

    // The tool is expected to be the regular-polygon tool. It starts in
    // normal mode, both toggles off; the tracer's flag is left as it is.
    void setAssociatedAction(DrawAction *tool) override;

    QToolButton *ribbonToggle() const;
    QToolButton *tracerToggle() const { return m_tracerToggle; }
    SubPanelPopup *tracerPopup() const { return m_tracerPopup; }
    SpikeTypePanel *stylePicker() const { return m_styles; }
    QSpinBox *revolutionsSpinner() const { return m_revolutions; }
    QLabel *innerFractionLabel() const { return m_innerFractionLabel; }
    QDoubleSpinBox *innerFractionSpinner() const { return m_innerFraction; }
    QLabel *sidesLabel() const { return m_sidesLabel; }
    QSpinBox *sidesSpinner() const { return m_sides; }
    QLabel *edgeLabel() const { return m_edgeLabel; }
    QDoubleSpinBox *edgeSpinner() const { return m_edge; }
    QCheckBox *fixedAngleBox() const { return m_fixedAngleBox; }
    QSpinBox *angleSpinner() const { return m_angle; }

private:
    void styleChanged();
    void tracerClicked(bool on);

    RibbonPopupToggle *m_ribbonToggle;
    QToolButton *m_tracerToggle;
    SubPanelPopup *m_tracerPopup;
    SpikeTypePanel *m_styles;
    QSpinBox *m_revolutions;
    QLabel *m_innerFractionLabel;
    QDoubleSpinBox *m_innerFraction;
    QLabel *m_sidesLabel;
    QSpinBox *m_sides;
    QLabel *m_edgeLabel;
    QDoubleSpinBox *m_edge;
    QCheckBox *m_fixedAngleBox;
    QSpinBox *m_angle;
    QPointer<RegularPolygonTool> m_tool;
    // What the panel wrote last.
    int m_style = 0;
    double m_edgeValue = 0.7;
    int m_sidesValue = 5;
};
