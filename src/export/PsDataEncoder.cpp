/*
 * Data added here is deflated into m_compressed, and what each round produces goes straight on to
 * the base-85 encoder, which writes into the output's buffer. Callers add data as often as they
 * like and then finish once. Errors are not returned but recorded in the output through fail().
 */
#include "export/PsDataEncoder.h"

#include "export/PsOutput.h"

#include <QtGlobal>

#include <algorithm>
#include <limits>

namespace {

constexpr qsizetype CHUNK = 64 * 1024;

} // namespace

PsDataEncoder::PsDataEncoder(PsOutput &output, int level) : m_output(output), m_ascii85(output.buffer())
{
    m_compressed.resize(CHUNK);
    m_open = deflateInit(&m_stream, level) == Z_OK;
    if (!m_open)
        m_output.fail(QStringLiteral("the compressor could not be set up"));
}

PsDataEncoder::~PsDataEncoder()
{
    finish();
}

void PsDataEncoder::add(const char *data, qsizetype size)
{
    if (!m_open || m_finished)
        return;
    // zlib counts its input in a uInt, so larger data is fed in parts.
    while (size > 0) {
        const qsizetype part = std::min<qsizetype>(size, std::numeric_limits<uInt>::max() / 2);
        m_stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data));
        m_stream.avail_in = uInt(part);
        deflateInto(Z_NO_FLUSH);
        data += part;
        size -= part;
    }
}

void PsDataEncoder::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    // Even when the compressor did not open, the base-85 text below is still ended.
    if (m_open) {
        m_stream.next_in = nullptr;
        m_stream.avail_in = 0;
        deflateInto(Z_FINISH);
        deflateEnd(&m_stream);
        m_open = false;
    }
    m_ascii85.finish();
    m_output.flushIfFull();
}

void PsDataEncoder::deflateInto(int flush)
{
    int result = Z_OK;
    do {
        m_stream.next_out = reinterpret_cast<Bytef *>(m_compressed.data());
        m_stream.avail_out = uInt(m_compressed.size());
        result = deflate(&m_stream, flush);
        // Without Z_FINISH a Z_BUF_ERROR is harmless: the previous round filled the buffer exactly
        // and nothing was left to do.
        if (result == Z_STREAM_ERROR || (result == Z_BUF_ERROR && flush == Z_FINISH)) {
            m_output.fail(QStringLiteral("the compressor failed"));
            return;
        }
        const qsizetype produced = m_compressed.size() - qsizetype(m_stream.avail_out);
        m_ascii85.add(m_compressed.constData(), produced);
        m_output.flushIfFull();
    } while (m_stream.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
}
