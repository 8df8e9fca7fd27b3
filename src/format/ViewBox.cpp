/*
 * Reads and writes the view box entry of the context. A stored size of 20 by 10 is answered as (0,
 * 0, 20, 10), and a value of another type counts as none.
 */
#include "format/ViewBox.h"

#include "format/ReadContext.h"

#include <QSizeF>

std::optional<QRectF> ViewBox::current(const ReadContext &context)
{
    const ReadValue value = context.value(KEY);
    if (const QRectF *box = value.get<QRectF>())
        return *box;
    if (const QSizeF *size = value.get<QSizeF>())
        return QRectF(QPointF(0, 0), *size);
    return std::nullopt;
}

void ViewBox::setCurrent(ReadContext &context, const std::optional<QRectF> &box)
{
    if (box)
        context.insert(KEY, ReadValue::of(*box));
    else
        context.remove(KEY);
}
