#pragma once

#include "FileBytes.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <optional>

class GifEncoder;

// What a GIF file holds, block by block, as a small reader walks it.
struct GifBlocks
{
    struct Control
    {
        int disposal = 0;
        bool transparent = false;
        int delay = 0;
        int index = 0;
    };
    struct Image
    {
        std::optional<Control> control;
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        bool interlaced = false;
        bool localTable = false;
        int codeSize = 0;
        QList<int> blockLengths;
    };

    QByteArray signature;
    int screenWidth = 0;
    int screenHeight = 0;
    int packed = 0;
    int background = 0;
    int aspect = 0;
    // Entries of the global colour table (0 without one).
    int tableEntries = 0;
    QList<QRgb> table;
    // The repeat count of a NETSCAPE2.0 block, when there is one.
    std::optional<int> repeat;
    int applicationBlocks = 0;
    QByteArray comment;
    QList<int> commentBlockLengths;
    int controlExtensions = 0;
    QList<Image> images;
    bool trailer = false;
    // Why the walk stopped early; empty for a well-formed file.
    QString error;

    int longestImageBlock() const;
};

GifBlocks walkGif(const QByteArray &bytes);

// The whole file the encoder writes.
QByteArray encodeToBytes(GifEncoder &encoder);
QByteArray encodeToBytes(GifEncoder &encoder, const std::vector<int> &transparentIndices);

// A file in a folder of the test's own, removed at the end of the test
// program.
QString testFilePath(const QString &name);

// ImageMagick's identify with the format, over every frame; empty when it
// did not run.
QString identify(const QString &path, const QString &format);
// identify -verbose.
QString identifyVerbose(const QString &path);
// The pixels ImageMagick decodes from one frame of the file (the frame
// alone, not as shown), as "rgb" or "rgba" bytes; empty when it did not run.
QByteArray magickPixels(const QString &path, const QString &map = QStringLiteral("rgb"), int frame = 0);
// convert -coalesce: every frame as shown, as an ARGB32 image.
QList<QImage> coalescedFrames(const QString &path);

// The RGB bytes of an image, row by row (alpha dropped).
QByteArray rgbBytes(const QImage &image);
