/*
 * Looks for encoded image data first, because its size can be read from the header before any
 * pixels are decoded; the image the platform hands over ready-made is the fallback. take() tries
 * the two in that order, and fits() sets the one limit for both.
 */
#include "gui/ClipboardImageReader.h"

#include <QBuffer>
#include <QImageReader>
#include <QMimeData>
#include <QVariant>

namespace {

QString tooLargeMessage(const QSize &size)
{
    return QStringLiteral("The image on the clipboard is too large to paste (%1 x %2 pixels). "
                          "An image may have at most %3 pixels on a side and %4 megapixels.")
        .arg(size.width())
        .arg(size.height())
        .arg(ClipboardImageReader::MAX_SIDE)
        .arg(ClipboardImageReader::MAX_PIXELS / (1024 * 1024));
}

// Decodes the first encoded form the contents carry whose header can be
// read; `found` tells whether one was.
ClipboardImageReader::Taken decodeEncoded(const QMimeData &contents, bool &found)
{
    found = false;
    const QList<QByteArray> decodable = QImageReader::supportedMimeTypes();
    for (const QString &format : contents.formats()) {
        if (!decodable.contains(format.toLatin1()))
            continue;
        QByteArray bytes = contents.data(format);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        const QSize size = reader.size();
        // A form whose header gives no size cannot be measured beforehand and is passed over.
        if (!size.isValid())
            continue;
        found = true;
        // Too large a size ends the search with found still true, so take() reports it instead of
        // trying another form.
        if (!ClipboardImageReader::fits(size))
            return {QImage(), tooLargeMessage(size)};
        // The bounds above are the limit; a 64-megapixel image is larger
        // than Qt's own default allocation limit.
        reader.setAllocationLimit(0);
        QImage image = reader.read();
        if (!image.isNull())
            return {image, QString()};
        // Data that fails to decode counts as not found, so the next form or the ready-made image
        // gets its turn.
        found = false;
    }
    return {};
}

} // namespace

bool ClipboardImageReader::fits(const QSize &size)
{
    // A square of 8192 x 8192 is exactly 67108864 pixels, the most allowed, and still fits.
    return size.width() <= MAX_SIDE && size.height() <= MAX_SIDE
           && qint64(size.width()) * qint64(size.height()) <= MAX_PIXELS;
}

ClipboardImageReader::Taken ClipboardImageReader::take(const QMimeData &contents)
{
    if (!contents.hasImage())
        return {};
    bool found = false;
    Taken taken = decodeEncoded(contents, found);
    if (found)
        return taken;
    const QImage image = qvariant_cast<QImage>(contents.imageData());
    if (image.isNull())
        return {};
    if (!fits(image.size()))
        return {QImage(), tooLargeMessage(image.size())};
    return {image, QString()};
}
