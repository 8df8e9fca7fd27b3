/*
 * Sets up a checkable, auto-raised tool button with an icon, tool tip and fixed size.
 */
#include "action/configurer/IconToggle.h"

#include <QIcon>

IconToggle::IconToggle(const QString &iconPath, const QString &toolTip, QWidget *parent, QSize size)
    : QToolButton(parent)
{
    setCheckable(true);
    setAutoRaise(true);
    setIcon(QIcon(iconPath));
    setToolTip(toolTip);
    setFixedSize(size);
}
