/*
 * Turns numbers and text into bytes on a QIODevice and raises a StellarcException as soon as the
 * device refuses some. Shorts and strings are first gathered into bytes and go through writeBytes,
 * so a partial write counts as a failure there too.
 */
#include "export/GifByteWriter.h"

#include "util/StellarcException.h"

#include <QFileDevice>
#include <QIODevice>

#include <vector>

namespace {

[[noreturn]] void writeFailed(const QIODevice &stream)
{
    const QString reason = stream.errorString();
    throw StellarcException(reason.isEmpty() ? QStringLiteral("Can't write the GIF data.")
                                             : QStringLiteral("Can't write the GIF data: %1").arg(reason));
}

} // namespace

void GifByteWriter::writeByte(int value)
{
    if (!m_stream.putChar(char(value & 0xFF)))
        writeFailed(m_stream);
}

void GifByteWriter::writeBytes(const std::uint8_t *bytes, std::size_t count)
{
    if (count == 0)
        return;
    if (m_stream.write(reinterpret_cast<const char *>(bytes), qint64(count)) != qint64(count))
        writeFailed(m_stream);
}

void GifByteWriter::writeShort(int value)
{
    // 0x1234 goes out as 0x34, 0x12.
    const std::uint8_t bytes[2] = {std::uint8_t(value & 0xFF), std::uint8_t((value >> 8) & 0xFF)};
    writeBytes(bytes, 2);
}

void GifByteWriter::writeString(const QString &text)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(std::size_t(text.size()));
    // U+00E9 becomes 0xE9; U+20AC keeps only 0xAC.
    for (const QChar c : text)
        bytes.push_back(std::uint8_t(c.unicode() & 0xFF));
    writeBytes(bytes.data(), bytes.size());
}

void GifByteWriter::flush()
{
    // A QSaveFile is a QFileDevice and gets flushed; for a QBuffer the cast gives null and nothing
    // happens.
    if (auto *file = qobject_cast<QFileDevice *>(&m_stream)) {
        if (!file->flush())
            writeFailed(m_stream);
    }
}
