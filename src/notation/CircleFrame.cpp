/*
 * Computes the ellipse that ContentFrame::build strokes, and the shift that centres tall content
 * in it.
 */
#include "notation/CircleFrame.h"

#include "util/ShapeBuilder.h"

CircleFrame::CircleFrame(const TextRunList &enclosedRuns)
    : ContentFrame(enclosedRuns)
{
}

GeneralPath CircleFrame::framePath(const QRectF &content, qreal &contentShift) const
{
    const qreal w = content.width();
    const qreal h = content.height();
    if (h > w) {
        contentShift = (h - w) / 2.0;
        return ShapeBuilder::ellipse(content.x(), content.y(), h, h);
    }
    // Without a pad the ellipse keeps the content's own bounds, so nothing moves.
    contentShift = 0.0;
    return ShapeBuilder::ellipse(content.x(), content.y(), w, h);
}
