/*
 * Turns pointer steps into small shears of the element, applied one after another about a fixed
 * centre. The constructor picks the axis from the handle; each drag step then shears the element,
 * adds its factor to a running total and, for a single axis, shows that total as an angle.
 */
#include "action/ShearTransformMonitor.h"

#include "gui/CMouseEvent.h"
#include "util/UnitFormatter.h"
#include "xcomponent/XComponent.h"

#include <cmath>

namespace {

// Added to the element's extent across the skew: a small element does not
// skew wildly.
constexpr float extentMargin = 50.0f;

} // namespace

ShearTransformMonitor::ShearTransformMonitor(int x, int y, const XComponentPtr &element, TransformHandle handle)
    : FreeTransformMonitor(x, y, element)
{
    const QRect bounds = object->getHitBounds();
    // Taken once, at the press: the bounds change as the element slants, and a centre that moved
    // with them would make the steps shear about different points.
    cx = bounds.x() + bounds.width() / 2;
    cy = bounds.y() + bounds.height() / 2;
    if (handle == TransformHandle::TopStrip || handle == TransformHandle::BottomStrip)
        mode = HORIZONTAL;
    else if (handle == TransformHandle::LeftStrip || handle == TransformHandle::RightStrip)
        mode = VERTICAL;
}

void ShearTransformMonitor::drag(const CMouseEvent &event)
{
    if (!object)
        return;
    const int x = event.getX();
    const int y = event.getY();
    const QRect bounds = object->getHitBounds();
    // In float, as the angle is shown.
    const float shx = float(x - lastX) / (float(bounds.height()) + extentMargin);
    // With a width of 100, a step of 15 down gives 15 / (100 + 50) = 0.1. The margin also keeps
    // the divisor above zero for an element without extent.
    const float shy = float(y - lastY) / (float(bounds.width()) + extentMargin);
    if (mode == HORIZONTAL) {
        object->shearAbout(double(shx), 0.0, cx, cy);
        totalShearX += double(shx);
        showAngle(totalShearX);
    } else if (mode == VERTICAL) {
        object->shearAbout(0.0, double(shy), cx, cy);
        totalShearY += double(shy);
        showAngle(totalShearY);
    } else {
        // With two totals there is no single angle to show, so the status text stays as it was.
        object->shearAbout(double(shx), double(shy), cx, cy);
        totalShearX += double(shx);
        totalShearY += double(shy);
    }
    lastX = x;
    lastY = y;
}

void ShearTransformMonitor::showAngle(double totalShear)
{
    // The total is a slope, so the angle is its arctangent: 0.1 gives about 0.0997 radians, or 5.7
    // degrees.
    const QString angle = UnitFormatter::getInstance().formatDegrees(std::atan(totalShear));
    status = QStringLiteral("Object skewed by angle  ") + angle + QStringLiteral(" degree");
    showStatus(status);
}

QString ShearTransformMonitor::getName() const
{
    return QStringLiteral("Skew");
}
