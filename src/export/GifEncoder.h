#pragma once

#include "export/GifPalette.h"

#include <QByteArray>
#include <QColor>
#include <QFuture>
#include <QString>

#include <memory>
#include <vector>

class GifByteWriter;
class GifFrame;
class QImage;
class QIODevice;

// Writes GIF89a files from frames held in memory: every frame is mapped
// onto one global colour table as it is added, and encode() writes the
// whole file at the end. The screen grows to the largest frame; the
// background index is 0; the loop count (1 by default: play once) and a
// comment go into the header.
//
// A frame's image data is compressed on the thread pool as soon as it is
// added, for the colour depth the palette has then; encode() uses that when
// the depth has stayed (as it does once the colours are all met) and
// compresses again otherwise. The bytes are the same either way.
class GifEncoder
{
public:
    GifEncoder();
    // Adds the image as the first frame.
    explicit GifEncoder(const QImage &image);
    GifEncoder(const GifEncoder &) = delete;
    GifEncoder &operator=(const GifEncoder &) = delete;
    virtual ~GifEncoder();

    // Grows the screen to the frame, runs the palette over it and appends
    // it. Raises "can't encode as GIF (> 256 colors)" when the colours of
    // all frames come to more than 256, and the frame's own failures.
    void addFrame(const QImage &image);
    void addFrame(std::unique_ptr<GifFrame> frame);
    // addFrame without appending.
    void prepareFrame(GifFrame &frame);

    // The frame at the index; null outside 0 ... count - 1.
    GifFrame *getFrameAt(int index) const;
    int getFrameCount() const { return int(m_frames.size()); }
    bool isFrameIndex(int index) const { return index >= 0 && index < getFrameCount(); }

    int getLoopCount() const { return m_loopCount; }
    // 1 plays once (no looping block); 0 loops for ever; n plays n times.
    void setLoopCount(int count) { m_loopCount = count; }
    const QString &getComment() const { return m_comment; }
    // A null or empty text writes no comment.
    void setComment(const QString &comment) { m_comment = comment; }

    // The colour's palette index becomes the transparent index; a colour
    // not in the palette changes nothing.
    void setTransparentColor(const QColor &color);
    // The colour's palette index (RGB compared), -1 when not in the palette.
    int getColorIndex(const QColor &color) const;

    int getScreenWidth() const { return m_screenWidth; }
    int getScreenHeight() const { return m_screenHeight; }
    const GifPalette &getPalette() const { return m_palette; }

    // Writes the whole file with the palette's transparent index for every
    // frame, and flushes the stream (closing it is the caller's).
    void encode(QIODevice &stream);
    // The same with the transparent index of frame i taken from element i
    // (-1 for none). Raises unless there is one index per frame, each
    // within -1 ... 255.
    void encode(QIODevice &stream, const std::vector<int> &transparentIndices);

protected:
    GifPalette &palette() { return m_palette; }
    void growScreen(int width, int height);
    // Signature, screen descriptor, colour table, looping block (when
    // animated and the loop count is not 1) and comment, the palette's depth
    // fixed from its colour count first.
    void writeHeader(GifByteWriter &out, bool animated);
    // The trailer.
    static void writeTrailer(GifByteWriter &out);

private:
    // A frame's image data compressed ahead, and what it was compressed for.
    struct EarlyData
    {
        int depth;
        bool interlaced;
        QFuture<QByteArray> data;
    };

    // Every frame's image data for the palette's depth.
    std::vector<QByteArray> imageData();
    void writeLoopingBlock(GifByteWriter &out) const;
    void writeCommentBlock(GifByteWriter &out) const;

    int m_screenWidth = 0;
    int m_screenHeight = 0;
    GifPalette m_palette;
    int m_backgroundIndex = 0;
    int m_loopCount = 1;
    QString m_comment;
    std::vector<std::unique_ptr<GifFrame>> m_frames;
    std::vector<EarlyData> m_earlyData;
};
