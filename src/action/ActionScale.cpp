/*
 * A drag is turned into a growth relative to the bounds and anchor taken at the press. The hover
 * and the press both go through markAnchor, and cursorFor leaves the mode and signs that
 * mouseDragged reads. Each drag event computes the whole growth anew and divides out the previous
 * one, so the target receives only the difference. With a repeat group the target is left alone
 * and traceStep adds scaled clones instead.
 */
#include "action/ActionScale.h"

#include "action/DrawingConstraints.h"
#include "action/OrderPopupMenu.h"
#include "action/configurer/ScaleTracerEditorPanel.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "config/UIResources.h"
#include "gui/CMouseEvent.h"
#include "gui/CanvasPanel.h"
#include "gui/LayerBrowser.h"
#include "util/UnitFormatter.h"
#include "xcomponent/XComponent.h"
#include "xcomponent/XCompound.h"

#include <QPoint>

#include <algorithm>

namespace {

// Squares are enough for comparing two distances, so no root is taken.
double squaredDistance(double x, double y, double toX, double toY)
{
    return (x - toX) * (x - toX) + (y - toY) * (y - toY);
}

} // namespace

QString ActionScale::key()
{
    return QStringLiteral("ScaleTool");
}

// The order of the tests matters: on a target smaller than a grip the corner squares overlap, and
// the earlier test wins. With bounds at (100, 100) sized 80 by 40, the top left square covers 94
// to 105 on both axes. The top strip runs from x = 94 to 173, ending where the top right square
// begins at 174.
ActionScale::Pull ActionScale::pullAt(const QRect &bounds, int x, int y)
{
    constexpr int half = GRIP / 2;
    const int left = bounds.x();
    const int top = bounds.y();
    const int right = left + bounds.width();
    const int bottom = top + bounds.height();
    const QPoint point(x, y);
    const auto onCorner = [&](int cornerX, int cornerY) {
        return QRect(cornerX - half, cornerY - half, GRIP, GRIP).contains(point);
    };
    if (onCorner(left, top))
        return {UNIFORM, -1, -1, ToolCursor::SizeFDiag};
    if (onCorner(right, top))
        return {UNIFORM, 1, -1, ToolCursor::SizeBDiag};
    if (onCorner(left, bottom))
        return {UNIFORM, -1, 1, ToolCursor::SizeBDiag};
    if (onCorner(right, bottom))
        return {UNIFORM, 1, 1, ToolCursor::SizeFDiag};
    // For a side pull, the sign of the other axis does not affect the growth, because mouseDragged
    // zeroes that axis.
    if (QRect(left - half, top - half, bounds.width(), GRIP).contains(point))
        return {VERTICAL, 1, -1, ToolCursor::SizeVer};
    if (QRect(left - half, bottom - half, bounds.width(), GRIP).contains(point))
        return {VERTICAL, 1, 1, ToolCursor::SizeVer};
    if (QRect(left - half, top - half, GRIP, bounds.height()).contains(point))
        return {HORIZONTAL, -1, 1, ToolCursor::SizeHor};
    if (QRect(right - half, top - half, GRIP, bounds.height()).contains(point))
        return {HORIZONTAL, 1, 1, ToolCursor::SizeHor};
    // Away from the grips, the pull goes out of the centre's quadrant.
    const bool leftOfCentre = x < left + bounds.width() / 2;
    const bool aboveCentre = y < top + bounds.height() / 2;
    if (leftOfCentre)
        return aboveCentre ? Pull{UNIFORM, -1, -1, ToolCursor::SizeFDiag}
                           : Pull{UNIFORM, -1, 1, ToolCursor::SizeBDiag};
    return aboveCentre ? Pull{UNIFORM, 1, -1, ToolCursor::SizeBDiag} : Pull{UNIFORM, 1, 1, ToolCursor::SizeFDiag};
}

ActionScale::ActionScale() = default;

QString ActionScale::getDescription() const
{
    return UIResources::getActionDescription(key()).value_or(QStringLiteral("Scale"));
}

ToolCursor ActionScale::cursorFor(const QRect &bounds, int x, int y) const
{
    // Every call replaces the current pull, so asking for a cursor in the middle of a drag would
    // change how the next step scales.
    const Pull pull = pullAt(bounds, x, y);
    mode = pull.mode;
    xSign = pull.xSign;
    ySign = pull.ySign;
    return pull.cursor;
}

void ActionScale::resetAction()
{
    ActionToTransform::resetAction();
    totalSx = 1.0f;
    totalSy = 1.0f;
    prevFx = 0.0f;
    prevFy = 0.0f;
    // Without start bounds mouseDragged does nothing until markAnchor has run again.
    startBounds.reset();
    copiesUp = 0;
    copiesDown = 0;
    // The next gesture's first step has no preview to take away: the mark
    // of its anchor has to stay.
    previewShown = false;
}

void ActionScale::markAnchor(int x, int y)
{
    // The target is dereferenced unchecked, so callers test it, or the pressed flag, first.
    const QRect bounds = target->getHitBounds();
    startBounds = bounds;
    erasePreview();
    // For bounds at (100, 100) sized 80 by 40 the centre is (140, 120), and a pointer at (180,
    // 140) puts the anchor on the opposite corner, (100, 100).
    anchorX = 2 * (bounds.x() + bounds.width() / 2) - x;
    anchorY = 2 * (bounds.y() + bounds.height() / 2) - y;
    drawMarker(anchorX, anchorY);
}

