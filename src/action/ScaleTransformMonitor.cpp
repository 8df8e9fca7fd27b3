#include "action/ScaleTransformMonitor.h"

#include "gui/CMouseEvent.h"
#include "util/UnitFormatter.h"
#include "xcomponent/XComponent.h"

#include <algorithm>

namespace {

// How a handle resizes: the mode, the point that stays, and the direction
// of growth along each axis.
struct Pull
{
    int mode;
    int anchorX;
    int anchorY;
    int xSign;
    int ySign;
};

Pull pullOf(TransformHandle handle, const QRect &bounds)
{
    constexpr int both = ScaleTransformMonitor::BOTH;
    constexpr int vertical = ScaleTransformMonitor::VERTICAL;
    constexpr int horizontal = ScaleTransformMonitor::HORIZONTAL;
    const int left = bounds.x();
    const int top = bounds.y();
    const int right = left + bounds.width();
    const int bottom = top + bounds.height();
    const int middleX = left + bounds.width() / 2;
    const int middleY = top + bounds.height() / 2;
    // Each handle pulls away from the opposite corner or side.
    switch (handle) {
    case TransformHandle::NorthWest:
        return {both, right, bottom, -1, -1};
    case TransformHandle::NorthEast:
        return {both, left, bottom, 1, -1};
    case TransformHandle::SouthWest:
        return {both, right, top, -1, 1};
    case TransformHandle::SouthEast:
        return {both, left, top, 1, 1};
    case TransformHandle::TopBar:
        return {vertical, middleX, bottom, 1, -1};
    case TransformHandle::RightBar:
        return {horizontal, left, middleY, 1, 1};
    case TransformHandle::LeftBar:
        return {horizontal, right, middleY, -1, 1};
    case TransformHandle::BottomBar:
        return {vertical, middleX, top, 1, 1};
    default:
        return {both, middleX, middleY, 1, 1};
    }
}

} // namespace

QString ScaleTransformMonitor::aspectRatioHint()
{
    return QStringLiteral("You may hold down key CTRL to preserve the object's aspect ratio during resizing.");
}

ScaleTransformMonitor::ScaleTransformMonitor(int x, int y, const XComponentPtr &element, TransformHandle handle)
    : FreeTransformMonitor(x, y, element), startBounds(object->getHitBounds())
{
    const Pull pull = pullOf(handle, startBounds);
    mode = pull.mode;
    anchorX = pull.anchorX;
    anchorY = pull.anchorY;
    xSign = pull.xSign;
    ySign = pull.ySign;
    if (TransformHandles::isCorner(handle))
        showStatus(aspectRatioHint());
}

void ScaleTransformMonitor::drag(const CMouseEvent &event)
{
    if (!object)
        return;
    const int x = event.getX();
    const int y = event.getY();
    const int dx = (x - startX) * xSign;
    const int dy = (y - startY) * ySign;
    double fx = double(dx) / double(startBounds.width() + 1);
    double fy = double(dy) / double(startBounds.height() + 1);
    if (mode == VERTICAL)
        fx = 0.0;
    else if (mode == HORIZONTAL)
        fy = 0.0;
    else if (event.isControlDown())
        fx = fy = std::min(fx, fy);
    // The element is scaled already by the previous step's factors.
    const double kx = (fx + 1.0) / (prevFx + 1.0);
    const double ky = (fy + 1.0) / (prevFy + 1.0);
    if (kx == 0.0 || ky == 0.0)
        return;
    object->scaleAbout(kx, ky, anchorX, anchorY);
    totalSx *= kx;
    totalSy *= ky;
    prevFx = fx;
    prevFy = fy;
    lastX = x;
    lastY = y;
    const UnitFormatter &units = UnitFormatter::getInstance();
    status = QStringLiteral("object scaled by x'=x*") + units.formatNumber(totalSx) + QStringLiteral(", y'=y*")
             + units.formatNumber(totalSy);
    showStatus(status);
}

QString ScaleTransformMonitor::getName() const
{
    return QStringLiteral("Resize");
}
