#pragma once

#include "fileIO/ArchiveExtraction.h"
#include "fileIO/ComponentFile.h"
#include "fileIO/PreparedSave.h"
#include "page/PresentationModel.h"

#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;
class WarningCollector;
class ZipArchiveWriter;

// The process-wide file state through which documents reach the disk, and
// the saving and reading of plain documents (.zdq) and project archives
// (.zdqa). Every static here may be used from any thread; one lock guards
// the whole state.
//
// State: the document folder (the folder of the document most recently read
// or saved, against which relative media names resolve; null for none; kept
// by CurrentDocumentFolder, which the model reads too, under its own lock), the
// component list (the media files met while a document is written, each
// with the name it is stored under), the temporary folders to delete at exit,
// the JPEG quality of page images, and whether the SVG writers reference
// media by absolute URL.
//
// A save is two steps: prepare on the GUI thread (serialise the presentation
// to bytes, which fills the component list and fixes the media names; render
// the thumbnail; take the list), then write on any thread (files, media,
// messages). Messages go through StatusMessageSink.
class DocumentArchiveIO
{
public:
    DocumentArchiveIO() = delete;

    static inline const QString MANIFEST_ENTRY = QStringLiteral("manifest.xml");
    static inline const QString DESCRIPTOR_ENTRY = QStringLiteral("descriptor.xml");
    static inline const QString THUMBNAIL_ENTRY = QStringLiteral("iThumb.png");
    static inline const QString TEMP_FOLDER_PREFIX = QStringLiteral("StellarcTmp");
    static constexpr int DEFAULT_JPEG_QUALITY = 85;
    // Reading bounds of extractArchive.
    static constexpr int MAX_ARCHIVE_ENTRIES = 10000;
    static constexpr qint64 MAX_INFLATED_BYTES = qint64(1) << 30;

    // --- State ------------------------------------------------------------

    static QString getDocumentFolder();
    static void setDocumentFolder(const QString &folder);

    // The lower-cased text after the last dot of the file's bare name; a null
    // text when there is no dot or the dot is the name's first or last
    // character ("v1.2/notes" has none, ".zdqa" has none, "report." has none).
    static QString getExtension(const QString &file);

    static int getJpegQuality();
    // Stores 100 above 100, 1 at 0 or below.
    static void setJpegQuality(int quality);

    static bool isReferenceMediaByUrl();
    static void setReferenceMediaByUrl(bool byUrl);

    // Lists the file unless an equal path is listed and answers the name it
    // is stored under: its bare name, or with "_2", "_3", ... before the
    // extension when another component or one of the save's own entries has
    // that name (ignoring case); during a plain save also a name that is
    // free in the document folder or holds the same bytes.
    static QString addComponentFile(const QString &path);
    // The listed files in order.
    static ComponentFileList getComponentFiles();
    static void clearComponentFiles();
    // The listed files; the list is empty afterwards.
    static ComponentFileList takeComponentFiles();
    // Runs write, which lists media (addComponentFile) as it writes a
    // document, with the naming of a save: reservedNames are the save's own
    // files, copyFolder (empty for none) the folder the media will be copied
    // into. Files listed before stay, first. Answers the list and leaves it
    // empty; what write raises is raised again, the list emptied.
    static ComponentFileList collectComponentFiles(const std::function<void()> &write,
                                                   const QStringList &reservedNames, const QString &copyFolder);

    // Registers a file or folder to delete at exit (deleteTempFolders). Only
    // paths inside the program's private temporary folder are ever deleted.
    static void registerTempFolder(const QString &path);
    static QStringList getTempFolders();
    // A fresh folder "StellarcTmp" + random + "1" inside the private
    // temporary folder (PrivateTempDir), registered; empty on failure.
    static QString createTempFolder();
    // Removes the registered paths that lie inside the private temporary
    // folder (links removed, never followed; others are left alone), then
    // the private folder itself, and empties the list.
    static void deleteTempFolders();

    // --- Saving -------------------------------------------------------------

    // GUI thread: a plain document to file. The media are to be copied into
    // the document folder (the caller sets it to the file's folder first);
    // with none, into the private temporary folder.
    static PreparedSave prepareDocument(const PresentationModel &presentation, const QString &file,
                                        const QString &successMessage);
    // GUI thread: a project archive to file, with "descriptor.xml" when
    // descriptor is not null. Sets the document folder to the file's folder.
    // Writing it makes a temporary folder of its own for the thumbnail.
    static PreparedSave prepareArchive(const PresentationModel &presentation, const QString &descriptor,
                                       const QString &file, const QString &successMessage);
    // Any thread: writes what was prepared. The target is replaced only
    // when everything was written; on failure the previous file stays and
    // "Failed to save file." is shown. On success the media messages, then
    // successMessage, are shown. Answers whether the document was saved.
    static bool write(const PreparedSave &save);

