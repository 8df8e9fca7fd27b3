#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// The text of a PostScript file on its way to the device: collected in a
// buffer and written in large blocks. A failed write is remembered, never
// raised (the writers run inside QPainter calls, which must not unwind);
// everything after it is dropped, and the owner asks hasFailed() at the end.
class PsOutput
{
public:
    explicit PsOutput(QIODevice *device);
    PsOutput(const PsOutput &) = delete;
    PsOutput &operator=(const PsOutput &) = delete;

    PsOutput &operator<<(const char *text);
    PsOutput &operator<<(const QByteArray &text);
    PsOutput &operator<<(char c);
    // A number as PsNumberFormat writes it, followed by a blank.
    PsOutput &number(double value, int decimals);
    PsOutput &coordinate(double value);
    PsOutput &integer(qint64 value);

    // Raw bytes of the buffer, for encoders that write into it directly.
    QByteArray &buffer() { return m_buffer; }
    // Writes the buffer once it has grown large.
    void flushIfFull();
    // Writes the buffer; false once any write has failed.
    bool flush();

    bool hasFailed() const { return m_failed; }
    QString errorString() const { return m_error; }
    // Records a failure of the writer itself (not of the device).
    void fail(const QString &reason);

private:
    QIODevice *m_device;
    QByteArray m_buffer;
    bool m_failed = false;
    QString m_error;
};
