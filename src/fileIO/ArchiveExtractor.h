#pragma once

#include "fileIO/ArchiveExtraction.h"

#include <QByteArray>
#include <QString>

#include <optional>

struct zip;

// Unpacks a ZIP archive from an untrusted source into a folder. Entry names
// are checked before anything is written: absolute names, names with a ".."
// component, a backslash or a NUL, folders and links are left out with a
// warning; every other entry is stored under the last component of its name,
// as a new file of mode 0600 (never through an existing file or link). The
// number of entries and the bytes actually inflated (not the sizes the
// archive declares) are bounded; an archive beyond a bound is refused and
// what was written is removed.
class ArchiveExtractor
{
public:
    ArchiveExtractor(int maxEntries, qint64 maxInflatedBytes);

    // Unpacks archiveFile into folder, which must exist and be empty. The
    // result's folder is set; its main file is left for the caller.
    ArchiveExtraction extract(const QString &archiveFile, const QString &folder) const;

    // The name an entry is stored under, or null when it is to be left out
    // (with the reason in *reason).
    static QString storedName(const QString &entryName, QString *reason);
    // Whether the entry at index is a link, a folder or another special
    // file, none of which is ever unpacked (with the reason in *reason).
    static bool isSpecialEntry(zip *archive, quint64 index, QString *reason);
    // The inflated bytes of the entry at index; none when the entry cannot
    // be read. Whatever size the archive declares, inflating stops once more
    // than `limit` bytes are there: more bytes than `limit` mean the entry is
    // larger than that.
    static std::optional<QByteArray> readEntry(zip *archive, quint64 index, qint64 limit);

private:
    int m_maxEntries;
    qint64 m_maxInflatedBytes;
};
