/*
 * Shows a finish and a cancel button that call finishAction and cancelAction on the bound tool.
 * The panel overrides the suspend and resume pair so that it stays on the bar: both only switch
 * the controls. They start disabled, and a click needs resumeOptions first.
 */
#include "action/configurer/CancelableActionEditorPanel.h"

#include "action/DrawAction.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QToolButton>

namespace {

QToolButton *borderlessButton(const QString &iconPath, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setIcon(QIcon(iconPath));
    button->setAutoRaise(true);
    return button;
}

} // namespace

CancelableActionEditorPanel::CancelableActionEditorPanel(QWidget *parent)
    : ActionEditor(parent), m_finish(borderlessButton(QStringLiteral(":/icons/dialogs/doneSign.png"), this)),
      m_cancel(borderlessButton(QStringLiteral(":/icons/dialogs/cancelSign.png"), this))
{
    auto *finishLabel = new QLabel(QStringLiteral("click to finish=>"), this);
    auto *cancelLabel = new QLabel(QStringLiteral("  to cancel=>"), this);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(finishLabel);
    layout->addWidget(m_finish);
    layout->addWidget(cancelLabel);
    layout->addWidget(m_cancel);
    layout->addStretch();
    setMinimumSize(MINIMUM_WIDTH, MINIMUM_HEIGHT);
    // The labels are listed with the buttons so that they grey out together.
    m_controls = {finishLabel, m_finish, cancelLabel, m_cancel};
    // Nothing is in progress before the tool begins an edit.
    setControlsEnabled(false);

    connect(m_finish, &QToolButton::clicked, this, [this] {
        // Without a bound tool the click does nothing.
        if (m_tool)
            m_tool->finishAction();
    });
    connect(m_cancel, &QToolButton::clicked, this, [this] {
        if (m_tool)
            m_tool->cancelAction();
    });
}

void CancelableActionEditorPanel::setAssociatedAction(DrawAction *tool)
{
    m_tool = tool;
}

// Replaces the base behaviour without calling it, since that would empty the tool-option bar.
void CancelableActionEditorPanel::suspendOptions()
{
    setControlsEnabled(false);
}

void CancelableActionEditorPanel::resumeOptions()
{
    setControlsEnabled(true);
}

void CancelableActionEditorPanel::setControlsEnabled(bool enabled)
{
    // The children are switched one by one; the panel itself stays enabled.
    for (QWidget *control : std::as_const(m_controls))
        control->setEnabled(enabled);
}
