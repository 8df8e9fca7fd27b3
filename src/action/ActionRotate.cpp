/*
 * Each drag event is turned into a small angle measured from the previous pointer position, and
 * that angle is added to a running total. Without a repeat group the step turns the target itself.
 * With one, traceStep decides from the total or the pointer's offset whether to add a turned
 * clone. The press point recorded by the base's press is the pivot in both cases and stays fixed
 * during the drag.
 */
#include "action/ActionRotate.h"

#include "action/DrawingConstraints.h"
#include "action/configurer/RotateTracerEditorPanel.h"
#include "action/configurer/ToolEditorRegistry.h"
#include "config/UIResources.h"
#include "gui/CMouseEvent.h"
#include "gui/LayerBrowser.h"
#include "util/UnitFormatter.h"
#include "xcomponent/XComponent.h"
#include "xcomponent/XCompound.h"

namespace {

// Pointer pixels per radian.
constexpr float pixelsPerRadian = 50.0f;

} // namespace

QString ActionRotate::key()
{
    return QStringLiteral("RotateTool");
}

ActionRotate::ActionRotate() = default;

QString ActionRotate::getDescription() const
{
    return UIResources::getActionDescription(key()).value_or(QStringLiteral("Rotate"));
}

ToolCursor ActionRotate::cursorFor(const QRect &, int, int) const
{
    return ToolCursor::SeRotate;
}

void ActionRotate::resetAction()
{
    ActionToTransform::resetAction();
    totalAngle = 0.0f;
    lastCopyAngle = 0.0f;
    previewShown = false;
}

void ActionRotate::mousePressed(const CMouseEvent &event)
{
    ActionToTransform::mousePressed(event);
    if (pressed)
        drawMarker(pressX, pressY);
}

void ActionRotate::mouseDragged(const CMouseEvent &event)
{
    if (!pressed || !target || !getCanvas())
        return;
    const int x = event.getX();
    const int y = event.getY();
    // In float, as the angle is shown.
    const float step = (float(y - lastY) - 0.5f * float(x - lastX)) / pixelsPerRadian;
    // Moving from (100, 100) to (90, 120) gives (20 + 5) / 50 = 0.5 radians.
    totalAngle += step;
    if (previewShown)
        erasePreview();
    if (repeatGroup) {
        traceStep(x, y);
        drawPreview(*repeatGroup);
    } else {
        changeTarget([&](XComponent &element) { element.rotateAbout(double(step), pressX, pressY); });
    }
    // The next step is measured from here, so these are updated only after the step has been used.
    lastX = x;
    lastY = y;
    lastXf = float(x);
    lastYf = float(y);
    status = QStringLiteral("object rotated by delta theta: ")
             + UnitFormatter::getInstance().formatDegrees(double(totalAngle)) + QStringLiteral(" degree");
    LayerBrowser::showMessage(status);
    previewShown = true;
}

void ActionRotate::traceStep(int x, int y)
{
    DrawingConstraints &constraints = getConstraints();
    double angle = 0.0;
    if (constraints.isFreehandTrace()) {
        if (!constraints.acceptAngle(double(totalAngle)))
            return;
        angle = double(totalAngle);
        lastCopyAngle = totalAngle;
    } else {
        // This test takes the offset from the press point, not from the previous event.
        if (!constraints.acceptMove200(float(x - pressX), float(y - pressY)))
            return;
        // One more spacing for each copy.
        angle = constraints.stepSpacingAngle(constraints.getSpacing());
    }
    // The clone comes from the unturned target, so the angle has to be the full one, not the last
    // step's.
    XComponentPtr copy = target->clone();
    copy->rotateAbout(angle, pressX, pressY);
    addToRepeatGroup(copy);
}

void ActionRotate::activate(CanvasPanel *canvas, UndoManager *undoManager)
{
    if (!ToolEditorRegistry::getEditor(key()))
        ToolEditorRegistry::registerEditor(RotateTracerEditorPanel::getInstance(), key());
    ActionToTransform::activate(canvas, undoManager);
}
