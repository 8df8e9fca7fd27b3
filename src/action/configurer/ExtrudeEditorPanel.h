#pragma once

#include "action/configurer/ActionEditor.h"

#include <QPointer>

class ExtrudeTool;
class QCheckBox;
class QDoubleSpinBox;
class QLabel;

// The extrude tool's panel: whether the far face vanishes backward (goes
// below the object), the flatness of the side lines ("roughness:"), and the
// fixed scale factors with their switch. Every change is written into the
// bound tool; binding pushes nothing but switches the fixed factors off.
// The spinners start at the tool's own values.
//
// One instance (getInstance), owned by the ToolEditorRegistry once
// registered.
class ExtrudeEditorPanel : public ActionEditor
{
    Q_OBJECT

public:
    static ExtrudeEditorPanel *getInstance();

    // The tool is expected to be the extrude tool; anything else binds none.
    // "use fixed scale factors" is checked and unchecked again, so that the
    // tool's fixed kind is off and the scale widgets are disabled.
    void setAssociatedAction(DrawAction *tool) override;

    QCheckBox *vanishBackwardBox() const { return m_vanishBackward; }
    QDoubleSpinBox *roughnessSpinner() const { return m_roughness; }
    QCheckBox *fixedScaleBox() const { return m_fixedScale; }
    QLabel *scaleXLabel() const { return m_scaleXLabel; }
    QDoubleSpinBox *scaleXSpinner() const { return m_scaleX; }
    QLabel *scaleYLabel() const { return m_scaleYLabel; }
    QDoubleSpinBox *scaleYSpinner() const { return m_scaleY; }

private:
    explicit ExtrudeEditorPanel(QWidget *parent = nullptr);
    void enableScales(bool enabled);

    QCheckBox *m_vanishBackward;
    QDoubleSpinBox *m_roughness;
    QCheckBox *m_fixedScale;
    QLabel *m_scaleXLabel = nullptr;
    QDoubleSpinBox *m_scaleX;
    QLabel *m_scaleYLabel = nullptr;
    QDoubleSpinBox *m_scaleY;
    QPointer<ExtrudeTool> m_tool;
};
