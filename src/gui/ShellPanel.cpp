/*
 * Paints in layers: the background, then the frame's own drawing, then the line border on top,
 * skipping a colour that is invalid. The setters ask for the new layout or repaint themselves.
 */
#include "gui/ShellPanel.h"

#include <QPainter>

void ShellPanel::setPreferredSize(const QSize &size)
{
    m_preferred = size;
    updateGeometry();
}

QSize ShellPanel::sizeHint() const
{
    return m_preferred.isValid() ? m_preferred : QFrame::sizeHint();
}

void ShellPanel::setBackground(const QColor &color)
{
    m_background = color;
    update();
}

void ShellPanel::setLineBorder(const QColor &color)
{
    m_lineBorder = color;
    const int width = color.isValid() ? 1 : 0;
    setContentsMargins(width, width, width, width);
    update();
}

void ShellPanel::paintEvent(QPaintEvent *event)
{
    if (m_background.isValid()) {
        // This painter must end before QFrame paints on the same widget, hence its own block.
        QPainter painter(this);
        painter.fillRect(rect(), m_background);
    }
    QFrame::paintEvent(event);
    if (m_lineBorder.isValid()) {
        QPainter painter(this);
        painter.setPen(m_lineBorder);
        // A one-pixel outline reaches one pixel past the rectangle's width and height: for a 100
        // by 20 panel, 99 by 19 covers pixels 0 to 99 and 0 to 19.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
