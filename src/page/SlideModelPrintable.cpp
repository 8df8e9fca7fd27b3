#include "page/SlideModelPrintable.h"

SlideModelPrintable::SlideModelPrintable(const SlideModelPtr &page)
    : SlideModelPrintable(page, QRectF())
{
}

SlideModelPrintable::SlideModelPrintable(const SlideModelPtr &page, const QRectF &region)
    : m_page(page), m_region(region)
{
}
