/*
 * Encodes the picture in memory: the buffer writes straight into the byte array that is returned.
 */
#include "PngBytes.h"

#include <QBuffer>
#include <QImage>

QByteArray redPngBytes(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
