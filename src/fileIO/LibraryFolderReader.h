#pragma once

#include "fileIO/LibraryDescriptor.h"

#include <QList>
#include <QString>
#include <QStringList>

// Reads what the library tree is built from: the entries of library folders
// that the archive filter accepts, each with its descriptor (null when it
// cannot be read, as for a folder or a damaged archive). Plain data, so that
// any thread may read it and hand it to the GUI thread. Reading fills the
// descriptor cache (see ObjectLibraryFile).
class LibraryFolderReader
{
public:
    LibraryFolderReader() = delete;

    struct Entry
    {
        QString file;
        LibraryDescriptorPtr descriptor;
    };

    // The entries of the folders in turn, each folder in name order; a
    // missing folder gives none.
    static QList<Entry> readFolders(const QStringList &folders);
};
