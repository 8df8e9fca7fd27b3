#include "util/ImageDecoder.h"

#include <QFileInfo>
#include <QImageReader>

namespace {

void describe(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

} // namespace

bool ImageDecoder::isAcceptedSize(qint64 width, qint64 height)
{
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE)
        return false;
    // Both sides are at most MAX_SIDE, so the product cannot overflow.
    return width * height <= MAX_PIXELS;
}

QImage ImageDecoder::decode(const QString &path, QString *error)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        describe(error, QStringLiteral("the file does not exist"));
        return QImage();
    }
    if (!info.isFile()) {
        describe(error, QStringLiteral("it is not a regular file"));
        return QImage();
    }
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(ALLOCATION_LIMIT_MB);
    if (!reader.canRead()) {
        describe(error, reader.errorString());
        return QImage();
    }
    const QSize declared = reader.size();
    if (declared.isValid() && !isAcceptedSize(declared.width(), declared.height())) {
        describe(error, QStringLiteral("its size of %1 x %2 pixels is beyond %3 pixels a side or %4 pixels in all")
                            .arg(declared.width())
                            .arg(declared.height())
                            .arg(MAX_SIDE)
                            .arg(MAX_PIXELS));
        return QImage();
    }
    // read() gives the first frame of an animation.
    QImage image = reader.read();
    if (image.isNull()) {
        describe(error, reader.errorString());
        return QImage();
    }
    if (!isAcceptedSize(image.width(), image.height())) {
        describe(error, QStringLiteral("its size of %1 x %2 pixels is beyond the limits")
                            .arg(image.width())
                            .arg(image.height()));
        return QImage();
    }
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        describe(error, QStringLiteral("there is no memory to convert it"));
        return QImage();
    }
    return image;
}
