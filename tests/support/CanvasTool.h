#pragma once

#include <QColor>
#include <QRectF>

#include <memory>

class CanvasPanel;
class DrawAction;
class UndoManager;
class XShape;

// Puts `next` in the place of `previous` as the one tool that listens to the
// canvas's mouse: `previous` (when there is one) is deactivated, every mouse
// listener of the canvas removed, and `next` (when there is one) listens and
// is activated on the canvas with the undo manager.
void listenWithTool(CanvasPanel &canvas, UndoManager &undoManager, DrawAction *previous,
                    const std::shared_ptr<DrawAction> &next);

// A shape (0, 0, width, height) placed by translate(x, y) of the rectangle,
// filled with `fill`, on the layer, added on top of the canvas's page.
std::shared_ptr<XShape> addFilledRect(CanvasPanel &canvas, const QRectF &rect, int layer, const QColor &fill);
