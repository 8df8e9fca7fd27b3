/*
 * Rotates an object step by step as the pointer moves. Each drag turns it by the movement since
 * the previous event and adds that to the running total shown in the status.
 */
#include "action/RotateTransformMonitor.h"

#include "gui/CMouseEvent.h"
#include "util/UnitFormatter.h"
#include "xcomponent/XComponent.h"

namespace {

// Pointer pixels per radian.
constexpr float pixelsPerRadian = 50.0f;

} // namespace

RotateTransformMonitor::RotateTransformMonitor(int x, int y, const XComponentPtr &element)
    : FreeTransformMonitor(x, y, element)
{
    const QRect bounds = object->getHitBounds();
    // Fixed at the press, because the hit bounds can change as the object turns and a centre taken
    // anew would wander.
    cx = bounds.x() + bounds.width() / 2;
    cy = bounds.y() + bounds.height() / 2;
}

void RotateTransformMonitor::drag(const CMouseEvent &event)
{
    if (!object)
        return;
    const int x = event.getX();
    const int y = event.getY();
    // In float, as the angle is shown.
    const float step = (float(y - lastY) - 0.5f * float(x - lastX)) / pixelsPerRadian;
    // Moving 25 down adds 0.5 radian, 20 left adds 0.2, and 10 down with 20 right cancels to 0.
    totalAngle += step;
    object->rotateAbout(double(step), cx, cy);
    status = QStringLiteral("object rotated by ") + UnitFormatter::getInstance().formatDegrees(double(totalAngle))
             + QStringLiteral(" degree");
    showStatus(status);
    lastX = x;
    lastY = y;
}

QString RotateTransformMonitor::getName() const
{
    return QStringLiteral("Rotate");
}
