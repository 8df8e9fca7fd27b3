#include "gui/XObjDisplay.h"

#include "gui/XObjLibMouseListener.h"
#include "xcomponent/XComponent.h"

#include <QPainter>
#include <QTextDocument>

#include <algorithm>

XObjDisplay::XObjDisplay(const XComponentPtr &element, QWidget *parent) : QToolButton(parent), m_element(element)
{
    const QRectF placed = m_element->getBounds2D();
    m_element->translate(-placed.x(), -placed.y());
    const QRectF bounds = m_element->getBounds2D();
    const double width = std::max(bounds.width(), 2.0);
    const double height = std::max(bounds.height(), 2.0);
    m_scaleX = BOX / width;
    m_scaleY = BOX / height;
    if (m_scaleX > m_scaleY) {
        m_scaleX = m_scaleY;
        m_offsetX = (BOX - width * m_scaleY) / 2;
    } else if (m_scaleX < m_scaleY) {
        m_scaleY = m_scaleX;
        m_offsetY = (BOX - height * m_scaleX) / 2;
    }
    // Library files come from outside: the description shows as written.
    m_plainToolTip = m_element->getTooltip();
    if (!m_plainToolTip.isEmpty())
        setToolTip(Qt::convertFromPlainText(m_plainToolTip, Qt::WhiteSpaceNormal));
    XObjLibMouseListener::getInstance()->listenTo(this);
}

void XObjDisplay::paintEvent(QPaintEvent *event)
{
    QToolButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(m_offsetX + MARGIN, m_offsetY + MARGIN);
    painter.scale(m_scaleX, m_scaleY);
    XComponent::paintElement(*m_element, painter, false);
}
