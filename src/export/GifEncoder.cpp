/*
 * Collects frames in memory and writes them as one GIF with a single global colour table. Adding a
 * frame widens the screen, maps the pixels onto the shared palette and starts compressing on the
 * thread pool with the depth known so far. encode() writes the header, which fixes the final
 * depth, then gathers the image data and writes the frames in order. m_frames and m_earlyData run
 * in parallel: element i of both belongs to the same frame.
 */
#include "export/GifEncoder.h"

#include "export/GifBlock.h"
#include "export/GifByteWriter.h"
#include "export/GifFrame.h"
#include "export/GifThreadPool.h"
#include "export/ImageGifFrame.h"
#include "util/StellarcException.h"

#include <QImage>
#include <QIODevice>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {

constexpr char SIGNATURE[] = "GIF89a";
// Global colour table present, colour resolution 7, not sorted.
constexpr int SCREEN_PACKED = 0xF0;
constexpr int PIXEL_ASPECT_RATIO = 0;
constexpr int SUB_BLOCK_LIMIT = 255;
// The repeat count is a 16-bit field.
constexpr int MAX_REPEAT = 0xFFFF;

} // namespace

GifEncoder::GifEncoder() = default;

GifEncoder::GifEncoder(const QImage &image)
{
    addFrame(image);
}

GifEncoder::~GifEncoder()
{
    // The compressions still running read the frames.
    for (EarlyData &early : m_earlyData)
        early.data.waitForFinished();
}

void GifEncoder::addFrame(const QImage &image)
{
    addFrame(std::make_unique<ImageGifFrame>(image));
}

// A null frame is ignored. prepareFrame comes first, so when it raises, neither list has grown,
// though the screen and the palette may have.
void GifEncoder::addFrame(std::unique_ptr<GifFrame> frame)
{
    if (!frame)
        return;
    prepareFrame(*frame);
    // The frame stays at this address when its unique_ptr moves into the vector or the vector
    // reallocates, so the task can keep the plain pointer.
    const GifFrame *added = frame.get();
    m_frames.push_back(std::move(frame));
    const int depth = GifPalette::depthFor(m_palette.getColorCount());
    const bool interlaced = added->isInterlaced();
    // Depth and interlacing are copied into the task, so later changes to either do not reach a
    // compression that is running; imageData() compares them afterwards.
    QFuture<QByteArray> data = QtConcurrent::run(GifThreadPool::instance(), [added, depth, interlaced] {
        return added->compressImageData(depth, interlaced);
    });
    m_earlyData.push_back({depth, interlaced, std::move(data)});
}

void GifEncoder::prepareFrame(GifFrame &frame)
{
    growScreen(frame.getWidth(), frame.getHeight());
    m_palette.trackFrame(frame);
}

GifFrame *GifEncoder::getFrameAt(int index) const
{
    return isFrameIndex(index) ? m_frames[std::size_t(index)].get() : nullptr;
}

void GifEncoder::setTransparentColor(const QColor &color)
{
    const int index = getColorIndex(color);
    if (index >= 0)
        m_palette.setTransparentIndex(index);
}

int GifEncoder::getColorIndex(const QColor &color) const
{
    return m_palette.indexOf(color.rgb());
}

void GifEncoder::growScreen(int width, int height)
{
    // The screen only grows: 10 x 20 followed by 15 x 5 gives 15 x 20.
    m_screenWidth = std::max(m_screenWidth, width);
    m_screenHeight = std::max(m_screenHeight, height);
}

void GifEncoder::encode(QIODevice &stream)
{
    encode(stream, std::vector<int>(m_frames.size(), m_palette.getTransparentIndex()));
}

void GifEncoder::encode(QIODevice &stream, const std::vector<int> &transparentIndices)
{
    // Both checks come before the first byte, so bad indices raise with nothing written to the
    // stream.
    if (transparentIndices.size() != m_frames.size())
        throw StellarcException(QStringLiteral("can't encode as GIF (%1 transparent indices for %2 frames)")
                                    .arg(transparentIndices.size())
                                    .arg(m_frames.size()));
    for (const int index : transparentIndices) {
        if (index < -1 || index >= GifPalette::MAX_COLORS)
            throw StellarcException(QStringLiteral("can't encode as GIF (transparent index %1)").arg(index));
    }
    GifByteWriter out(stream);
    const bool animated = m_frames.size() > 1;
    // Must come before imageData(): it fixes the palette's depth, which imageData() reads to
    // decide whether the early data still fits.
    writeHeader(out, animated);
    const std::vector<QByteArray> data = imageData();
    for (std::size_t i = 0; i < m_frames.size(); ++i) {
        // A single image without transparency gets no control extension, so its delay and disposal
        // are not written.
        if (transparentIndices[i] >= 0 || animated)
            m_frames[i]->writeControlExtension(out, transparentIndices[i]);
        m_frames[i]->writeDescriptor(out);
        out.writeBytes(reinterpret_cast<const std::uint8_t *>(data[i].constData()), std::size_t(data[i].size()));
    }
    writeTrailer(out);
    out.flush();
}

