/*
 * Lets the base class paint the slider, then draws the major ticks and their numbers over it,
 * placed from the style's own groove and handle rectangles so that they line up with the handle.
 */
#include "gui/dialog/ScaleSlider.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

ScaleSlider::ScaleSlider(int minimum, int maximum, int majorStep, int minorStep, QWidget *parent)
    : QSlider(Qt::Horizontal, parent)
    , m_majorStep(majorStep)
{
    setRange(minimum, maximum);
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(minorStep);
    setPageStep(majorStep);
}

void ScaleSlider::paintEvent(QPaintEvent *event)
{
    QSlider::paintEvent(event);
    // A step of 0 or less would never carry the loop below past the maximum.
    if (m_majorStep <= 0)
        return;
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    // The handle's centre travels less than the groove: with a groove of 200 pixels and a handle
    // of 10, it covers 190 pixels, starting 5 in.
    const int span = groove.width() - handle.width();
    const int left = groove.x() + handle.width() / 2;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    QFont font = painter.font();
    font.setPixelSize(9);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const int tickTop = handle.bottom() + 1;
    for (int value = minimum(); value <= maximum(); value += m_majorStep) {
        const int x = left + QStyle::sliderPositionFromValue(minimum(), maximum(), value, span);
        painter.drawLine(x, tickTop, x, tickTop + 5);
        const QString text = QString::number(value);
        const int width = metrics.horizontalAdvance(text);
        // Centres the number on its tick, pushed inward where an end label would leave the widget.
        painter.drawText(qBound(0, x - width / 2, this->width() - width), height() - 2, text);
    }
}
