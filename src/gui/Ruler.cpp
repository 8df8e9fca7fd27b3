#include "gui/Ruler.h"

#include "gui/CanvasPanel.h"

Ruler::Ruler(QWidget *parent)
    : QLabel(parent)
{
}

void Ruler::setCanvas(CanvasPanel *canvas)
{
    m_canvas = canvas;
}

void Ruler::clearCanvas()
{
    m_canvas = nullptr;
}

CanvasPanel *Ruler::getCanvas() const
{
    return m_canvas.data();
}