std::vector<QByteArray> GifEncoder::imageData()
{
    const int depth = m_palette.getDepth();
    std::vector<QByteArray> data(m_frames.size());
    std::vector<std::size_t> again;
    for (std::size_t i = 0; i < m_frames.size(); ++i) {
        EarlyData &early = m_earlyData[i];
        early.data.waitForFinished();
        // A frame added when the palette held 3 colours was compressed for depth 2; if later
        // frames bring the count to 5, the depth is 4 and the frame goes into again.
        if (early.depth == depth && early.interlaced == m_frames[i]->isInterlaced())
            data[i] = early.data.result();
        else
            again.push_back(i);
    }
    // Each task writes only its own element of data, whose size is already set, so no lock is
    // needed. The call returns when the last one is done.
    QtConcurrent::blockingMap(GifThreadPool::instance(), again, [&](std::size_t i) {
        data[i] = m_frames[i]->compressImageData(depth, m_frames[i]->isInterlaced());
    });
    return data;
}

void GifEncoder::writeHeader(GifByteWriter &out, bool animated)
{
    m_palette.fixDepth();
    const int depth = m_palette.getDepth();
    out.writeString(QString::fromLatin1(SIGNATURE));
    out.writeShort(m_screenWidth);
    out.writeShort(m_screenHeight);
    // The low three bits hold the table size as depth - 1: depth 4 gives 0xF3, a table of 16
    // entries.
    out.writeByte(SCREEN_PACKED | (depth - 1));
    out.writeByte(m_backgroundIndex);
    out.writeByte(PIXEL_ASPECT_RATIO);

    // The table is written at its full size whatever the colour count: 5 colours give depth 4, so
    // 16 entries or 48 bytes, the unused ones black.
    const int entries = 1 << depth;
    std::vector<std::uint8_t> table;
    table.reserve(std::size_t(entries) * 3);
    for (int i = 0; i < entries; ++i) {
        const std::uint32_t color = m_palette.getColor(i);
        table.push_back(std::uint8_t(color >> 16));
        table.push_back(std::uint8_t(color >> 8));
        table.push_back(std::uint8_t(color));
    }
    out.writeBytes(table.data(), table.size());

    if (animated && m_loopCount != 1)
        writeLoopingBlock(out);
    if (!m_comment.isEmpty())
        writeCommentBlock(out);
}

void GifEncoder::writeLoopingBlock(GifByteWriter &out) const
{
    out.writeByte(GifBlock::EXTENSION_INTRODUCER);
    out.writeByte(GifBlock::APPLICATION_LABEL);
    // The length of the 11-character identifier that follows.
    out.writeByte(0x0B);
    out.writeString(QStringLiteral("NETSCAPE2.0"));
    // The sub-block's length: the 0x01 and the two bytes of the count.
    out.writeByte(0x03);
    out.writeByte(0x01);
    // The field counts repeats after the first play, so 3 plays are written as 2. Zero means for
    // ever, which is also what a negative count gives.
    out.writeShort(m_loopCount < 2 ? 0 : std::min(m_loopCount - 1, MAX_REPEAT));
    out.writeByte(GifBlock::TERMINATOR);
}

void GifEncoder::writeCommentBlock(GifByteWriter &out) const
{
    out.writeByte(GifBlock::EXTENSION_INTRODUCER);
    out.writeByte(GifBlock::COMMENT_LABEL);
    // Each character becomes one byte, so the length in characters is the sub-block's size: 600
    // characters go out as 255, 255 and 90.
    for (qsizetype start = 0; start < m_comment.size(); start += SUB_BLOCK_LIMIT) {
        const QString block = m_comment.mid(start, SUB_BLOCK_LIMIT);
        out.writeByte(int(block.size()));
        out.writeString(block);
    }
    out.writeByte(GifBlock::TERMINATOR);
}

void GifEncoder::writeTrailer(GifByteWriter &out)
{
    out.writeByte(GifBlock::TRAILER);
}
