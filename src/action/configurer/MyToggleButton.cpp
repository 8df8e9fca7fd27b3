/*
 * Sets up a checkable icon button whose size cannot change with layouts.
 */
#include "action/configurer/MyToggleButton.h"

#include <QIcon>

MyToggleButton::MyToggleButton(const QString &iconPath, QWidget *parent) : QToolButton(parent)
{
    setCheckable(true);
    setIcon(QIcon(iconPath));
    setFixedSize(20, 20);
}
