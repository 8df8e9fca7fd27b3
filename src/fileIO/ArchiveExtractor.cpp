/*
 * Unpacks a ZIP archive through libzip, entry by entry in archive order, flattening stored paths
 * to bare file names. Each entry passes the name check, the type check, a check of the finished
 * path and the duplicate check before its file is created; failing one of them costs only that
 * entry and leaves a warning. Once bytes are being inflated, a failure or an exceeded limit ends
 * the whole extraction through refused, which empties the folder. The static methods offer the
 * same name and type checks and a bounded read to callers that open an archive themselves.
 */
#include "fileIO/ArchiveExtractor.h"

#include "util/NumberFormatter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <sys/stat.h>
#include <zip.h>

#include <memory>

namespace {

constexpr qint64 READ_CHUNK = 64 * 1024;

struct ZipCloser
{
    // Closes the archive without writing anything back, which suits one opened read-only.
    void operator()(zip_t *archive) const { zip_discard(archive); }
};

struct EntryCloser
{
    void operator()(zip_file_t *entry) const { zip_fclose(entry); }
};

QString bareName(const QString &path)
{
    return QFileInfo(path).fileName();
}

QString shownNumber(qint64 value)
{
    NumberFormatter formatter;
    formatter.setMaximumFractionDigits(0);
    return formatter.format(double(value));
}

QString skipped(const QString &entryName, const QString &reason)
{
    return QStringLiteral("Skipped archive entry \"%1\": %2").arg(entryName, reason);
}

bool isLinkOrFolder(zip_t *archive, zip_uint64_t index, QString *reason)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return false;
    // Other systems give the attribute bits another meaning, so their entries are judged by name
    // alone.
    if (system != ZIP_OPSYS_UNIX)
        return false;
    // Unix archivers keep the file mode in the upper 16 bits: attributes 0xA1FF0000 give 0xA1FF,
    // and the mask leaves 0xA000, a link.
    const mode_t type = mode_t(attributes >> 16) & S_IFMT;
    if (type == S_IFLNK) {
        *reason = QStringLiteral("it is a link.");
        return true;
    }
    if (type == S_IFDIR) {
        *reason = QStringLiteral("it is a folder.");
        return true;
    }
    // A type of 0 means that no file type was stored; such an entry passes as a plain file.
    if (type != 0 && type != S_IFREG) {
        *reason = QStringLiteral("it is not a plain file.");
        return true;
    }
    return false;
}

ArchiveExtraction refused(ArchiveExtraction result, const QString &reason)
{
    // The folder is removed with its contents and made again, so the caller still finds it, but
    // empty. The result keeps the warnings and names gathered so far.
    QDir(result.folder).removeRecursively();
    QDir().mkpath(result.folder);
    result.status = ArchiveExtraction::Status::Refused;
    result.message = QStringLiteral("Archive refused: ") + reason;
    return result;
}

} // namespace

ArchiveExtractor::ArchiveExtractor(int maxEntries, qint64 maxInflatedBytes)
    : m_maxEntries(maxEntries), m_maxInflatedBytes(maxInflatedBytes)
{
}

// The first matching test decides the reason. "docs/pic.png" is stored as "pic.png", while
// "a/../pic.png" is left out although its last component alone would do. A colon in second place
// marks a drive letter, as in "C:pic.png".
QString ArchiveExtractor::storedName(const QString &entryName, QString *reason)
{
    QString why;
    if (entryName.isEmpty())
        why = QStringLiteral("it has no name.");
    else if (entryName.contains(QChar(u'\0')) || entryName.contains(u'\\'))
        why = QStringLiteral("its name holds a forbidden character.");
    else if (entryName.startsWith(u'/') || (entryName.size() > 1 && entryName.at(1) == u':'))
        why = QStringLiteral("its name is absolute.");
    else if (entryName.endsWith(u'/'))
        why = QStringLiteral("it is a folder.");
    else if (entryName.split(u'/').contains(QStringLiteral("..")))
        why = QStringLiteral("its name leads out of the archive.");
    if (why.isEmpty()) {
        // "a/." gets past the tests above, but its last component names no file.
        const QString last = entryName.mid(entryName.lastIndexOf(u'/') + 1);
        if (last.isEmpty() || last == QStringLiteral("."))
            why = QStringLiteral("it has no name.");
        else
            return last;
    }
    if (reason)
        *reason = why;
    return {};
}

