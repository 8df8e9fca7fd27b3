#pragma once

#include "fileIO/LibraryDescriptor.h"
#include "fileIO/PreparedSave.h"
#include "page/PresentationModel.h"
#include "xcomponent/XComponentPtr.h"

#include <QList>
#include <QString>

#include <optional>

// Library element files: project archives whose pages hold the elements of a
// library, with a "descriptor.xml" entry telling its description, category
// and author, and no thumbnail. Writes them from a presentation, reads their
// elements back and reads their descriptors.
//
// Each library file is unpacked once per run (the extraction cache) and its
// descriptor read once (the descriptor cache); both caches are guarded by one
// lock, so the reads may come from any thread.
class ObjectLibraryFile
{
public:
    ObjectLibraryFile() = delete;

    static inline const QString SAVING_MESSAGE = QStringLiteral("Saving library file in progress...");
    static inline const QString SAVED_MESSAGE = QStringLiteral("Library file successfully created... ");
    // A descriptor entry is a few lines; a larger one is refused.
    static constexpr qint64 MAX_DESCRIPTOR_BYTES = 1024 * 1024;
    // How much of a path the messages show.
    static constexpr int SHOWN_PATH_LENGTH = 32;

    // --- Saving ---------------------------------------------------------------

    // GUI thread: strips a copy of the presentation (the one given stays as
    // it is), sets the document folder to the file's folder, shows the
    // progress message and serialises the copy with its media.
    // descriptorXml is the "descriptor.xml" text, null for none.
    static PreparedSave prepareLibraryFile(const PresentationModel &presentation, const QString &descriptorXml,
                                           const QString &file);
    // Any thread: writes what was prepared into the file (the previous file
    // stays unless everything was written), then copies it byte for byte to
    // copyTarget when that is not empty. False, with a log line, on failure.
    static bool writeLibraryFile(const PreparedSave &save, const QString &copyTarget);
    // Both in one (GUI thread).
    static bool saveLibraryFile(const QString &copyTarget, const QString &file, const QString &descriptorXml,
                                const PresentationModel &presentation);

    // A copy of the presentation holding copies of its pages (the elements
    // shared) without backgrounds, border paints and transitions: only the
    // elements matter in a library.
    static PresentationModelPtr stripPresentation(const PresentationModel &presentation);

    // --- Reading ----------------------------------------------------------------

    // The elements of every page in page order; none for a missing file, a
    // folder or a file that cannot be read.
    static std::optional<XComponentList> loadLibraryObjects(const QString &file);

    // The file's descriptor: from the cache, else read from its
    // "descriptor.xml" (and cached); the defaults (not cached) when it has
    // none; none when the file cannot be read.
    static LibraryDescriptorPtr getDescriptor(const QString &file);
    // The cached descriptor of the file, or null.
    static LibraryDescriptorPtr lookupDescriptor(const QString &file);
    // The entry "descriptor.xml" copied into a new file in the private
    // temporary folder: its path, empty when the archive has no such entry;
    // none when the file is no readable archive or the entry is unsafe or
    // larger than MAX_DESCRIPTOR_BYTES.
    static std::optional<QString> extractDescriptor(const QString &file);
    // Takes description, category and author from the descriptor file, each
    // found value XML-unescaped; nothing for a missing file.
    static void readDescriptor(LibraryDescriptor &descriptor, const QString &descriptorFile);
    // Drops the file's descriptor from the cache (a deleted library file).
    static void forgetDescriptor(const QString &file);
    // The cached descriptors whose description contains the text, both in
    // lower case, in the order they were read.
    static QList<LibraryDescriptorPtr> findDescriptors(const QString &text);
    // Group 2 of the first match of pattern in text, trimmed; null when it
    // does not match.
    static QString findGroup(const QString &text, const QString &pattern);

    // The text with the five predefined entities and numeric character
    // references replaced; unknown or broken references stay as written.
    static QString unescapeXml(const QString &text);

    // Test seams: how often a library file was unpacked; empties both caches.
    static int extractionCountForTesting();
    static void clearCachesForTesting();
};
