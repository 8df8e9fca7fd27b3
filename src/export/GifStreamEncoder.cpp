/*
 * Writes a GIF to a stream frame by frame, without keeping the whole animation in memory. Every
 * image is first passed to scanImage() to collect colours and screen size; writeHeader() then
 * writes the table, writeFrame() takes the images again, and finish() ends the file. Frames are
 * compressed on the thread pool and wait in m_pending, from which they reach the stream in the
 * order they were given. m_stage enforces the order of calls.
 */
#include "export/GifStreamEncoder.h"

#include "export/GifByteWriter.h"
#include "export/GifThreadPool.h"
#include "export/ImageGifFrame.h"
#include "util/StellarcException.h"

#include <QBuffer>
#include <QImage>
#include <QIODevice>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

namespace {

// How much may wait for compression: a few frames, never more than this
// many pixels (one frame is always let through).
constexpr qint64 PENDING_PIXELS = qint64(16) * 1024 * 1024;

int pendingFrameLimit()
{
    return std::max(2, GifThreadPool::instance()->maxThreadCount());
}

} // namespace

// Whether the file is animated follows from the announced count, because the header goes out
// before the first frame. A negative count becomes 0.
GifStreamEncoder::GifStreamEncoder(QIODevice &stream, int loopCount, int frameCount)
    : m_stream(&stream), m_frameCount(std::max(frameCount, 0)), m_animated(frameCount > 1)
{
    setLoopCount(loopCount);
}

// Waits for the running compressions but writes nothing: frames still pending are dropped.
GifStreamEncoder::~GifStreamEncoder()
{
    for (PendingFrame &frame : m_pending)
        frame.bytes.waitForFinished();
}

void GifStreamEncoder::requireStage(Stage stage, const char *call) const
{
    if (m_stage != stage)
        throw StellarcException(QStringLiteral("GIF stream: %1 out of order").arg(QLatin1String(call)));
}

void GifStreamEncoder::scanImage(const QImage &image)
{
    requireStage(Stage::Scanning, "scanImage");
    // The frame is dropped on return; only its colours and size stay behind.
    ImageGifFrame frame(image);
    prepareFrame(frame);
}

void GifStreamEncoder::writeHeader()
{
    requireStage(Stage::Scanning, "writeHeader");
    GifByteWriter out(*m_stream);
    GifEncoder::writeHeader(out, m_animated);
    // Reached only when the header was written; a failure leaves the stage at Scanning.
    m_stage = Stage::Frames;
}

void GifStreamEncoder::writeFrame(const QImage &image, int transparentIndex, int delay, int disposal)
{
    requireStage(Stage::Frames, "writeFrame");
    if (m_written >= m_frameCount)
        throw StellarcException(QStringLiteral("GIF stream: more frames than the %1 announced").arg(m_frameCount));
    if (transparentIndex < -1 || transparentIndex >= GifPalette::MAX_COLORS)
        throw StellarcException(QStringLiteral("can't encode as GIF (transparent index %1)").arg(transparentIndex));
    auto frame = std::make_unique<ImageGifFrame>(image);
    // The table is already in the stream, so a colour added now would have an index with no entry
    // there. A changed count reveals that.
    const int colorsInTable = palette().getColorCount();
    prepareFrame(*frame);
    if (palette().getColorCount() != colorsInTable)
        throw StellarcException(QStringLiteral("can't encode as GIF (a frame has colours the scan did not meet)"));
    frame->setDelay(delay);
    frame->setDisposal(disposal);
    ++m_written;

    const qint64 pixels = qint64(frame->getWidth()) * frame->getHeight();
    // Waits for the oldest frame until there is room. With a limit of 4, the fifth frame waits; so
    // does a second frame of 4000 x 3000, since 24 million pixels exceed the 16,777,216 allowed.
    // An empty queue accepts a frame of whatever size.
    while (!m_pending.empty()
           && (int(m_pending.size()) >= pendingFrameLimit() || m_pendingPixels + pixels > PENDING_PIXELS)) {
        m_pending.front().bytes.waitForFinished();
        writeReadyFrames(false);
    }
    const int depth = palette().getDepth();
    const bool force = m_animated;
    // The task shares ownership of the frame, which therefore lives until it is compressed; the
    // move empties the local pointer, so pixels was computed earlier.
    m_pending.push_back({QtConcurrent::run(GifThreadPool::instance(), [frame = std::shared_ptr<const GifFrame>(std::move(frame)),
                                            transparentIndex, depth, force] {
                             QByteArray bytes;
                             QBuffer buffer(&bytes);
                             buffer.open(QIODevice::WriteOnly);
                             GifByteWriter out(buffer);
                             frame->write(out, transparentIndex, depth, force);
                             return bytes;
                         }),
                         pixels});
    m_pendingPixels += pixels;
    writeReadyFrames(false);
}

void GifStreamEncoder::writeReadyFrames(bool all)
{
    GifByteWriter out(*m_stream);
    // Stops at the first unfinished frame even if later ones are ready, which keeps the order.
    // With all set, result() below blocks until the frame is done.
    while (!m_pending.empty() && (all || m_pending.front().bytes.isFinished())) {
        PendingFrame frame = std::move(m_pending.front());
        // Taken off the queue before writing, so the queue and the pixel count still agree if the
        // write raises.
        m_pending.pop_front();
        m_pendingPixels -= frame.pixels;
        const QByteArray bytes = frame.bytes.result();
        out.writeBytes(reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size()));
    }
}

void GifStreamEncoder::finish()
{
    requireStage(Stage::Frames, "finish");
    // Checked before the trailer, since the header was written for the announced count.
    if (m_written != m_frameCount)
        throw StellarcException(
            QStringLiteral("GIF stream: %1 of the %2 frames announced were written").arg(m_written).arg(m_frameCount));
    writeReadyFrames(true);
    GifByteWriter out(*m_stream);
    writeTrailer(out);
    out.flush();
    m_stream = nullptr;
    m_stage = Stage::Finished;
}
