/*
 * Builds an option row whose finish and cancel buttons call finishAction and cancelAction on the
 * bound tool. setAssociatedAction stores the tool for those buttons and binds the ribbon toggle to
 * the same one. suspendOptions and resumeOptions switch the buttons and their labels through one
 * list and leave the ribbon toggle alone.
 */
#include "action/configurer/PolygonEditor.h"

#include "action/ActionToDrawNew.h"
#include "action/configurer/RibbonEmbeddedToggle.h"
#include "action/configurer/VerticalSeparator.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QToolButton>

namespace {

// A borderless icon button, 20 x 20 at least, 22 x 22 preferred.
QToolButton *iconButton(const QString &iconPath, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setIcon(QIcon(iconPath));
    button->setAutoRaise(true);
    button->setMinimumSize(20, 20);
    button->setMaximumSize(22, 22);
    return button;
}

} // namespace

PolygonEditor::PolygonEditor(QWidget *parent)
    : ActionEditor(parent), m_finish(iconButton(QStringLiteral(":/icons/dialogs/doneSign.png"), this)),
      m_cancel(iconButton(QStringLiteral(":/icons/dialogs/cancelSign.png"), this))
{
    auto *layout = new QHBoxLayout(this);
    // Made here and not in the initialiser list because it needs the layout.
    m_ribbonToggle = new RibbonEmbeddedToggle(this, layout, QSize(22, 22));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    auto *spacer = new QWidget(this);
    spacer->setMinimumSize(100, 20);
    auto *finishLabel = new QLabel(QStringLiteral("click to finish=>"), this);
    auto *cancelLabel = new QLabel(QStringLiteral("  to cancel=>"), this);
    layout->addWidget(spacer);
    layout->addWidget(finishLabel);
    layout->addWidget(m_finish);
    layout->addWidget(cancelLabel);
    layout->addWidget(m_cancel);
    layout->addWidget(new VerticalSeparator(this));
    layout->addWidget(m_ribbonToggle);
    layout->addStretch();
    m_progressControls = {finishLabel, m_finish, cancelLabel, m_cancel};
    // Nothing is in progress before the first press.
    setProgressControlsEnabled(false);

    // The handler reads m_tool at click time, so one connection serves whichever tool is bound
    // then, and a destroyed tool reads as null.
    connect(m_finish, &QToolButton::clicked, this, [this] {
        if (m_tool)
            m_tool->finishAction();
    });
    connect(m_cancel, &QToolButton::clicked, this, [this] {
        if (m_tool)
            m_tool->cancelAction();
    });
}

void PolygonEditor::setAssociatedAction(DrawAction *tool)
{
    // A tool of another type becomes null, and that null is passed to bind as well. The progress
    // controls are not switched here.
    m_tool = dynamic_cast<ActionToDrawNew *>(tool);
    m_ribbonToggle->bind(m_tool);
}

QToolButton *PolygonEditor::ribbonToggle() const
{
    return m_ribbonToggle;
}

void PolygonEditor::suspendOptions()
{
    setProgressControlsEnabled(false);
}

void PolygonEditor::resumeOptions()
{
    setProgressControlsEnabled(true);
}

void PolygonEditor::setProgressControlsEnabled(bool enabled)
{
    // as_const keeps the loop from detaching the list when a caller holds a copy of it.
    for (QWidget *control : std::as_const(m_progressControls))
        control->setEnabled(enabled);
}