void ActionScale::mouseMoved(const CMouseEvent &event)
{
    ActionToTransform::mouseMoved(event);
    if (!target || !getCanvas())
        return;
    // The anchor stays where it is while the context menu is open.
    if (const OrderPopupMenu *menu = getContextMenu(); menu && menu->isVisible())
        return;
    markAnchor(event.getX(), event.getY());
}

void ActionScale::mousePressed(const CMouseEvent &event)
{
    ActionToTransform::mousePressed(event);
    if (!isFirstButton(event))
        return;
    copiesUp = 0;
    copiesDown = 0;
    if (!pressed)
        return;
    // The press point decides the gesture's pull, whatever the hover showed.
    markAnchor(pressX, pressY);
    // Besides giving the cursor, this call fixes the mode and signs for the drag. It has to follow
    // markAnchor, which fills the start bounds.
    showCursor(cursorFor(*startBounds, pressX, pressY));
}

void ActionScale::mouseDragged(const CMouseEvent &event)
{
    if (!pressed || !target || !startBounds || !getCanvas())
        return;
    const int x = event.getX();
    const int y = event.getY();
    // The signs make an outward pull positive: on the left side, 10 pixels to the left give dx =
    // 10.
    const int dx = (x - pressX) * xSign;
    const int dy = (y - pressY) * ySign;
    // The growth from the start, in float, as the scale is shown.
    float fx = float(dx) / float(startBounds->width() + 1);
    // The added 1 keeps the divisor above zero for a target without extent. A pull of 50 on a
    // height of 99 gives a growth of 0.5.
    float fy = float(dy) / float(startBounds->height() + 1);
    if (mode == HORIZONTAL)
        fy = 0.0f;
    else if (mode == VERTICAL)
        fx = 0.0f;
    else
        fx = fy = std::min(fx, fy);
    // The target is scaled already by the previous step's growth.
    const float kx = (fx + 1.0f) / (prevFx + 1.0f);
    const float ky = (fy + 1.0f) / (prevFy + 1.0f);
    // A factor of 0 would flatten the target: the step is dropped, and its
    // preview stays.
    if (kx == 0.0f || ky == 0.0f)
        return;
    if (previewShown)
        erasePreview();
    // The step factors multiply up to the growth plus 1: after growths of 0.5 and 0.8 the factors
    // are 1.5 and 1.8 / 1.5 = 1.2, and the total is 1.8.
    totalSx *= kx;
    totalSy *= ky;
    if (repeatGroup) {
        traceStep(x, y, dx, dy, kx);
        drawPreview(*repeatGroup);
    } else {
        changeTarget([&](XComponent &element) { element.scaleAbout(double(kx), double(ky), anchorX, anchorY); });
    }
    // A dropped step never gets here, so a stored growth of -1, which would make the next division
    // one by zero, cannot occur.
    prevFx = fx;
    prevFy = fy;
    lastX = x;
    lastY = y;
    lastXf = float(x);
    lastYf = float(y);
    const UnitFormatter &units = UnitFormatter::getInstance();
    status = QStringLiteral("object scaled by x'=x*") + units.formatNumber(double(totalSx)) + QStringLiteral(",y'=y*")
             + units.formatNumber(double(totalSy));
    LayerBrowser::showMessage(status);
    previewShown = true;
}

void ActionScale::traceStep(int x, int y, int dx, int dy, float kx)
{
    DrawingConstraints &constraints = getConstraints();
    if (!constraints.acceptMove100(float(dx), float(dy)))
        return;
    XComponentPtr copy = target->clone();
    // A rendering made in the element's own coordinates follows its scale.
    if (target->isApplyTransformAll())
        copy->takeOverRendering(*target);
    if (constraints.isFreehandTrace()) {
        // The clone starts at the target's unchanged size, so it takes the accumulated scale
        // rather than the step's factor.
        copy->scaleAbout(double(totalSx), double(totalSy), anchorX, anchorY);
        addToRepeatGroup(copy);
        return;
    }
    // Coming back towards the anchor stacks smaller copies below the
    // target's; going out stacks larger ones on top.
    const double spacing = constraints.getSpacing();
    // lastX and lastY still hold the previous event's position, as mouseDragged updates them after
    // this call. An equal distance counts as inwards.
    const bool inwards = squaredDistance(x, y, anchorX, anchorY) <= squaredDistance(lastX, lastY, anchorX, anchorY);
    const bool down = inwards || kx < 1.0f;
    // The counts move before the factor is formed, so with a spacing of 0.25 the first copy
    // outwards gets 1.25 and the first inwards 0.75. The fourth inwards comes to 0 and is skipped,
    // but it is still counted, so the fifth gets -0.25.
    const int steps = down ? --copiesDown : ++copiesUp;
    const double factor = steps * spacing + 1.0;
    // A copy scaled to nothing is left out.
    if (down && factor == 0.0)
        return;
    copy->scaleAbout(factor, factor, anchorX, anchorY);
    addToRepeatGroup(copy, down);
}

void ActionScale::activate(CanvasPanel *canvas, UndoManager *undoManager)
{
    // An editor already registered under the key is kept, so activating the tool again does not
    // replace it.
    if (!ToolEditorRegistry::getEditor(key()))
        ToolEditorRegistry::registerEditor(ScaleTracerEditorPanel::getInstance(), key());
    ActionToTransform::activate(canvas, undoManager);
}
