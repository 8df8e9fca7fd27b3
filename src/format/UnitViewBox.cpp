/*
 * Saves the context's view box entry before replacing it and restores it on destruction, so nested
 * instances must end in reverse order.
 */
#include "format/UnitViewBox.h"

#include "format/ReadContext.h"
#include "format/ViewBox.h"

#include <QRectF>

UnitViewBox::UnitViewBox(ReadContext &context)
    : m_context(context)
    , m_saved(context.value(ViewBox::KEY))
{
    ViewBox::setCurrent(context, QRectF(0, 0, 1, 1));
}

UnitViewBox::~UnitViewBox()
{
    if (m_saved.isNull())
        m_context.remove(ViewBox::KEY);
    else
        m_context.insert(ViewBox::KEY, m_saved);
}
