#pragma once

#include "action/configurer/ActionEditor.h"

#include <QList>
#include <QPointer>

class QToolButton;

// The option panel of a tool whose operation in progress is finished or
// cancelled from the bar (the node edit tool): "click to finish=>", the
// finish button, "  to cancel=>", the cancel button. Suspended, the buttons
// and labels are disabled (they start so) and the panel stays on the bar.
class CancelableActionEditorPanel : public ActionEditor
{
    Q_OBJECT

public:
    static constexpr int MINIMUM_WIDTH = 100;
    static constexpr int MINIMUM_HEIGHT = 20;

    explicit CancelableActionEditorPanel(QWidget *parent = nullptr);

    // The finish button calls the tool's finishAction, the cancel button
    // its cancelAction.
    void setAssociatedAction(DrawAction *tool) override;
    void suspendOptions() override;
    void resumeOptions() override;

    QToolButton *finishButton() const { return m_finish; }
    QToolButton *cancelButton() const { return m_cancel; }
    // The buttons and their labels, enabled together.
    const QList<QWidget *> &controls() const { return m_controls; }

private:
    void setControlsEnabled(bool enabled);

    QToolButton *m_finish;
    QToolButton *m_cancel;
    QList<QWidget *> m_controls;
    QPointer<DrawAction> m_tool;
};
