/*
 * Collects text in memory and hands it to the device in blocks. Appending does not write by
 * itself; callers use flushIfFull() at points of their own choosing and flush() at the end. The
 * first failure is kept with its reason, and later ones do not replace it.
 */
#include "export/PsOutput.h"

#include "export/PsNumberFormat.h"

#include <QIODevice>

namespace {

constexpr qsizetype FLUSH_SIZE = 256 * 1024;

} // namespace

PsOutput::PsOutput(QIODevice *device) : m_device(device)
{
    m_buffer.reserve(FLUSH_SIZE + FLUSH_SIZE / 4);
}

PsOutput &PsOutput::operator<<(const char *text)
{
    m_buffer.append(text);
    return *this;
}

PsOutput &PsOutput::operator<<(const QByteArray &text)
{
    m_buffer.append(text);
    return *this;
}

PsOutput &PsOutput::operator<<(char c)
{
    m_buffer.append(c);
    return *this;
}

PsOutput &PsOutput::number(double value, int decimals)
{
    PsNumberFormat::append(m_buffer, value, decimals);
    m_buffer.append(' ');
    return *this;
}

PsOutput &PsOutput::coordinate(double value)
{
    return number(value, PsNumberFormat::COORDINATE_DECIMALS);
}

PsOutput &PsOutput::integer(qint64 value)
{
    m_buffer.append(QByteArray::number(value));
    m_buffer.append(' ');
    return *this;
}

void PsOutput::flushIfFull()
{
    if (m_buffer.size() >= FLUSH_SIZE)
        flush();
}

bool PsOutput::flush()
{
    if (!m_failed && !m_buffer.isEmpty()) {
        // A short write counts as a failure. The buffer is emptied below even then, so output
        // after a failure does not pile up in memory.
        if (!m_device || m_device->write(m_buffer) != m_buffer.size()) {
            m_failed = true;
            m_error = m_device ? m_device->errorString() : QStringLiteral("no output device");
        }
    }
    // Keeps the buffer's room for what follows.
    m_buffer.resize(0);
    return !m_failed;
}

void PsOutput::fail(const QString &reason)
{
    if (!m_failed) {
        m_failed = true;
        m_error = reason;
    }
}
