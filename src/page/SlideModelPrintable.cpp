#include "page/SlideModelPrintable.h"

SlideModelPrintable::SlideModelPrintable(const SlideModelPtr &page)
    : SlideModelPrintable(page, QRectF())
{
}

SlideModelPrintable::SlideModelPrintable(const SlideModelPtr &page, const QRectF &region)
    : m_page(page), m_region(region)
{
}

void SlideModelPrintable::print(QPainter &graphics, const PageFormat &format, int pageIndex)
{
    Q_UNUSED(graphics)
    Q_UNUSED(format)
    Q_UNUSED(pageIndex)
}
