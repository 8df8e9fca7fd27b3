#include "action/OrderPopupMenu.h"

#include "action/DrawAction.h"
#include "gui/CanvasPanel.h"

OrderPopupMenu::OrderPopupMenu(QWidget *parent)
    : QMenu(parent),
      m_sendToMenu(addMenu(QStringLiteral("Send to "))),
      m_copyToPageMenu(addMenu(QStringLiteral("Copy to Page"))),
      m_mirrorToPageMenu(addMenu(QStringLiteral("Mirror to Page")))
{
    connect(this, &QMenu::aboutToHide, this, [this] {
        if (m_tool)
            m_tool->resetAction();
    });
}

void OrderPopupMenu::prepare(DrawAction *tool, const XComponentPtr &object, CanvasPanel *canvas)
{
    m_tool = tool;
    m_object = object;
    m_canvas = canvas;
}
