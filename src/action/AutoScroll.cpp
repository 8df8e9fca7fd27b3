/*
 * Turns the pointer's view position during a drag into new canvas offsets, each axis on its own.
 * The caller keeps the last view position, which tells outward from inward movement, and passes
 * the same two variables at each step.
 */
#include "action/AutoScroll.h"

#include "gui/CanvasInternalFrame.h"
#include "gui/CanvasPanel.h"
#include "util/MathUtil.h"

namespace {

// The new offset along one axis: the view position v of the pointer against
// the visible extent, the previous position telling the direction.
float scrolledOffset(float offset, float v, float last, float extent)
{
    const float band = float(AutoScroll::BAND);
    // At zoom 1 with an extent of 400, a pointer going from 380 to 390 is past 376, so the offset
    // falls by 14 and the pointer stands at 376 again.
    if (v > extent - band && v > last)
        return offset - (v - extent + band);
    if (v < band && v < last)
        return offset - v + band;
    return offset;
}

} // namespace

float AutoScroll::viewX(const CanvasPanel &canvas, float x)
{
    return float(canvas.getZoom() * (canvas.getOffsetX() + double(x)));
}

float AutoScroll::viewY(const CanvasPanel &canvas, float y)
{
    return float(canvas.getZoom() * (canvas.getOffsetY() + double(y)));
}

bool AutoScroll::scroll(CanvasPanel &canvas, float x, float y, float &lastViewX, float &lastViewY)
{
    const int offsetX = canvas.getOffsetX();
    const int offsetY = canvas.getOffsetY();
    const float vx = viewX(canvas, x);
    const float vy = viewY(canvas, y);
    const int newX = MathUtil::toInt(double(scrolledOffset(float(offsetX), vx, lastViewX, float(canvas.width()))));
    const int newY = MathUtil::toInt(double(scrolledOffset(float(offsetY), vy, lastViewY, float(canvas.height()))));
    // Stored even when nothing scrolls, since the next step takes its direction from them.
    lastViewX = vx;
    lastViewY = vy;
    if (newX == offsetX && newY == offsetY)
        return false;
    canvas.setViewOffset(newX, newY);
    canvas.repaint();
    return true;
}

void AutoScroll::layOutAgain(CanvasPanel &canvas)
{
    for (QWidget *widget = canvas.parentWidget(); widget; widget = widget->parentWidget()) {
        if (auto *frame = qobject_cast<CanvasInternalFrame *>(widget)) {
            frame->viewScrolled();
            return;
        }
    }
}
