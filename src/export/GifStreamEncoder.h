#pragma once

#include "export/GifEncoder.h"
#include "export/GifFrame.h"

class QImage;
class QIODevice;

// Writes a GIF89a file frame by frame, so that a long animation need not be
// held in memory. The calls come in this order: scanImage for every image
// (this builds the colour table), writeHeader once, writeFrame once for each
// of the frames announced, in order, then finish. A call out of that order
// raises, as does a frame with a colour the scan did not meet (the table is
// written by then). The file counts as animated when more than one frame is
// announced.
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

private:
    enum class Stage { Scanning, Frames, Finished };

    // Raises unless the encoder is at `stage`.
    void requireStage(Stage stage, const char *call) const;

    QIODevice *m_stream;
    int m_frameCount;
    bool m_animated;
    Stage m_stage = Stage::Scanning;
    int m_written = 0;
};
