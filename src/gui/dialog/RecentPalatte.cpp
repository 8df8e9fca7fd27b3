/*
 * Keeps the number of cells constant by dropping the last colour before prepending the new one.
 */
#include "gui/dialog/RecentPalatte.h"

RecentPalatte::RecentPalatte(QWidget *parent)
    : ColorCellGrid(12, 4, 20, QSize(136, 60), parent)
{
}

void RecentPalatte::addColor(const QColor &color)
{
    QList<QColor> &colors = cells();
    colors.removeLast();
    colors.prepend(color);
    update();
}
