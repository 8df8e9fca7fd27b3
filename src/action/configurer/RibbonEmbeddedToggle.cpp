#include "action/configurer/RibbonEmbeddedToggle.h"

#include "action/ActionToDrawNew.h"
#include "action/configurer/BrushModeEditor.h"

#include <QBoxLayout>
#include <QSignalBlocker>

RibbonEmbeddedToggle::RibbonEmbeddedToggle(QWidget *parent, QBoxLayout *layout, QSize size)
    : IconToggle(QStringLiteral(":/icons/mainFrame/ribbon.png"), QStringLiteral("Turn on/off ribbon mode"), parent,
                 size),
      m_layout(layout)
{
    connect(this, &QToolButton::toggled, this, &RibbonEmbeddedToggle::switched);
}

void RibbonEmbeddedToggle::bind(ActionToDrawNew *tool)
{
    m_tool = tool;
    BrushModeEditor *brush = BrushModeEditor::getInstance();
    const int at = m_layout->indexOf(this) + 1;
    if (m_layout->indexOf(brush) != at)
        m_layout->insertWidget(at, brush);
    brush->show();
    {
        // Ribbon mode follows only the user's changes of the toggle.
        const QSignalBlocker blocker(this);
        setChecked(false);
    }
    brush->setEnabled(false);
    brush->setAssociateAction(m_tool);
    if (m_tool)
        m_tool->setRibbonMode(false);
}

void RibbonEmbeddedToggle::switched(bool on)
{
    BrushModeEditor *brush = BrushModeEditor::getInstance();
    brush->setEnabled(on);
    if (!m_tool)
        return;
    if (on)
        m_tool->setRibbonStroke(brush->getBrushModeStroke());
    m_tool->setRibbonMode(on);
}
