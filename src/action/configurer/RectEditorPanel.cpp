#include "action/configurer/RectEditorPanel.h"

#include "action/ActionToDrawNew.h"
#include "action/configurer/BrushModeEditor.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QSignalBlocker>
#include <QToolButton>

RectEditorPanel::RectEditorPanel(QWidget *parent)
    : ActionEditor(parent), m_toggle(new QToolButton(this)), m_layout(new QHBoxLayout(this))
{
    m_toggle->setCheckable(true);
    m_toggle->setIcon(QIcon(QStringLiteral(":/icons/mainFrame/ribbon.png")));
    m_toggle->setToolTip(QStringLiteral("Turn on/off ribbon mode"));
    m_toggle->setFixedSize(21, 21);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(2);
    m_layout->addWidget(m_toggle);
    m_layout->addStretch();
    connect(m_toggle, &QToolButton::toggled, this, &RectEditorPanel::ribbonToggled);
}

void RectEditorPanel::setAssociatedAction(DrawAction *tool)
{
    m_tool = dynamic_cast<ActionToDrawNew *>(tool);
    BrushModeEditor *brush = BrushModeEditor::getInstance();
    // The shared sub-panel comes back from whichever panel had it last.
    if (brush->parentWidget() != this)
        m_layout->insertWidget(1, brush);
    brush->show();
    {
        const QSignalBlocker blocker(m_toggle);
        m_toggle->setChecked(false);
    }
    brush->setEnabled(false);
    brush->setAssociateAction(m_tool);
    if (m_tool)
        m_tool->setRibbonMode(false);
}

void RectEditorPanel::ribbonToggled(bool on)
{
    BrushModeEditor::getInstance()->setEnabled(on);
    if (m_tool)
        m_tool->setRibbonMode(on);
}
