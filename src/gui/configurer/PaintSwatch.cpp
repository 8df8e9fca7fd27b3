/*
 * Paints the paint buttons' pictures from a paint's own brush, and hands out icons read from
 * resources when there is no paint. Both drawing methods start from the same cleared image, then
 * lay the shapes over one another in a fixed order. The two icons are function statics, loaded on
 * the first call and shared by later ones.
 */
#include "gui/configurer/PaintSwatch.h"

#include <QPainter>
#include <QPen>

namespace {

QImage clearSwatch()
{
    QImage image(PaintSwatch::SIZE, PaintSwatch::SIZE, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1.0);
    // A new QImage holds undefined pixels, so without this fill the parts no shape covers would
    // show garbage.
    image.fill(Qt::transparent);
    return image;
}

// A pen of the given width with square or flat caps and miter joins: the
// outlines of the swatches cover the pixels right of and below their lines.
QPen swatchPen(const QBrush &brush, qreal width, Qt::PenCapStyle cap, qreal miterLimit)
{
    QPen pen(brush, width, Qt::SolidLine, cap, Qt::MiterJoin);
    pen.setMiterLimit(miterLimit);
    return pen;
}

QImage iconOrClear(const QString &path)
{
    // An icon that cannot be read gives a transparent picture, so callers do not receive a null
    // image.
    QImage icon(path);
    return icon.isNull() ? clearSwatch() : icon.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

QImage PaintSwatch::brushSwatch(const PaintAgentPtr &paint)
{
    if (!paint)
        return noPaintIcon();
    QImage image = clearSwatch();
    const QBrush brush = paint->getPaint();
    QPainter graphics(&image);
    graphics.setRenderHint(QPainter::Antialiasing, false);
    graphics.setPen(swatchPen(brush, 1.0, Qt::SquareCap, 10.0));
    graphics.setBrush(Qt::NoBrush);
    const QRectF handle(8, 1, 4, 9);
    graphics.drawRect(handle);
    graphics.fillRect(handle, brush);
    graphics.drawLine(QPointF(8, 10), QPointF(10, 13));
    graphics.drawLine(QPointF(10, 13), QPointF(12, 10));
    graphics.setPen(swatchPen(brush, 3.0, Qt::SquareCap, 10.0));
    graphics.drawLine(QPointF(3, 16), QPointF(16, 16));
    return image;
}

QImage PaintSwatch::fillSwatch(const PaintAgentPtr &paint)
{
    if (!paint)
        return fillIcon();
    QImage image = clearSwatch();
    QPainter graphics(&image);
    graphics.setRenderHint(QPainter::Antialiasing, false);
    const QRectF inner(5, 5, 10, 10);
    graphics.fillRect(inner, paint->getPaint());
    graphics.setPen(swatchPen(QBrush(Qt::black), 1.0, Qt::SquareCap, 10.0));
    graphics.setBrush(Qt::NoBrush);
    // Drawn after the fill because the two overlap: the fill covers pixels 5 to 14 on each axis,
    // the outline runs along 5 and 15.
    graphics.drawRect(inner);
    graphics.drawRect(QRectF(2, 2, 16, 16));
    return image;
}

QImage PaintSwatch::noPaintIcon()
{
    // Read once: a load shows it for every element without an outline.
    static const QImage icon = iconOrClear(QStringLiteral(":/icons/dialogs/nullPaint.png"));
    return icon;
}

QImage PaintSwatch::fillIcon()
{
    static const QImage icon = iconOrClear(QStringLiteral(":/icons/mainFrame/fill.png"));
    return icon;
}
