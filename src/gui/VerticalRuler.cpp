#include "gui/VerticalRuler.h"

VerticalRuler::VerticalRuler(QWidget *parent)
    : Ruler(Qt::Vertical, parent)
{
}

void VerticalRuler::refreshFromCanvas()
{
    takeViewFromCanvas();
    clearCursorMark();
    rebuildTicks();
    update();
}

void VerticalRuler::rebuildTicks()
{
    prepareTicks();
}
