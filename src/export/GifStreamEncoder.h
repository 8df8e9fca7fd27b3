#pragma once

#include "export/GifEncoder.h"
#include "export/GifFrame.h"

#include <QByteArray>
#include <QFuture>

#include <deque>

class QImage;
class QIODevice;

// Writes a GIF89a file frame by frame, so that a long animation need not be
// held in memory. The calls come in this order: scanImage for every image
// (this builds the colour table), writeHeader once, writeFrame once for each
// of the frames announced, in order, then finish. A call out of that order
// raises, as does a frame with a colour the scan did not meet (the table is
// written by then). The file counts as animated when more than one frame is
// announced.
//
// A frame's pixels are mapped in writeFrame; its compression runs on the
// thread pool while the caller goes on (a few frames at a time), and the
// frames reach the stream in order, from the caller's thread, in later
// writeFrame calls and in finish. A write failure is raised from one of
// those calls.
class GifStreamEncoder : public GifEncoder
{
public:
    GifStreamEncoder(QIODevice &stream, int loopCount, int frameCount);

    // Grows the screen and adds the image's colours to the palette; keeps
    // nothing of the image.
    void scanImage(const QImage &image);
    // Signature, screen, colour table, looping block and comment.
    void writeHeader();
    // The image as the next frame, with a graphic control extension when a
    // transparent index is given or the file is animated.
    void writeFrame(const QImage &image, int transparentIndex, int delay, int disposal = GifFrame::DISPOSE_NONE);
    // The trailer; flushes and lets go of the stream.
    void finish();

    int getAnnouncedFrameCount() const { return m_frameCount; }
    int getWrittenFrameCount() const { return m_written; }

    ~GifStreamEncoder() override;

private:
    enum class Stage { Scanning, Frames, Finished };

    // A frame on its way to the stream.
    struct PendingFrame
    {
        QFuture<QByteArray> bytes;
        qint64 pixels;
    };

    // Raises unless the encoder is at `stage`.
    void requireStage(Stage stage, const char *call) const;
    // Writes the frames at the front that are done; with `all`, waits for
    // every frame.
    void writeReadyFrames(bool all);

    QIODevice *m_stream;
    int m_frameCount;
    bool m_animated;
    Stage m_stage = Stage::Scanning;
    int m_written = 0;
    std::deque<PendingFrame> m_pending;
    qint64 m_pendingPixels = 0;
};
