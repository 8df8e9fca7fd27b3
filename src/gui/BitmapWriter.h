#pragma once

#include "xcomponent/XComponentPtr.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

class QImage;
class QWidget;
class XComponent;

// Writes one element into an image or PostScript file whose type follows
// the file's extension: BMP, PNG, TIFF, JPEG (asking for the quality) or
// PostScript. The caller has moved the element so that its bounds start at
// (0, 0); the image is as large as the bounds. Every file goes through
// QSaveFile: a failed export leaves the file that was there before. GUI
// thread (the JPEG quality question, the live element).
class BitmapWriter
{
public:
    BitmapWriter() = delete;

    // The largest image an export paints, in pixels.
    static constexpr qint64 MAX_IMAGE_PIXELS = qint64(64) * 1024 * 1024;
    static constexpr int DEFAULT_JPEG_QUALITY = 85;

    // True when a file was written.
    static bool writeElementImage(bool antialias, const QRect &bounds, const QString &path,
                                  const XComponentPtr &element);
    // The text after the last "." of the file's name, lower-cased; none when
    // that dot is the name's first or last character or there is none.
    static std::optional<QString> getExtension(const QString &path);
    // "ps", "jpg"/"jpeg", "tif"/"tiff", "bmp" and "png"; any other is false.
    static bool writeByExtension(bool antialias, const QRect &bounds, const QString &extension,
                                 const QString &path, const XComponentPtr &element);

    // Paints the element into the image: antialiasing when the flag is set,
    // quality rendering and smooth pixmaps; an element with a background
    // colour first fills the whole image with it.
    static void paintElement(bool antialias, XComponent &element, QImage &image);

    // 24-bit BMP on white.
    static bool writeBmp(bool antialias, const QRect &bounds, const QString &path, const XComponentPtr &element);
    // 32-bit PNG with alpha on a transparent image.
    static bool writePng(bool antialias, const QRect &bounds, const QString &path, const XComponentPtr &element);
    // 32-bit RGBA TIFF on a transparent image; false with a warning when
    // Qt's TIFF plugin is missing.
    static bool writeTiff(bool antialias, const QRect &bounds, const QString &path, const XComponentPtr &element);
    // Asks for the quality (askJpegQuality), then writes as writeJpegWithQuality.
    static bool writeJpeg(bool antialias, const QRect &bounds, const QString &path, const XComponentPtr &element);
    // Baseline RGB JPEG on white at the quality (1 to 100).
    static bool writeJpegWithQuality(bool antialias, const QRect &bounds, const QString &path,
                                     const XComponentPtr &element, int quality);
    // A one-page book of the element (ElementPagePainter) on the default
    // printer page, written by PrintJob::writePostScript.
    static bool writePostScript(bool antialias, const QRect &bounds, const QString &path,
                                const XComponentPtr &element);

    // "Input desired JPEG image quality" over the owner: the integer typed,
    // kept within 1 to 100; 85 when cancelled or not an integer.
    static int askJpegQuality(QWidget *owner);
    // The image size of the bounds: none when they are empty or their area
    // passes MAX_IMAGE_PIXELS.
    static std::optional<QSize> imageSizeFor(const QRect &bounds);
    // Whether Qt can write TIFF files (its image formats plugin), looked up
    // once; the first lookup that finds none warns.
    static bool hasTiffSupport();
};
