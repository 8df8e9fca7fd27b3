#include "action/configurer/RibbonPopupToggle.h"

#include "action/ActionToDrawNew.h"
#include "action/configurer/BrushModeEditor.h"
#include "action/configurer/SubPanelPopup.h"

RibbonPopupToggle::RibbonPopupToggle(QWidget *parent)
    : IconToggle(QStringLiteral(":/icons/mainFrame/ribbon.png"), QStringLiteral("Turn on/off ribbon mode"), parent),
      m_popup(new SubPanelPopup(this))
{
    connect(this, &QToolButton::clicked, this, &RibbonPopupToggle::switched);
}

void RibbonPopupToggle::bind(ActionToDrawNew *tool)
{
    m_tool = tool;
    m_popup->hide();
    setChecked(false);
    if (m_tool)
        m_tool->setRibbonMode(false);
}

void RibbonPopupToggle::switched(bool on)
{
    if (m_tool)
        m_tool->setRibbonMode(on);
    if (!on) {
        m_popup->hide();
        return;
    }
    BrushModeEditor *brush = BrushModeEditor::getInstance();
    brush->setAssociateAction(m_tool);
    brush->setEnabled(true);
    m_popup->showBelow(brush, this, QPoint(0, POPUP_OFFSET_Y));
}
