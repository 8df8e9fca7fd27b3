/*
 * Refreshes by taking over the canvas's view before the ticks are rebuilt and repainted.
 */
#include "gui/HorizontalRuler.h"

HorizontalRuler::HorizontalRuler(QWidget *parent)
    : Ruler(Qt::Horizontal, parent)
{
}

void HorizontalRuler::refreshFromCanvas()
{
    takeViewFromCanvas();
    clearCursorMark();
    rebuildTicks();
    update();
}

void HorizontalRuler::rebuildTicks()
{
    prepareTicks();
}
