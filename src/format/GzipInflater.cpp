/*
 * Unpacks gzip data with zlib, one chunk of at most 64 KiB for each read. The zlib stream, the
 * input buffer and the running total live in the object, so every read goes on where the last one
 * stopped. Input is fetched from the device only when zlib has used up what it had.
 */
#include "format/GzipInflater.h"

#include "format/DocumentReadException.h"

#include <QIODevice>

namespace {

constexpr qsizetype CHUNK = 64 * 1024;

[[noreturn]] void damaged(const char *detail)
{
    QString message = QStringLiteral("The compressed document is damaged");
    if (detail && *detail)
        message += QStringLiteral(" (%1)").arg(QString::fromLatin1(detail));
    throw DocumentReadException(message + u'.');
}

} // namespace

GzipInflater::GzipInflater(QIODevice &input, qint64 maxOutput) : m_input(input), m_maxOutput(maxOutput)
{
    // Adding 16 to the window bits makes zlib expect a gzip header and trailer instead of its own.
    if (inflateInit2(&m_stream, 16 + MAX_WBITS) != Z_OK)
        damaged(m_stream.msg);
}

GzipInflater::~GzipInflater()
{
    inflateEnd(&m_stream);
}

bool GzipInflater::isGzip(QIODevice &input)
{
    // The casts matter where char is signed: 0x8b would be negative there and never match.
    const QByteArray head = input.peek(2);
    return head.size() == 2 && quint8(head.at(0)) == 0x1f && quint8(head.at(1)) == 0x8b;
}

// zlib keeps a pointer into m_inputBuffer, so the buffer is replaced only once avail_in is 0. An
// empty read counts as the end for good.
bool GzipInflater::fillInput()
{
    if (m_stream.avail_in > 0)
        return true;
    if (m_inputEnd)
        return false;
    m_inputBuffer = m_input.read(CHUNK);
    if (m_inputBuffer.isEmpty()) {
        m_inputEnd = true;
        return false;
    }
    m_stream.next_in = reinterpret_cast<Bytef *>(m_inputBuffer.data());
    m_stream.avail_in = uInt(m_inputBuffer.size());
    return true;
}

bool GzipInflater::nextMemberFollows() const
{
    if (m_stream.avail_in == 0 || m_stream.next_in[0] != 0x1f)
        return false;
    // With a single byte left in the buffer, 0x1f alone counts as a match; inflate then checks the
    // rest of the header.
    return m_stream.avail_in < 2 || m_stream.next_in[1] == 0x8b;
}

// The loop ends only with a full chunk or at the end of the stream, so an empty array cannot come
// earlier.
QByteArray GzipInflater::read()
{
    if (m_finished)
        return QByteArray();
    QByteArray output(CHUNK, Qt::Uninitialized);
    m_stream.next_out = reinterpret_cast<Bytef *>(output.data());
    m_stream.avail_out = uInt(CHUNK);
    while (m_stream.avail_out > 0) {
        if (!fillInput())
            throw DocumentReadException(QStringLiteral("The compressed document is truncated."));
        const int status = inflate(&m_stream, Z_NO_FLUSH);
        if (status == Z_STREAM_END) {
            // Another member may follow, as gzip itself allows.
            if (fillInput() && nextMemberFollows()) {
                // The reset keeps next_in and next_out, so the next member goes on in the same
                // buffers.
                inflateReset(&m_stream);
                continue;
            }
            m_finished = true;
            break;
        }
        if (status != Z_OK && status != Z_BUF_ERROR)
            damaged(m_stream.msg);
    }
    const qsizetype produced = CHUNK - qsizetype(m_stream.avail_out);
    m_total += produced;
    // Exactly m_maxOutput bytes pass. The check follows each chunk, so at most one chunk is
    // inflated beyond the limit, and it is not handed out.
    if (m_total > m_maxOutput)
        throw DocumentReadException(
            QStringLiteral("The document is larger than %1 MiB when uncompressed.")
                .arg(m_maxOutput / (1024 * 1024)));
    output.resize(produced);
    return output;
}

qint64 GzipInflater::measure(QIODevice &input, qint64 maxOutput)
{
    GzipInflater inflater(input, maxOutput);
    while (!inflater.read().isEmpty()) {
    }
    return inflater.inflatedSize();
}
