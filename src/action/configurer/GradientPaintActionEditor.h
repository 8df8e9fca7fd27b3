#pragma once

#include "action/configurer/ActionEditor.h"

#include <QPointer>
#include <QString>

class GradientDistributor;
class GradientPaintAction;
class IconToggle;
class QCheckBox;
class QLabel;
class QSpinBox;
class QToolButton;

// The gradient tool's option panel: radial or linear, applied to the fill
// and/or the outline (brush), the cycle beyond the end points (pad, reflect,
// repeat), sRGB interpolation, the colour stops (added with the panel's
// colour chooser, removed from the end, moved on the slider) and the focus
// of a radial gradient in percent of the way to the end point. Every control
// sets the bound tool at once; binding gives the tool only the panel's fill
// and brush choices.
class GradientPaintActionEditor : public ActionEditor
{
    Q_OBJECT

public:
    // The key of the panel's colour chooser among the shared dialogs.
    static const QString CHOOSER_KEY;

    explicit GradientPaintActionEditor(QWidget *parent = nullptr);

    // The tool must be the gradient tool.
    void setAssociatedAction(DrawAction *tool) override;

    IconToggle *radialToggle() const { return m_radial; }
    IconToggle *linearToggle() const { return m_linear; }
    QCheckBox *fillBox() const { return m_fill; }
    QCheckBox *brushBox() const { return m_brush; }
    IconToggle *padToggle() const { return m_pad; }
    IconToggle *reflectToggle() const { return m_reflect; }
    IconToggle *repeatToggle() const { return m_repeat; }
    QCheckBox *sRGBBox() const { return m_sRGB; }
    QToolButton *addButton() const { return m_add; }
    QToolButton *removeButton() const { return m_remove; }
    GradientDistributor *distributor() const { return m_distributor; }
    QLabel *focusLabel() const { return m_focusLabel; }
    QSpinBox *focusSpinner() const { return m_focus; }

private:
    // The chooser; a solid colour chosen is added as a stop.
    void addColor();
    void removeColor();
    // The tool's stops := copies of the slider's.
    void copyStops();
    void setGradientType(int type);
    void setCycleMethod(int method);

    bool applyToFill = true;
    bool applyToBrush = false;
    QPointer<GradientPaintAction> m_tool;
    IconToggle *m_radial;
    IconToggle *m_linear;
    QCheckBox *m_fill;
    QCheckBox *m_brush;
    IconToggle *m_pad;
    IconToggle *m_reflect;
    IconToggle *m_repeat;
    QCheckBox *m_sRGB;
    QToolButton *m_add;
    QToolButton *m_remove;
    GradientDistributor *m_distributor;
    QLabel *m_focusLabel;
    QSpinBox *m_focus;
};
