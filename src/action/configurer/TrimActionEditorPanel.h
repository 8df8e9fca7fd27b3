#pragma once

#include "action/configurer/ActionEditor.h"

#include <QPointer>

class ActionSubstract;
class CutModeBox;
class QCheckBox;
class QDoubleSpinBox;
class QLabel;

// The trim tool's option panel: the cut mode, whether the trimmed parts are
// kept (offered for the trimming modes) and the opacity (offered for the
// opacity mask). The settings go to the bound tool through setCutOptions;
// after each mode change the check box decides whether the parts are kept.
//
// One instance (getInstance), owned by the ToolEditorRegistry once
// registered.
class TrimActionEditorPanel : public ActionEditor
{
    Q_OBJECT

public:
    static TrimActionEditorPanel *getInstance();

    // A tool other than the trim tool is ignored; the trim tool gets the
    // panel's cut options and keep-parts flag.
    void setAssociatedAction(DrawAction *tool) override;
    // The trim tool has no operation in progress to disable.
    void suspendOptions() override {}
    void resumeOptions() override { setEnabled(true); }

    int getMode() const { return m_mode; }
    float getOpacity() const { return m_opacityValue; }

    QLabel *promptLabel() const { return m_prompt; }
    CutModeBox *modeBox() const { return m_modeBox; }
    QCheckBox *keepTrimmedBox() const { return m_keepTrimmed; }
    QLabel *opacityLabel() const { return m_opacityLabel; }
    QDoubleSpinBox *opacitySpinner() const { return m_opacity; }

private:
    explicit TrimActionEditorPanel(QWidget *parent = nullptr);

    void modeChosen();
    void sendCutOptions();

    QLabel *m_prompt;
    CutModeBox *m_modeBox;
    QCheckBox *m_keepTrimmed;
    QDoubleSpinBox *m_opacity;
    QLabel *m_opacityLabel = nullptr;
    int m_mode = 2;
    float m_opacityValue = 0.5f;
    QPointer<ActionSubstract> m_tool;
};
