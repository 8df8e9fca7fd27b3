#pragma once

#include <QImage>
#include <QString>
#include <QtGlobal>

// Decodes image files from untrusted documents within fixed bounds: the
// format is decided from the content (a wrong extension still loads), the
// declared size is checked before any pixel is read, the reader's
// allocation limit is set, and only the first frame of an animation is
// read. The result is converted once to premultiplied ARGB, the form the
// painter draws without converting again.
class ImageDecoder
{
public:
    ImageDecoder() = delete;

    // Most pixels a side and in all, and the reader's allocation limit.
    static constexpr int MAX_SIDE = 16384;
    static constexpr qint64 MAX_PIXELS = qint64(64) * 1024 * 1024;
    static constexpr int ALLOCATION_LIMIT_MB = 256;

    // The first frame of the file at path as Format_ARGB32_Premultiplied,
    // or a null image when the file cannot be read, is no image, or is
    // larger than the bounds allow. A failure is described in error (when
    // given); nothing is logged here.
    static QImage decode(const QString &path, QString *error = nullptr);

    // True when a size lies within the bounds (both sides positive).
    static bool isAcceptedSize(qint64 width, qint64 height);
};
