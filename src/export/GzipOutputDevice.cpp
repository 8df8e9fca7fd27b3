/*
 * Feeds written data through zlib and passes the result to the target in pieces of at most
 * OUTPUT_CHUNK bytes. open() sets up the zlib state, writeData() compresses, and close() flushes
 * the rest with the gzip trailer; deflateInto() does the work for both. The first failure sets
 * m_failed, which stops later writes and the final flush until the device is opened again.
 */
#include "export/GzipOutputDevice.h"

#include <algorithm>
#include <limits>

namespace {

constexpr qsizetype OUTPUT_CHUNK = 64 * 1024;
// deflateInit2: a 32 KB window with the gzip wrapper (15 + 16), the default
// memory level.
constexpr int GZIP_WINDOW_BITS = 15 + 16;
constexpr int MEMORY_LEVEL = 8;

} // namespace

GzipOutputDevice::GzipOutputDevice(QIODevice *target, int level) : m_target(target), m_level(level) {}

GzipOutputDevice::~GzipOutputDevice()
{
    // Covers a device destroyed while open: the zlib state is freed, but the stream gets no end.
    if (m_initialised)
        deflateEnd(&m_stream);
}

bool GzipOutputDevice::open(OpenMode mode)
{
    if (isOpen() || mode != QIODevice::WriteOnly || !m_target || !m_target->isWritable())
        return false;
    m_stream = z_stream{};
    if (deflateInit2(&m_stream, m_level, Z_DEFLATED, GZIP_WINDOW_BITS, MEMORY_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    m_initialised = true;
    m_failed = false;
    m_output.resize(OUTPUT_CHUNK);
    return QIODevice::open(mode);
}

void GzipOutputDevice::close()
{
    if (!isOpen())
        return;
    if (!m_failed)
        deflateInto(Z_FINISH);
    deflateEnd(&m_stream);
    m_initialised = false;
    QIODevice::close();
}

qint64 GzipOutputDevice::readData(char *, qint64)
{
    return -1;
}

qint64 GzipOutputDevice::writeData(const char *data, qint64 size)
{
    if (m_failed)
        return -1;
    qint64 written = 0;
    while (written < size) {
        // avail_in is a 32-bit uInt, so 5 GiB go in as 4,294,967,295 bytes and then 1,073,741,825.
        const qint64 part = std::min<qint64>(size - written, std::numeric_limits<uInt>::max());
        m_stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data + written));
        m_stream.avail_in = uInt(part);
        if (!deflateInto(Z_NO_FLUSH))
            return -1;
        written += part;
    }
    return written;
}

bool GzipOutputDevice::deflateInto(int flush)
{
    for (;;) {
        m_stream.next_out = reinterpret_cast<Bytef *>(m_output.data());
        m_stream.avail_out = uInt(m_output.size());
        const int status = deflate(&m_stream, flush);
        // Z_BUF_ERROR is no failure here: when the output exactly filled the buffer, the next
        // round may have nothing to do, leaves the buffer empty and so ends the loop.
        if (status == Z_STREAM_ERROR) {
            fail(QStringLiteral("The compressed stream failed."));
            return false;
        }
        const qint64 produced = m_output.size() - qint64(m_stream.avail_out);
        if (produced > 0 && m_target->write(m_output.constData(), produced) != produced) {
            fail(m_target->errorString());
            return false;
        }
        // Done when deflate left room in the buffer (it has nothing more to
        // give for this flush) or, when finishing, once the stream ended.
        if (flush == Z_FINISH ? status == Z_STREAM_END : m_stream.avail_out > 0)
            return true;
    }
}

void GzipOutputDevice::fail(const QString &reason)
{
    m_failed = true;
    setErrorString(reason.isEmpty() ? QStringLiteral("The compressed file could not be written.") : reason);
}
