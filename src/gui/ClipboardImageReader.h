#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QMimeData;

// Takes the image that another program offered on the clipboard, refusing
// one too large to paste. Encoded image data is measured from its header
// before it is decoded; an image the platform already decoded is measured
// as it is.
class ClipboardImageReader
{
public:
    ClipboardImageReader() = delete;

    static constexpr int MAX_SIDE = 8192;
    static constexpr qint64 MAX_PIXELS = 64LL * 1024 * 1024;

    // Whether an image of the size may be pasted.
    static bool fits(const QSize &size);

    // The image taken (null when none is offered), or why none may be.
    struct Taken
    {
        QImage image;
        QString error;
    };
    static Taken take(const QMimeData &contents);
};
