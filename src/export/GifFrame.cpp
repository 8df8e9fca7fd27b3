/*
 * Holds one image as palette indices and writes it as GIF blocks. write() puts out the control
 * extension, the descriptor and the compressed pixels in that order, and the parts can also be
 * called one by one. Compression works into a buffer of its own and takes depth and interlacing as
 * arguments, so it can run away from the output stream.
 */
#include "export/GifFrame.h"

#include "export/GifBlock.h"
#include "export/GifByteWriter.h"
#include "export/LzwEncoder.h"
#include "util/StellarcException.h"

#include <QBuffer>

#include <algorithm>

namespace {

constexpr int CONTROL_BLOCK_SIZE = 4;
constexpr int INTERLACED = 0x40;

} // namespace

void GifFrame::setDelay(int hundredths)
{
    // Out-of-range delays are clamped: -5 becomes 0 and 70000 becomes 65535.
    m_delay = std::clamp(hundredths, 0, MAX_DELAY);
}

void GifFrame::setDisposal(int disposal)
{
    // Masked, not clamped: 9 becomes 1.
    m_disposal = disposal & 0x07;
}

void GifFrame::setSize(int width, int height)
{
    // Checked before a field changes, so a refused size leaves the frame as it was. A side of 0 is
    // accepted.
    if (width < 0 || height < 0 || width > MAX_SIDE || height > MAX_SIDE)
        throw StellarcException(QStringLiteral("can't encode as GIF (an image of %1 x %2 pixels; at most %3 a side)")
                                    .arg(width)
                                    .arg(height)
                                    .arg(MAX_SIDE));
    m_width = width;
    m_height = height;
    // Multiplied as std::size_t because 65535 x 65535 does not fit an int.
    m_indexPixels.assign(std::size_t(width) * std::size_t(height), 0);
}

void GifFrame::write(GifByteWriter &out, int transparentIndex, int depth, bool force) const
{
    if (transparentIndex >= 0 || force)
        writeControlExtension(out, transparentIndex);
    writeDescriptor(out);
    const QByteArray data = compressImageData(depth, m_interlaced);
    out.writeBytes(reinterpret_cast<const std::uint8_t *>(data.constData()), std::size_t(data.size()));
}

QByteArray GifFrame::compressImageData(int depth, bool interlaced) const
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    GifByteWriter out(buffer);
    LzwEncoder(m_width, m_height, m_indexPixels.data(), depth, interlaced).encode(out);
    out.writeByte(GifBlock::TERMINATOR);
    return data;
}

void GifFrame::writeControlExtension(GifByteWriter &out, int transparentIndex) const
{
    out.writeByte(GifBlock::EXTENSION_INTRODUCER);
    out.writeByte(GifBlock::CONTROL_LABEL);
    // Counts the packed byte, the two delay bytes and the transparent index.
    out.writeByte(CONTROL_BLOCK_SIZE);
    // The disposal sits above the two lowest bits, and bit 0 says that the index below is valid:
    // disposal 2 with transparency gives 9.
    out.writeByte((m_disposal << 2) | (transparentIndex >= 0 ? 1 : 0));
    out.writeShort(m_delay);
    // The low byte of -1 (0xFF) when there is none.
    out.writeByte(transparentIndex);
    out.writeByte(GifBlock::TERMINATOR);
}

void GifFrame::writeDescriptor(GifByteWriter &out) const
{
    out.writeByte(GifBlock::IMAGE_SEPARATOR);
    out.writeShort(getX());
    out.writeShort(getY());
    out.writeShort(m_width);
    out.writeShort(m_height);
    // The other bits stay 0, which means no local colour table: the pixels refer to the global
    // one.
    out.writeByte(m_interlaced ? INTERLACED : 0x00);
}
