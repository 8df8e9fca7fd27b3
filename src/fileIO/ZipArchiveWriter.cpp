/*
 * Builds an archive through libzip by open, addEntry calls and then commit; m_zip is non-null only
 * while an archive is open. The entry bytes stay in m_buffers until it is closed or discarded,
 * because libzip reads them as late as zip_close.
 */
#include "fileIO/ZipArchiveWriter.h"

#include <QFile>

#include <zip.h>

namespace {

QString zipError(zip_t *archive)
{
    return QString::fromLocal8Bit(zip_strerror(archive));
}

} // namespace

ZipArchiveWriter::ZipArchiveWriter(const QString &file) : m_file(file) {}

ZipArchiveWriter::~ZipArchiveWriter()
{
    discard();
}

bool ZipArchiveWriter::open()
{
    discard();
    int error = 0;
    // Truncating writes a fresh archive; libzip builds it in a temporary file
    // that replaces the target at zip_close only.
    m_zip = zip_open(QFile::encodeName(m_file).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!m_zip) {
        // With no archive to ask, the text comes from the bare error code.
        zip_error_t reason;
        zip_error_init_with_code(&reason, error);
        m_error = QString::fromLocal8Bit(zip_error_strerror(&reason));
        zip_error_fini(&reason);
        return false;
    }
    return true;
}

bool ZipArchiveWriter::addEntry(const QString &name, const QByteArray &bytes)
{
    if (!m_zip) {
        m_error = QStringLiteral("The archive is not open.");
        return false;
    }
    // The final 0 below leaves the bytes ours, uncopied; the list may grow, since moving a
    // QByteArray keeps its data in place.
    m_buffers.append(bytes);
    const QByteArray &kept = m_buffers.constLast();
    zip_source_t *source = zip_source_buffer(m_zip, kept.constData(), zip_uint64_t(kept.size()), 0);
    if (!source) {
        m_error = zipError(m_zip);
        return false;
    }
    const zip_int64_t index = zip_file_add(m_zip, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        m_error = zipError(m_zip);
        // The archive owns the source only after a successful add.
        zip_source_free(source);
        return false;
    }
    if (zip_set_file_compression(m_zip, zip_uint64_t(index), ZIP_CM_DEFLATE, COMPRESSION_LEVEL) != 0) {
        m_error = zipError(m_zip);
        return false;
    }
    return true;
}

bool ZipArchiveWriter::commit()
{
    if (!m_zip) {
        m_error = QStringLiteral("The archive is not open.");
        return false;
    }
    if (zip_close(m_zip) != 0) {
        // A failed zip_close leaves the archive open: read its message before discard() frees it.
        m_error = zipError(m_zip);
        discard();
        return false;
    }
    m_zip = nullptr;
    m_buffers.clear();
    return true;
}

void ZipArchiveWriter::discard()
{
    if (m_zip) {
        zip_discard(m_zip);
        m_zip = nullptr;
    }
    m_buffers.clear();
}
