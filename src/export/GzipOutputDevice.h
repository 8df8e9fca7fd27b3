#pragma once

#include <QByteArray>
#include <QIODevice>

#include <zlib.h>

// Compresses what is written to it as one gzip stream (deflate with the
// gzip header and trailer) into a target device, which must stay open while
// this device is. close() writes the end of the stream; a stream that was
// never closed is not complete.
//
// A refused write of the target makes this device fail: the write answers
// -1, every later write too, and hasFailed() tells it after close().
class GzipOutputDevice : public QIODevice
{
    Q_OBJECT

public:
    explicit GzipOutputDevice(QIODevice *target, int level = Z_DEFAULT_COMPRESSION);
    ~GzipOutputDevice() override;

    // Opens for writing; any other mode is refused.
    bool open(OpenMode mode) override;
    // Ends the stream; the target stays open.
    void close() override;
    bool isSequential() const override { return true; }

    // True once compressing or writing into the target failed.
    bool hasFailed() const { return m_failed; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    // Runs deflate over the pending input with flush and hands the output
    // to the target; false on failure.
    bool deflateInto(int flush);
    void fail(const QString &reason);

    QIODevice *m_target;
    int m_level;
    z_stream m_stream{};
    bool m_initialised = false;
    bool m_failed = false;
    QByteArray m_output;
};
