#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

class QIODevice;

// Writes the parts of a GIF file to a byte stream: single bytes, runs of
// bytes, 16-bit values little-endian (low byte first) and texts as the low
// byte of each of their characters. A write the stream refuses raises a
// StellarcException with the stream's reason.
class GifByteWriter
{
public:
    explicit GifByteWriter(QIODevice &stream) : m_stream(stream) {}

    void writeByte(int value);
    void writeBytes(const std::uint8_t *bytes, std::size_t count);
    // The low 16 bits of the value, low byte first.
    void writeShort(int value);
    // One byte per character: its low byte.
    void writeString(const QString &text);
    // Hands what the stream buffers to the file (a no-op for streams that
    // keep nothing back); a failure raises as a write does.
    void flush();

private:
    QIODevice &m_stream;
};
