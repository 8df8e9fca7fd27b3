/*
 * Turns a pair of exclusive radio buttons into the bound tool's outline-only flag, listening to
 * the first button alone because choosing either one flips it.
 */
#include "action/configurer/CopyActionEditorPanel.h"

#include "action/ActionCopy.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>

CopyActionEditorPanel::CopyActionEditorPanel(QWidget *parent)
    : ActionEditor(parent),
      m_original(new QRadioButton(QStringLiteral("Duplicate original"), this)),
      m_outline(new QRadioButton(QStringLiteral("Duplicate outline"), this))
{
    auto *choice = new QButtonGroup(this);
    choice->addButton(m_original);
    choice->addButton(m_outline);
    // Checked before the connection below exists, so the starting choice is not sent anywhere.
    m_original->setChecked(true);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_original);
    layout->addWidget(m_outline);
    layout->addStretch();
    setMinimumSize(MINIMUM_WIDTH, MINIMUM_HEIGHT);

    connect(m_original, &QRadioButton::toggled, this, [this](bool checked) {
        if (m_tool)
            m_tool->setOutlineOnly(!checked);
    });
}

void CopyActionEditorPanel::setAssociatedAction(DrawAction *tool)
{
    // A failed cast gives null, which drops the earlier binding; later changes of the choice then
    // reach no tool.
    m_tool = dynamic_cast<ActionCopy *>(tool);
}

void CopyActionEditorPanel::suspendOptions() {}

void CopyActionEditorPanel::resumeOptions()
{
    setEnabled(true);
}
