/*
 * Computes the outline that ContentFrame::build strokes, and how far the content moves right to
 * stand centred in it.
 */
#include "notation/BoxFrame.h"

#include "util/ShapeBuilder.h"

BoxFrame::BoxFrame(const TextRunList &enclosedRuns)
    : ContentFrame(enclosedRuns)
{
}

GeneralPath BoxFrame::framePath(const QRectF &content, qreal &contentShift) const
{
    const qreal w = content.width();
    const qreal h = content.height();
    if (h > w) {
        // Content 10 wide and 16 high gives a square of 16 and a shift of 3.
        contentShift = (h - w) / 2.0;
        return ShapeBuilder::rectangle(content.x(), content.y(), h, h);
    }
    const qreal pad = getFont() ? PAD * qreal(getFont()->size()) : PAD_WITHOUT_FONT;
    contentShift = pad;
    return ShapeBuilder::rectangle(content.x(), content.y(), w + 2.0 * pad, h);
}
