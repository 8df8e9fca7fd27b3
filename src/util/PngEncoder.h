#pragma once

#include <QByteArray>
#include <QImage>

class QIODevice;

// Writes large images as PNG files quickly: the rows are filtered and
// compressed in bands on several threads, the bands joined into one zlib
// stream (8-bit RGBA, or RGB for an image without alpha). Small images are
// compressed in one band; the file is the same kind of PNG either way.
class PngEncoder
{
public:
    PngEncoder() = delete;

    // The PNG file of the image; empty for a null image.
    static QByteArray encode(const QImage &image);
    // Writes encode(image) to the device; false when nothing could be
    // encoded or written.
    static bool write(QIODevice *device, const QImage &image);

    // The rows each band holds (the last one may hold more).
    static constexpr int BAND_ROWS = 128;
};
