/*
 * Turns one element into an image or PostScript file, choosing the format from the path's
 * extension. writeElementImage passes the extension to writeByExtension, which picks a writer; the
 * bitmap writers differ in the formats, fill and quality they hand to paintAndEncode. That helper
 * makes the image, has paintElement draw on it, converts it to the format the encoder gets and
 * writes it through a QSaveFile. PostScript goes to PrintJob as a one-page book instead. A
 * std::exception thrown while painting, encoding or building the book is logged and turned into
 * false.
 */
#include "gui/BitmapWriter.h"

#include "export/PrintJob.h"
#include "fileIO/DocumentArchiveIO.h"
#include "gui/Prompter.h"
#include "page/ElementPagePainter.h"
#include "page/PrintBook.h"
#include "page/PrintService.h"
#include "util/NumberParser.h"
#include "xcomponent/XComponent.h"

#include <QApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QtDebug>

#include <algorithm>
#include <exception>

namespace {

const QString JPEG_QUALITY_TITLE = QStringLiteral("Input desired JPEG image quality");
const QString JPEG_QUALITY_MESSAGE = QStringLiteral("Desired image quality (1-100. Higher quality, larger file.):");

// An image of the bounds' size in the format, filled with `fill` (none:
// left transparent); a null image when the bounds are empty, too large or
// the memory is not there.
QImage imageFor(const QRect &bounds, QImage::Format format, const std::optional<QColor> &fill)
{
    // Checked before allocating, so that huge bounds are turned down without asking for the
    // memory.
    const std::optional<QSize> size = BitmapWriter::imageSizeFor(bounds);
    if (!size)
        return {};
    QImage image(*size, format);
    // QImage gives a null image instead of throwing when it cannot allocate its pixels.
    if (image.isNull())
        return {};
    // A new QImage holds uninitialised pixels, so it has to be filled even when it is to stay
    // transparent.
    image.fill(fill.value_or(QColor(Qt::transparent)));
    return image;
}

// Encodes the image with Qt's writer for the format into the file, through
// QSaveFile so that a failure leaves the file that was there.
bool encode(const QImage &image, const QString &path, const char *format, int quality = -1)
{
    if (image.isNull())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning().noquote() << "Image export:" << path << file.errorString();
        return false;
    }
    QImageWriter writer(&file, format);
    // The default of -1 leaves the choice to Qt's encoder; of the callers here just the JPEG one
    // passes a quality.
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image)) {
        qWarning().noquote() << "Image export:" << path << writer.errorString();
        // Discards what was written so far, so that the temporary file does not replace the
        // target.
        file.cancelWriting();
        return false;
    }
    // The target is replaced here and not before; commit is false when an earlier write or the
    // rename failed.
    return file.commit();
}

// Paints the element into an image made as imageFor says, converts it to
// the encoder's format and encodes it; false on every failure.
bool paintAndEncode(bool antialias, const QRect &bounds, const QString &path, const XComponentPtr &element,
                    QImage::Format paintFormat, const std::optional<QColor> &fill, QImage::Format fileFormat,
                    const char *type, int quality = -1)
{
    if (!element)
        return false;
    try {
        QImage image = imageFor(bounds, paintFormat, fill);
        if (image.isNull())
            return false;
        // paintElement's painter has ended when it returns, so the image is free to be converted
        // and encoded.
        BitmapWriter::paintElement(antialias, *element, image);
        if (image.format() != fileFormat)
            image.convertTo(fileFormat);
        return encode(image, path, type, quality);
    } catch (const std::exception &failure) {
        qWarning().noquote() << "Image export:" << path << failure.what();
        return false;
    }
}

} // namespace

bool BitmapWriter::writeElementImage(bool antialias, const QRect &bounds, const QString &path,
                                     const XComponentPtr &element)
{
    const std::optional<QString> extension = getExtension(path);
    return extension && writeByExtension(antialias, bounds, *extension, path, element);
}

std::optional<QString> BitmapWriter::getExtension(const QString &path)
{
    const QString extension = DocumentArchiveIO::getExtension(path);
    if (extension.isEmpty())
        return std::nullopt;
    return extension;
}

bool BitmapWriter::writeByExtension(bool antialias, const QRect &bounds, const QString &extension,
                                    const QString &path, const XComponentPtr &element)
{
    // The comparisons are case-sensitive and count on the lower-case extension that getExtension
    // gives.
    if (extension == QLatin1String("ps"))
        return writePostScript(antialias, bounds, path, element);
    if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg"))
        return writeJpeg(antialias, bounds, path, element);
    if (extension == QLatin1String("tiff") || extension == QLatin1String("tif"))
        return writeTiff(antialias, bounds, path, element);
    if (extension == QLatin1String("bmp"))
        return writeBmp(antialias, bounds, path, element);
    if (extension == QLatin1String("png"))
        return writePng(antialias, bounds, path, element);
    return false;
}