ArchiveExtraction ArchiveExtractor::extract(const QString &archiveFile, const QString &folder) const
{
    ArchiveExtraction result;
    result.folder = folder;
    int error = 0;
    std::unique_ptr<zip_t, ZipCloser> archive(zip_open(QFile::encodeName(archiveFile).constData(), ZIP_RDONLY, &error));
    if (!archive) {
        result.status = ArchiveExtraction::Status::NotAnArchive;
        result.message = QStringLiteral("Not a ZIP archive: ") + bareName(archiveFile);
        return result;
    }
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || count > m_maxEntries)
        return refused(result, QStringLiteral("it holds more than %1 entries.").arg(shownNumber(m_maxEntries)));

    // Normalised in the same way as target below, because the two are compared as text.
    const QString root = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    QSet<QString> written;
    qint64 inflated = 0;
    QByteArray buffer(READ_CHUNK, Qt::Uninitialized);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = zip_uint64_t(i);
        const char *rawName = zip_get_name(archive.get(), index, ZIP_FL_ENC_GUESS);
        const QString entryName = rawName ? QString::fromUtf8(rawName) : QString();
        QString reason;
        const QString name = storedName(entryName, &reason);
        // The type check runs only for a usable name; whichever check fails has filled reason.
        if (name.isNull() || isLinkOrFolder(archive.get(), index, &reason)) {
            result.warnings.append(skipped(entryName, reason));
            continue;
        }
        // storedName leaves a single component; this confirms on the finished path that the file
        // lands directly in root.
        const QString target = QDir::cleanPath(root + QLatin1Char('/') + name);
        if (QFileInfo(target).absolutePath() != root) {
            result.warnings.append(skipped(entryName, QStringLiteral("its name leads out of the archive.")));
            continue;
        }
        // Different paths can end in the same name: "a/x.png" and "b/x.png" both become "x.png",
        // and the first one wins. The set respects case; where the file system does not, the
        // NewOnly open below turns the second one away.
        if (written.contains(name)) {
            result.warnings.append(skipped(entryName, QStringLiteral("an entry of that name came before.")));
            continue;
        }
        std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive.get(), index, 0));
        if (!entry) {
            result.warnings.append(skipped(entryName, QString::fromLocal8Bit(zip_strerror(archive.get()))));
            continue;
        }
        QFile out(target);
        // A new file only: an existing file or a link of that name is not
        // opened.
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            result.warnings.append(skipped(entryName, out.errorString()));
            continue;
        }
        // Recorded only once the file exists, so an entry that could not be opened does not block
        // a later one of the same name.
        written.insert(name);
        result.extracted.append(name);
        for (;;) {
            const zip_int64_t read = zip_fread(entry.get(), buffer.data(), zip_uint64_t(buffer.size()));
            if (read < 0)
                return refused(result, QStringLiteral("the entry \"%1\" is damaged.").arg(entryName));
            if (read == 0)
                break;
            // Summed over all entries and tested before the write, so no more than
            // m_maxInflatedBytes reach the disk.
            inflated += read;
            if (inflated > m_maxInflatedBytes)
                return refused(result, QStringLiteral("its content exceeds %1 bytes.").arg(shownNumber(m_maxInflatedBytes)));
            if (out.write(buffer.constData(), read) != read)
                return refused(result, QStringLiteral("\"%1\" could not be written: %2").arg(name, out.errorString()));
        }
        out.close();
    }
    result.status = ArchiveExtraction::Status::Extracted;
    return result;
}

bool ArchiveExtractor::isSpecialEntry(zip *archive, quint64 index, QString *reason)
{
    return isLinkOrFolder(archive, zip_uint64_t(index), reason);
}

std::optional<QByteArray> ArchiveExtractor::readEntry(zip *archive, quint64 index, qint64 limit)
{
    std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive, index, 0));
    if (!entry)
        return std::nullopt;
    QByteArray bytes;
    QByteArray buffer(int(READ_CHUNK), Qt::Uninitialized);
    // Reading goes on at exactly limit bytes, so that one more read tells an entry of that size
    // from a larger one. With a limit of 100, an entry of 100 bytes returns 100 and one of 101
    // returns 101. The result exceeds the limit by at most one chunk.
    while (bytes.size() <= limit) {
        const zip_int64_t read = zip_fread(entry.get(), buffer.data(), zip_uint64_t(buffer.size()));
        if (read < 0)
            return std::nullopt;
        if (read == 0)
            break;
        bytes.append(buffer.constData(), qsizetype(read));
    }
    return bytes;
}
