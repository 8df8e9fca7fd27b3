#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

struct zip;

// Writes a new ZIP archive in place of a file: the entries go into a
// temporary file beside the target, which replaces the target only when
// commit() succeeds; otherwise (a failure, or the writer destroyed without a
// commit) the previous file stays as it was. Entries are stored in the order
// they are added, each deflated at level 6.
class ZipArchiveWriter
{
public:
    static constexpr int COMPRESSION_LEVEL = 6;

    explicit ZipArchiveWriter(const QString &file);
    ~ZipArchiveWriter();
    ZipArchiveWriter(const ZipArchiveWriter &) = delete;
    ZipArchiveWriter &operator=(const ZipArchiveWriter &) = delete;

    bool open();
    // Adds an entry holding the bytes (kept until commit); false when the
    // name is taken or the archive refuses it.
    bool addEntry(const QString &name, const QByteArray &bytes);
    // Writes the archive and replaces the target.
    bool commit();
    void discard();

    // The last failure's reason.
    const QString &errorString() const { return m_error; }

private:
    QString m_file;
    zip *m_zip = nullptr;
    QList<QByteArray> m_buffers;
    QString m_error;
};
