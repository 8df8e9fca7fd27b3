#include "export/GifStreamEncoder.h"

#include "export/GifByteWriter.h"
#include "export/ImageGifFrame.h"
#include "util/StellarcException.h"

#include <QImage>
#include <QIODevice>

GifStreamEncoder::GifStreamEncoder(QIODevice &stream, int loopCount, int frameCount)
    : m_stream(&stream), m_frameCount(std::max(frameCount, 0)), m_animated(frameCount > 1)
{
    setLoopCount(loopCount);
}

void GifStreamEncoder::requireStage(Stage stage, const char *call) const
{
    if (m_stage != stage)
        throw StellarcException(QStringLiteral("GIF stream: %1 out of order").arg(QLatin1String(call)));
}

void GifStreamEncoder::scanImage(const QImage &image)
{
    requireStage(Stage::Scanning, "scanImage");
    ImageGifFrame frame(image);
    prepareFrame(frame);
}

void GifStreamEncoder::writeHeader()
{
    requireStage(Stage::Scanning, "writeHeader");
    GifByteWriter out(*m_stream);
    GifEncoder::writeHeader(out, m_animated);
    m_stage = Stage::Frames;
}

void GifStreamEncoder::writeFrame(const QImage &image, int transparentIndex, int delay, int disposal)
{
    requireStage(Stage::Frames, "writeFrame");
    if (m_written >= m_frameCount)
        throw StellarcException(QStringLiteral("GIF stream: more frames than the %1 announced").arg(m_frameCount));
    if (transparentIndex < -1 || transparentIndex >= GifPalette::MAX_COLORS)
        throw StellarcException(QStringLiteral("can't encode as GIF (transparent index %1)").arg(transparentIndex));
    ImageGifFrame frame(image);
    const int colorsInTable = palette().getColorCount();
    prepareFrame(frame);
    if (palette().getColorCount() != colorsInTable)
        throw StellarcException(QStringLiteral("can't encode as GIF (a frame has colours the scan did not meet)"));
    frame.setDelay(delay);
    frame.setDisposal(disposal);
    GifByteWriter out(*m_stream);
    frame.write(out, transparentIndex, palette().getDepth(), m_animated);
    ++m_written;
}

void GifStreamEncoder::finish()
{
    requireStage(Stage::Frames, "finish");
    if (m_written != m_frameCount)
        throw StellarcException(
            QStringLiteral("GIF stream: %1 of the %2 frames announced were written").arg(m_written).arg(m_frameCount));
    GifByteWriter out(*m_stream);
    writeTrailer(out);
    out.flush();
    m_stream = nullptr;
    m_stage = Stage::Finished;
}
