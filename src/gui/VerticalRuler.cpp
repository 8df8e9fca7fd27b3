#include "gui/VerticalRuler.h"

VerticalRuler::VerticalRuler(QWidget *parent)
    : Ruler(Qt::Vertical, parent)
{
}

void VerticalRuler::refreshFromCanvas()
{
    takeViewFromCanvas();
    rebuildTicks();
    update();
}

void VerticalRuler::rebuildTicks()
{
    updateGeometry();
}
