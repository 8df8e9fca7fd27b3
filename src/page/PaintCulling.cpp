/*
 * Decides whether an element can touch the part of a page that a painter shows. A caller gets that
 * part from visibleArea once and passes it to reaches for an element; no area means that testing
 * is pointless or impossible.
 */
#include "page/PaintCulling.h"

#include "util/MathUtil.h"
#include "xcomponent/XComponent.h"

#include <QPaintDevice>
#include <QPainter>

#include <cmath>

QRectF PaintCulling::paintedBounds(XComponent &element)
{
    const double width = element.getLineStyle() ? element.getLineStyle()->getLineWidth() : 1.0;
    // Rounded up to whole units: a width of 1.5 adds 2 on each side.
    const int margin = MathUtil::toInt(std::ceil(width));
    return QRectF(element.getRepaintBounds().adjusted(-margin, -margin, margin, margin));
}

std::optional<QRectF> PaintCulling::visibleArea(const QPainter &graphics, const QRectF &pageArea)
{
    if (graphics.hasClipping())
        return graphics.clipBoundingRect();
    const QPaintDevice *device = graphics.device();
    if (!device)
        return std::nullopt;
    bool invertible = false;
    const QTransform toPage = graphics.combinedTransform().inverted(&invertible);
    if (!invertible)
        return std::nullopt;
    // At scale 2, an 800 x 600 device shows 400 x 300 page units.
    const QRectF shown = toPage.mapRect(QRectF(0, 0, device->width(), device->height()));
    if (shown.contains(pageArea))
        return std::nullopt;
    return shown;
}

bool PaintCulling::reaches(XComponent &element, const QRectF &area)
{
    return paintedBounds(element).intersects(area);
}
