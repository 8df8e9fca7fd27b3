#include "action/FreeTransformMonitor.h"

std::shared_ptr<FreeTransformMonitor> FreeTransformMonitor::createMonitor(float, float, const XComponentPtr &)
{
    return nullptr;
}

QCursor FreeTransformMonitor::cursorFor(const QRectF &, float, float)
{
    return QCursor(Qt::ArrowCursor);
}
