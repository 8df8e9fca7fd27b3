/*
 * Makes a menu separator out of a frame without a shape, filled with one colour.
 */
#include "gui/ColoredMenuSeparator.h"

#include <QFrame>
#include <QPalette>

ColoredMenuSeparator::ColoredMenuSeparator(const QColor &color, QObject *parent)
    : QWidgetAction(parent)
    , m_color(color)
{
}

QWidget *ColoredMenuSeparator::createWidget(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::NoFrame);
    line->setFixedHeight(1);
    // Without this the frame would not paint its Window colour and the line would not show.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, m_color);
    line->setPalette(palette);
    return line;
}