void BitmapWriter::paintElement(bool antialias, XComponent &element, QImage &image)
{
    QPainter graphics(&image);
    if (antialias) {
        graphics.setRenderHint(QPainter::Antialiasing, true);
        graphics.setRenderHint(QPainter::TextAntialiasing, true);
    }
    graphics.setRenderHint(QPainter::SmoothPixmapTransform, true);
    graphics.setRenderHint(QPainter::LosslessImageRendering, true);
    if (element.hasBackgroundFill()) {
        graphics.setBackground(element.getBackgroundFill());
        // setBackground just records the brush on the painter; this call puts the colour on the
        // pixels.
        graphics.fillRect(QRect(0, 0, image.width(), image.height()), element.getBackgroundFill());
    }
    element.prepareForPaint(graphics);
    element.paint(graphics);
}

bool BitmapWriter::writeBmp(bool antialias, const QRect &bounds, const QString &path, const XComponentPtr &element)
{
    // RGB32 has no alpha, so what the element leaves bare stays white.
    return paintAndEncode(antialias, bounds, path, element, QImage::Format_RGB32, QColor(Qt::white),
                          QImage::Format_BGR888, "bmp");
}

bool BitmapWriter::writePng(bool antialias, const QRect &bounds, const QString &path, const XComponentPtr &element)
{
    // Painted with premultiplied alpha, which QPainter blends fastest, then converted to the
    // straight alpha that PNG stores.
    return paintAndEncode(antialias, bounds, path, element, QImage::Format_ARGB32_Premultiplied, std::nullopt,
                          QImage::Format_ARGB32, "png");
}

bool BitmapWriter::writeTiff(bool antialias, const QRect &bounds, const QString &path, const XComponentPtr &element)
{
    if (!hasTiffSupport())
        return false;
    return paintAndEncode(antialias, bounds, path, element, QImage::Format_ARGB32_Premultiplied, std::nullopt,
                          QImage::Format_RGBA8888, "tiff");
}

bool BitmapWriter::writeJpeg(bool antialias, const QRect &bounds, const QString &path, const XComponentPtr &element)
{
    // Asked before the element and the bounds are checked. A cancelled question gives the default
    // quality and the export goes on.
    const int quality = askJpegQuality(QApplication::activeWindow());
    return writeJpegWithQuality(antialias, bounds, path, element, quality);
}

bool BitmapWriter::writeJpegWithQuality(bool antialias, const QRect &bounds, const QString &path,
                                        const XComponentPtr &element, int quality)
{
    // The white fill lies under the element, so transparent parts come out white once RGB888 drops
    // the alpha. Clamping turns 0 into 1 and keeps a negative value from being taken as no quality
    // given.
    return paintAndEncode(antialias, bounds, path, element, QImage::Format_ARGB32_Premultiplied,
                          QColor(Qt::white), QImage::Format_RGB888, "jpeg", std::clamp(quality, 1, 100));
}

bool BitmapWriter::writePostScript(bool antialias, const QRect &bounds, const QString &path,
                                   const XComponentPtr &element)
{
    Q_UNUSED(antialias)
    if (!element || !imageSizeFor(bounds))
        return false;
    try {
        PrintBook book;
        book.append(std::make_shared<ElementPagePainter>(element, bounds), PrintService::current()->defaultPage());
        return PrintJob::writePostScript(path, book);
    } catch (const std::exception &failure) {
        qWarning().noquote() << "PostScript export:" << path << failure.what();
        return false;
    }
}

int BitmapWriter::askJpegQuality(QWidget *owner)
{
    const std::optional<QString> answer = Prompter::get().askText(
        owner, JPEG_QUALITY_TITLE, JPEG_QUALITY_MESSAGE, QString::number(DEFAULT_JPEG_QUALITY));
    if (!answer)
        return DEFAULT_JPEG_QUALITY;
    const std::optional<qint64> quality = NumberParser::parseLong(NumberParser::trim(*answer));
    if (!quality)
        return DEFAULT_JPEG_QUALITY;
    // Clamped as 64 bits and narrowed afterwards, so a number past int's range ends at 1 or 100
    // instead of wrapping.
    return int(std::clamp<qint64>(*quality, 1, 100));
}

// Bounds from left 10 to right 209 are 209 - 10 + 1 = 200 wide. A default QRect runs from 0 to -1,
// which gives 0 and so no size.
std::optional<QSize> BitmapWriter::imageSizeFor(const QRect &bounds)
{
    // QRect's own width() overflows for the widest rectangles.
    const qint64 width = qint64(bounds.right()) - bounds.left() + 1;
    const qint64 height = qint64(bounds.bottom()) - bounds.top() + 1;
    // Both sides are held to the limit before the product is formed, so the product fits 64 bits.
    // 8192 x 8192 is exactly 67108864 and passes; 8193 x 8192 does not.
    if (width <= 0 || height <= 0 || width > MAX_IMAGE_PIXELS || height > MAX_IMAGE_PIXELS
        || width * height > MAX_IMAGE_PIXELS)
        return std::nullopt;
    return QSize(int(width), int(height));
}

bool BitmapWriter::hasTiffSupport()
{
    // The static's initialiser runs once, so the plugins are asked and the warning is given a
    // single time in a run.
    static const bool supported = [] {
        const bool found = QImageWriter::supportedImageFormats().contains("tiff");
        if (!found)
            qWarning("TIFF export needs the TIFF plugin of Qt's image formats "
                     "(package qt6-image-formats-plugins); TIFF files cannot be written.");
        return found;
    }();
    return supported;
}
