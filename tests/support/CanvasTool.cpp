/*
 * Swaps the tool a test canvas listens to and adds filled rectangles to it.
 */
#include "CanvasTool.h"

#include "action/DrawAction.h"
#include "gui/CanvasPanel.h"
#include "paint/ColorPaintAgent.h"
#include "util/ShapeBuilder.h"
#include "xcomponent/XShape.h"

#include <QTransform>

void listenWithTool(CanvasPanel &canvas, UndoManager &undoManager, DrawAction *previous,
                    const std::shared_ptr<DrawAction> &next)
{
    if (previous)
        previous->deactivate();
    canvas.clearCanvasMouseListeners();
    canvas.clearCanvasMouseMotionListeners();
    // Without a next tool the canvas is left with no mouse listeners.
    if (!next)
        return;
    canvas.addCanvasMouseListener(next);
    canvas.addCanvasMouseMotionListener(next);
    next->activate(&canvas, &undoManager);
}

std::shared_ptr<XShape> addFilledRect(CanvasPanel &canvas, const QRectF &rect, int layer, const QColor &fill)
{
    auto shape = std::make_shared<XShape>();
    // The outline starts at (0, 0) and the transform carries the position: a rectangle at (10, 20)
    // is translated by that much.
    shape->setShape(ShapeBuilder::rectangle(0.0, 0.0, rect.width(), rect.height()));
    shape->setFillPaint(std::make_shared<ColorPaintAgent>(fill));
    shape->setTransform(QTransform::fromTranslate(rect.x(), rect.y()));
    shape->setDepth(layer);
    canvas.addObject(shape, true);
    return shape;
}
