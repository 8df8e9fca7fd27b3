#pragma once

#include <QByteArray>

#include <zlib.h>

class QIODevice;

// Inflates a gzip stream (one member or several in a row) from a device in
// chunks, never more than a given number of bytes in all. A damaged or
// truncated stream and a stream that inflates to more than the limit throw a
// DocumentReadException.
class GzipInflater
{
public:
    GzipInflater(QIODevice &input, qint64 maxOutput);
    GzipInflater(const GzipInflater &) = delete;
    GzipInflater &operator=(const GzipInflater &) = delete;
    ~GzipInflater();

    // True when the device's next two bytes are the gzip magic (nothing is
    // consumed).
    static bool isGzip(QIODevice &input);

    // The next inflated bytes; an empty array at the end of the stream.
    QByteArray read();
    qint64 inflatedSize() const { return m_total; }

    // Inflates the whole stream without keeping it and answers its size.
    static qint64 measure(QIODevice &input, qint64 maxOutput);

private:
    bool fillInput();
    bool nextMemberFollows() const;

    QIODevice &m_input;
    qint64 m_maxOutput;
    z_stream m_stream{};
    QByteArray m_inputBuffer;
    qint64 m_total = 0;
    bool m_inputEnd = false;
    bool m_finished = false;
};
