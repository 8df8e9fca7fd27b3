/*
 * Paints a checkable icon button without the style's own button frame: a hover fill first, then
 * the centred icon, then the border when checked.
 */
#include "gui/configurer/BorderToggle.h"

#include <QIcon>
#include <QPainter>

BorderToggle::BorderToggle(const QString &iconPath, const QString &toolTip, QWidget *parent) : QToolButton(parent)
{
    setCheckable(true);
    setIcon(QIcon(iconPath));
    setToolTip(toolTip);
}

QColor BorderToggle::borderColor()
{
    return QColor(102, 102, 153);
}

void BorderToggle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = rect();
    if (underMouse() && isEnabled())
        painter.fillRect(area.adjusted(1, 1, -1, -1), palette().midlight());
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QPixmap pixmap = icon().pixmap(iconSize(), mode);
    // On a high-density screen the pixmap has more pixels than it covers in widget units, and
    // centring needs the latter.
    const QSize shown = pixmap.deviceIndependentSize().toSize();
    painter.drawPixmap(QRect(QPoint((area.width() - shown.width()) / 2, (area.height() - shown.height()) / 2), shown),
                       pixmap);
    if (isChecked()) {
        painter.setPen(QPen(borderColor(), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel outline reaches one pixel past the rectangle's width and height, so without
        // this the right and bottom edges would be cut off.
        painter.drawRect(area.adjusted(0, 0, -1, -1));
    }
}