    // prepare and write in one (GUI thread).
    static bool saveDocument(const PresentationModel &presentation, const QString &file,
                             const QString &successMessage);
    static bool saveArchive(const PresentationModel &presentation, const QString &descriptor, const QString &file,
                            const QString &successMessage);

    // The archive's main entry: the file's bare name with its extension
    // replaced by "zdq" ("report.zdqa" -> "report.zdq"); a name without an
    // extension stays as it is.
    static QString mainEntryName(const QString &archiveFile);
    // For writers of archives of their own (library and theme files): adds
    // every listed file to zip under its listed name, shows "Failed to save
    // one or more component files." when one failed, empties the list, then
    // shows message.
    static void saveComponentFiles(ZipArchiveWriter &zip, const QString &message);
    // The same for files taken from the list earlier (any thread); a null
    // message shows nothing after the components' own messages.
    static void saveComponentFiles(ZipArchiveWriter &zip, const ComponentFileList &files, const QString &message);
    // Adds the file to zip under entryName (default its bare name); false,
    // with its message, when it is missing ("File not found error: "), no
    // regular file ("Not a valid file error: ") or cannot be added ("Failed
    // to compress file ").
    static bool addFileToArchive(ZipArchiveWriter &zip, const QString &path, const QString &entryName = QString());

    // The manifest: six lines joined by "\n", none after the last.
    static QByteArray writeArchiveDescriptor(const PresentationModel &presentation, const QString &mainEntryName);

    // --- Reading (any thread) -------------------------------------------------

    // Unpacks the archive into a fresh registered temporary folder and finds
    // its main document: the manifest's main-file, else the last entry with
    // the extension zdq, jqv or svg. Unsafe entries are skipped with a
    // warning; more than MAX_ARCHIVE_ENTRIES entries or MAX_INFLATED_BYTES
    // inflated refuse the archive.
    static ArchiveExtraction extractArchive(const QString &archiveFile);
    // The manifest's main-file when it is a plain bare name; null otherwise.
    static QString readMainFileName(const QString &manifestFile);
    // Reads a zdq (or SVG) document. Sets the document folder to the file's
    // folder; the presentation's file becomes archiveFile when
    // useArchiveFile is set and archiveFile is given, else file. A failed
    // read throws a DocumentReadException with the reason.
    static PresentationModelPtr readDocument(const QString &file, const QString &archiveFile, bool useArchiveFile,
                                             WarningCollector *reporter = nullptr);

    // Reads the older dialect's whole text into a presentation, or null.
    static constexpr qint64 MAX_LEGACY_FILE_BYTES = qint64(256) * 1024 * 1024;
    using LegacyReader = std::function<PresentationModelPtr(const QString &text)>;
    // Installs the older-dialect reader; null puts back the program's own,
    // LegacyDocumentReader, which is installed from the start.
    static void registerLegacyReader(LegacyReader reader);
    // As readDocument for a file of the older dialect (a plain file of at
    // most MAX_LEGACY_FILE_BYTES); null on any failure. The reason of a
    // failure goes to *reason when given, else it is reported to
    // ErrorReporter.
    static PresentationModelPtr readLegacyDocument(const QString &file, const QString &archiveFile,
                                                   bool useArchiveFile, QString *reason = nullptr);

    // --- Media -----------------------------------------------------------------

    // Copies the file into the document folder (with none, the private
    // temporary folder) under name (default its bare name) unless it lies
    // there already; a file of that name with other bytes is never replaced:
    // the next "_n" name is taken. Answers the name it is stored under, null
    // on failure (with its message).
    static QString copyIntoDocumentFolder(const QString &path, const QString &name = QString());
    // Copies every listed file, empties the list, shows message.
    static void copyComponentFiles(const QString &message);
    // The same for files taken from the list earlier (any thread).
    static void copyComponentFiles(const ComponentFileList &files, const QString &message);
    // Writes every listed file as an embedded media element, each followed
    // by "\n", then empties the list.
    static void writeEmbeddedMedia(QIODevice *out);
    // The same for files taken from the list earlier (any thread).
    static void writeEmbeddedMedia(QIODevice *out, const ComponentFileList &files);
    // <zdq:mmedia id="name" data="data:...;base64,\n ... "/>, the content in
    // Base64 lines of 76 characters each ended by "\n"; id defaults to the
    // bare name. False (with its message) when the file cannot be read.
    static bool writeMediaElement(QIODevice *out, const QString &path, const QString &id = QString());
    // The data-URI prefix of the file's extension.
    static QString dataUriPrefix(const QString &path);
};
