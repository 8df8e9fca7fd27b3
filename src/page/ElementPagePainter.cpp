/*
 * Paints one element as the whole of a print job's first page, saving the painter's state so that
 * the clip and the element's own changes do not outlast the call.
 */
#include "page/ElementPagePainter.h"

#include "xcomponent/XComponent.h"

#include <QPainter>

ElementPagePainter::ElementPagePainter(const XComponentPtr &element, const QRect &bounds)
    : m_element(element), m_bounds(bounds)
{
}

void ElementPagePainter::print(QPainter &graphics, const PageFormat &format, int pageIndex)
{
    Q_UNUSED(format)
    if (pageIndex != 0 || !m_element)
        return;
    graphics.save();
    graphics.setClipRect(m_bounds, Qt::IntersectClip);
    m_element->prepareForPaint(graphics);
    m_element->paint(graphics);
    graphics.restore();
}
