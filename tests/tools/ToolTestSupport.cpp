/*
 * Gives the tool tests a plain blue box to work on and a picture of the canvas to compare.
 */
#include "ToolTestSupport.h"

#include "gui/CanvasPanel.h"
#include "paint/ColorPaintAgent.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XShape.h"

#include <QPixmap>

std::shared_ptr<XShape> makeBox(double x, double y, double w, double h, int layer)
{
    auto box = std::make_shared<XShape>();
    box->setShape(ShapeBuilder::rectangle(x, y, w, h));
    box->setDepth(layer);
    box->setFillPaint(std::make_shared<ColorPaintAgent>(QColor(Qt::blue)));
    box->setStrokePaint(nullptr);
    return box;
}

QImage grabCanvas(CanvasPanel &canvas)
{
    // RGB32 ignores alpha, so pictures are compared by colour alone.
    return canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
}
