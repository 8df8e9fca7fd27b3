#pragma once

#include "action/configurer/ActionEditor.h"

#include <QPointer>

class ActionCopy;
class QRadioButton;

// The duplicate tool's option panel: "Duplicate original" (at start) or
// "Duplicate outline", one of the two. Every change of the choice tells the
// bound tool whether it duplicates only the outline; binding itself sets
// nothing. The panel stays on the bar while its tool is idle.
class CopyActionEditorPanel : public ActionEditor
{
    Q_OBJECT

public:
    static constexpr int MINIMUM_WIDTH = 100;
    static constexpr int MINIMUM_HEIGHT = 20;

    explicit CopyActionEditorPanel(QWidget *parent = nullptr);

    // The tool is expected to be the duplicate tool; anything else binds
    // none.
    void setAssociatedAction(DrawAction *tool) override;
    // Nothing: the choice stays available.
    void suspendOptions() override;
    // Enables the panel.
    void resumeOptions() override;

    QRadioButton *originalButton() const { return m_original; }
    QRadioButton *outlineButton() const { return m_outline; }

private:
    QRadioButton *m_original;
    QRadioButton *m_outline;
    QPointer<ActionCopy> m_tool;
};
