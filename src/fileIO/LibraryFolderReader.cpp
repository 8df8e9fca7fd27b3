/*
 * Lists the given folders one level deep and pairs each accepted entry with its descriptor.
 */
#include "fileIO/LibraryFolderReader.h"

#include "fileIO/DocumentFileFilters.h"
#include "fileIO/ObjectLibraryFile.h"

#include <QDir>
#include <QFileInfo>

QList<LibraryFolderReader::Entry> LibraryFolderReader::readFolders(const QStringList &folders)
{
    const ChooserFileFilterPtr filter = DocumentFileFilters::archiveFilter();
    QList<Entry> entries;
    for (const QString &folder : folders) {
        // QDir takes an empty path for the current directory, so such a path must be skipped.
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            continue;
        const QFileInfoList listing =
            QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
        for (const QFileInfo &info : listing) {
            const QString file = info.absoluteFilePath();
            // An entry is kept even when its descriptor is null, so users of the list must check
            // for that.
            if (filter->accept(file))
                entries.append({file, ObjectLibraryFile::getDescriptor(file)});
        }
    }
    return entries;
}
