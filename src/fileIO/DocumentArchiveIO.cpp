/*
 * Saves presentations as plain documents or ZIP archives, reads them back and handles the media
 * files they refer to. Saving takes two steps: a prepare method turns the presentation into a
 * PreparedSave of bytes and file lists, and write then puts that on disk without needing the
 * presentation. During serialisation the writer registers media in a shared list, which
 * collectComponentFiles sets up, hands over and clears under one lock. That list, the settings,
 * the temporary folders and the legacy reader share one recursive mutex. Short messages go to
 * StatusMessageSink, details to the log.
 */
#include "fileIO/DocumentArchiveIO.h"

#include "fileIO/LegacyDocumentReader.h"

#include "export/SvgWriter.h"
#include "fileIO/ArchiveExtractor.h"
#include "fileIO/ComponentNaming.h"
#include "fileIO/SafeFileCopy.h"
#include "util/ErrorReporter.h"
#include "fileIO/StatusMessageSink.h"
#include "fileIO/ZipArchiveWriter.h"
#include "format/DocumentReadException.h"
#include "format/DocumentReader.h"
#include "format/XmlSerializer.h"
#include "format/ZdqDocumentWriter.h"
#include "page/SlideModel.h"
#include "util/CurrentDocumentFolder.h"
#include "util/PrivateTempDir.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <exception>
#include <mutex>

namespace {

const QString FAILED_TO_SAVE = QStringLiteral("Failed to save file.");
const QString FAILED_COMPONENTS = QStringLiteral("Failed to save one or more component files.");
const QString FILE_NOT_FOUND = QStringLiteral("File not found error: ");
const QString NOT_A_VALID_FILE = QStringLiteral("Not a valid file error: ");
const QString FAILED_TO_COMPRESS = QStringLiteral("Failed to compress file ");
const QString FAILED_TO_COPY = QStringLiteral("Failed to copy file ");
const QString FAILED_TO_ENCODE = QStringLiteral("Failed to encode file ");

// A manifest is six short lines; a larger one is not read further.
constexpr qint64 MANIFEST_READ_LIMIT = 1024 * 1024;
// Base64 lines of 76 characters take 57 bytes each.
constexpr qint64 BASE64_LINE_BYTES = 57;
// Makes each read 57 × 1024 = 58368 bytes. Reading whole lines at a time keeps padding and short
// lines out of the middle of the output.
constexpr qint64 BASE64_CHUNK_LINES = 1024;
constexpr int THUMBNAIL_WIDTH = 100;
constexpr int THUMBNAIL_HEIGHT = 75;

// Used both for the initial state and when registerLegacyReader is given an empty reader.
DocumentArchiveIO::LegacyReader builtInLegacyReader()
{
    return [](const QString &text) { return LegacyDocumentReader::readText(text); };
}

// Process-wide state behind the static methods, which take the mutex before they touch a field.
struct SharedState
{
    // Recursive: a prepare holds it while the writer, on the same thread,
    // registers the media.
    std::recursive_mutex mutex;
    // Its reserved names and copy folder are set only while collectComponentFiles runs and are
    // empty otherwise.
    ComponentNaming components;
    // What deleteTempFolders will remove; registerTempFolder lists a path once.
    QStringList tempFolders;
    int jpegQuality = DocumentArchiveIO::DEFAULT_JPEG_QUALITY;
    bool referenceMediaByUrl = false;
    // The program's own reader of the older dialect, unless replaced.
    DocumentArchiveIO::LegacyReader legacyReader = builtInLegacyReader();
};

SharedState &state()
{
    // Built on the first call; the language keeps two threads arriving together from building it
    // twice.
    static SharedState instance;
    return instance;
}

using Lock = std::lock_guard<std::recursive_mutex>;

QString bareName(const QString &path)
{
    return ComponentNaming::bareName(path);
}

QString parentFolder(const QString &file)
{
    // Absolute and normalised, so that copyInto can compare it as text with its target folder.
    return QDir::cleanPath(QFileInfo(file).absolutePath());
}

// Java's trim: strips the characters up to U+0020 at both ends.
QString trimBlanks(const QString &text)
{
    // " \t talk.zdq " gives "talk.zdq"; in a text of blanks only, begin reaches end and the result
    // is empty.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}

// Lets through a single file name only. The name comes from a manifest and is appended to the
// extraction folder, where "../a.zdq" or "sub/a.zdq" would point somewhere else.
bool isPlainBareName(const QString &name)
{
    return !name.isEmpty() && name != QStringLiteral(".") && name != QStringLiteral("..") && !name.contains(u'/')
           && !name.contains(u'\\') && !name.contains(QChar(u'\0'));
}

// The file must exist and be a regular file; else its message is shown.
bool checkReadableFile(const QString &path)
{
    const QFileInfo info(path);
    // Tested before isFile, which is false for a missing file too, so that a missing file and a
    // folder get different messages.
    if (!info.exists()) {
        StatusMessageSink::post(FILE_NOT_FOUND + bareName(path));
        return false;
    }
    if (!info.isFile()) {
        StatusMessageSink::post(NOT_A_VALID_FILE + bareName(path));
        return false;
    }
    return true;
}

// Serialises the presentation while the component list is set up for the
// save (files listed before stay, first); answers the bytes and takes the
// list.
QByteArray serialise(const PresentationModel &presentation, const QStringList &reserved, const QString &copyFolder,
                     ComponentFileList &components)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // components is assigned only after the writer has run. An exception from the writer passes
    // through to the prepare method, which turns it into the save's error text.
    components = DocumentArchiveIO::collectComponentFiles(
        [&] {
            ZdqDocumentWriter writer(&buffer);
            writer.setRegisterComponents(true);
            writer.writePresentation(presentation);
        },
        reserved, copyFolder);
    return buffer.data();
}

QByteArray thumbnailPng(const PresentationModel &presentation)
{
    // constFirst needs at least one page; prepareArchive returns early when there is none.
    const SlideModelPtr page = presentation.getPages().constFirst();
    const QSize size = page->getDimension();
    // The smaller ratio fits the page into both bounds and keeps its proportions. A page of 1599 ×
    // 599 gives min(100/1600, 75/600) = min(0.0625, 0.125) = 0.0625. Adding 1 also avoids a
    // division by zero for an empty size.
    const float scale = std::min(float(THUMBNAIL_WIDTH) / float(size.width() + 1),
                                 float(THUMBNAIL_HEIGHT) / float(size.height() + 1));
    const QImage image = SvgWriter::renderPagePixels(*page, scale, scale, true);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // prepareArchive catches this and stores the text as the save's error.
    if (!image.save(&buffer, "PNG"))
        throw std::runtime_error("The thumbnail could not be encoded.");
    return buffer.data();
}

bool writeDocumentFile(const PreparedSave &save)
{
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed save
    // leaves an earlier document as it was.
    QSaveFile file(save.file);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning().noquote() << "Saving" << save.file << "failed:" << file.errorString();
        return false;
    }
    // A short write counts as a failure, and commit is reached only when all bytes were taken.
    if (file.write(save.document) != save.document.size() || !file.commit()) {
        qWarning().noquote() << "Saving" << save.file << "failed:" << file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

// Every component into the archive, with the messages of those that failed.
void addComponents(ZipArchiveWriter &zip, const ComponentFileList &components)
{
    // One failing component does not stop the rest; a single summary message follows the
    // individual ones.
    bool saved = true;
    for (const ComponentFile &component : components) {
        if (!DocumentArchiveIO::addFileToArchive(zip, component.path, component.entryName))
            saved = false;
    }
    if (!saved)
        StatusMessageSink::post(FAILED_COMPONENTS);
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// Empty bytes stand for a failed read as well as for an empty file; writeArchiveFile treats both
// as a failure.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeArchiveFile(const PreparedSave &save)
{
    ZipArchiveWriter zip(save.file);
    // The chain stops at the first step that fails. A null descriptor means that the archive gets
    // no descriptor entry.
    if (!zip.open() || !zip.addEntry(save.mainEntryName, save.document)
        || !zip.addEntry(DocumentArchiveIO::MANIFEST_ENTRY, save.manifest)
        || (!save.descriptor.isNull() && !zip.addEntry(DocumentArchiveIO::DESCRIPTOR_ENTRY, save.descriptor))) {
        qWarning().noquote() << "Saving" << save.file << "failed:" << zip.errorString();
        return false;
    }
    // A medium that cannot be added is reported but does not fail the save, unlike the entries
    // above and the thumbnail below.
    addComponents(zip, save.components);
    // The thumbnail goes through a temporary folder of this save's own.
    const QString folder = DocumentArchiveIO::createTempFolder();
    const QString thumbnail = folder + QLatin1Char('/') + DocumentArchiveIO::THUMBNAIL_ENTRY;
    // A missing folder, a failed write and a failed read all end in empty bytes, so the one test
    // below covers them.
    const QByteArray png = folder.isEmpty() || !writeBytes(thumbnail, save.thumbnail) ? QByteArray()
                                                                                       : readBytes(thumbnail);
    if (png.isEmpty()) {
        qWarning().noquote() << "Saving" << save.file << "failed: the thumbnail could not be written";
        return false;
    }
    // commit comes last, after the other entries; every earlier return leaves the archive
    // uncommitted.
    if (!zip.addEntry(DocumentArchiveIO::THUMBNAIL_ENTRY, png) || !zip.commit()) {
        qWarning().noquote() << "Saving" << save.file << "failed:" << zip.errorString();
        return false;
    }
    return true;
}

// The target name for a copy into folder: name, or the next "_n" name,
// unless a file with the same bytes is there already (then *present).
QString copyTarget(const QString &path, const QString &folder, const QString &name, bool *present)
{
    *present = false;
    // The first round tries the name itself, the next ones "a_2.png", "a_3.png" and so on for
    // "a.png". Each number is applied to the original name, so suffixes do not pile up.
    for (int n = 1;; ++n) {
        const QString candidate = n == 1 ? name : ComponentNaming::numberedName(name, n);
        const QFileInfo target(folder + QLatin1Char('/') + candidate);
        // A dangling link does not exist to exists(), yet its name is occupied; the second test
        // catches it.
        if (!target.exists() && !target.isSymLink())
            return candidate;
        // A link is passed over even when the file behind it has the same bytes; only a real file
        // counts as present.
        if (target.isFile() && !target.isSymLink() && ComponentNaming::sameContent(path, target.filePath())) {
            *present = true;
            return candidate;
        }
    }
}

// Copies the file into folder under name (default its bare name), never
// replacing a file with other bytes; answers the name it is stored under.
QString copyInto(const QString &path, const QString &folderPath, const QString &name)
{
    // An empty result tells the caller that nothing was stored; the message has been posted by
    // then.
    if (!checkReadableFile(path))
        return {};
    if (folderPath.isEmpty()) {
        StatusMessageSink::post(FAILED_TO_COPY + bareName(path));
        return {};
    }
    const QString folder = QDir::cleanPath(QFileInfo(folderPath).absoluteFilePath());
    // The file is there already, so its own name is the answer, whatever name was asked for, and
    // it is not copied onto itself.
    if (parentFolder(path) == folder)
        return bareName(path);
    bool present = false;
    const QString target = copyTarget(path, folder, name.isEmpty() ? bareName(path) : name, &present);
    // The same bytes already lie under this name, so no copy is needed.
    if (present)
        return target;
    if (!SafeFileCopy::copy(path, folder + QLatin1Char('/') + target)) {
        StatusMessageSink::post(FAILED_TO_COPY + bareName(path));
        return {};
    }
    return target;
}

// Base64 of the whole device in lines of 76 characters, each ended by "\n".
bool writeBase64Lines(QFile &in, QIODevice &out)
{
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(BASE64_LINE_BYTES * BASE64_CHUNK_LINES);
        // Reading nothing is a success only at the end of the file; before that it is a read
        // error.
        if (chunk.isEmpty())
            return in.atEnd();
        QByteArray lines;
        for (qsizetype at = 0; at < chunk.size(); at += BASE64_LINE_BYTES) {
            // Each full piece of 57 bytes becomes 76 characters, and the last may be shorter: a
            // file of 100 bytes gives one line of 76 characters and one of 60, for the remaining
            // 43 bytes.
            lines += chunk.mid(at, BASE64_LINE_BYTES).toBase64();
            lines += '\n';
        }
        if (out.write(lines) != lines.size())
            return false;
    }
    return in.error() == QFileDevice::NoError;
}

} // namespace

// --- State -------------------------------------------------------------------

QString DocumentArchiveIO::getDocumentFolder()
{
    // The folder is kept by CurrentDocumentFolder, apart from the state above, so this class's
    // mutex is not involved.
    return CurrentDocumentFolder::get();
}

void DocumentArchiveIO::setDocumentFolder(const QString &folder)
{
    CurrentDocumentFolder::set(folder);
}

QString DocumentArchiveIO::getExtension(const QString &file)
{
    const QString name = bareName(file);
    const qsizetype dot = name.lastIndexOf(u'.');
    // "a.tar.GZ" gives "gz"; ".zdq", "talk" and "talk." give a null text, which dataUriPrefix
    // tests for.
    if (dot <= 0 || dot == name.size() - 1)
        return {};
    return name.mid(dot + 1).toLower();
}

int DocumentArchiveIO::getJpegQuality()
{
    SharedState &s = state();
    const Lock lock(s.mutex);
    return s.jpegQuality;
}

void DocumentArchiveIO::setJpegQuality(int quality)
{
    SharedState &s = state();
    const Lock lock(s.mutex);
    // Values outside the range are moved to its nearest end: 0 becomes 1, and 250 becomes 100.
    s.jpegQuality = std::clamp(quality, 1, 100);
}

bool DocumentArchiveIO::isReferenceMediaByUrl()
{
    SharedState &s = state();
    const Lock lock(s.mutex);
    return s.referenceMediaByUrl;
}

void DocumentArchiveIO::setReferenceMediaByUrl(bool byUrl)
{
    SharedState &s = state();
    const Lock lock(s.mutex);
    s.referenceMediaByUrl = byUrl;
}

QString DocumentArchiveIO::addComponentFile(const QString &path)
{
    SharedState &s = state();
    const Lock lock(s.mutex);
    // The name depends on the reserved names and copy folder in force at this moment. Inside
    // collectComponentFiles they are those of the current save; outside it there are none.
    return s.components.add(path);
}

ComponentFileList DocumentArchiveIO::getComponentFiles()
{
    SharedState &s = state();
    const Lock lock(s.mutex);
    // Returned by value, so the caller can walk the list after the lock is released.
    return s.components.files();
}

void DocumentArchiveIO::clearComponentFiles()
{
    SharedState &s = state();
    const Lock lock(s.mutex);
    s.components.clear();
}

ComponentFileList DocumentArchiveIO::takeComponentFiles()
{
    SharedState &s = state();
    const Lock lock(s.mutex);
    // Copying and clearing under one lock means that a file another thread adds lands in this list
    // or in the next one. With getComponentFiles followed by clearComponentFiles, it could fall
    // between the two and be lost.
    ComponentFileList files = s.components.files();
    s.components.clear();
    return files;
}

ComponentFileList DocumentArchiveIO::collectComponentFiles(const std::function<void()> &write,
                                                           const QStringList &reservedNames,
                                                           const QString &copyFolder)
{
    SharedState &s = state();
    // Held for the whole run of write, so another thread's save waits and two lists cannot mix.
    // The callback can still call addComponentFile on this thread, because the mutex is recursive.
    const Lock lock(s.mutex);
    // Runs on both ways out, so the reserved names and copy folder of one save do not affect later
    // registrations.
    const auto reset = [&s] {
        s.components.clear();
        s.components.setReservedNames({});
        s.components.setCopyFolder({});
    };
    // Files registered before this call stay listed, with the names they have; these settings
    // apply to those added from here on.
    s.components.setReservedNames(reservedNames);
    s.components.setCopyFolder(copyFolder);
    try {
        write();
    } catch (...) {
        // The list is reset before the exception leaves, so a failed save does not pass its media
        // on to the next one.
        reset();
        throw;
    }
    ComponentFileList files = s.components.files();
    reset();
    return files;
}

void DocumentArchiveIO::registerTempFolder(const QString &path)
{
    if (path.isEmpty())
        return;
    SharedState &s = state();
    const Lock lock(s.mutex);
    if (!s.tempFolders.contains(path))
        s.tempFolders.append(path);
}

QStringList DocumentArchiveIO::getTempFolders()
{
    SharedState &s = state();
    const Lock lock(s.mutex);
    return s.tempFolders;
}

// An empty path is not registered but is returned as it is; extractArchive and writeArchiveFile
// both test for it.
QString DocumentArchiveIO::createTempFolder()
{
    const QString folder = PrivateTempDir::createFolder(TEMP_FOLDER_PREFIX, QStringLiteral("1"));
    registerTempFolder(folder);
    return folder;
}

void DocumentArchiveIO::deleteTempFolders()
{
    QStringList paths;
    {
        SharedState &s = state();
        const Lock lock(s.mutex);
        // The list is emptied under the lock and worked through without it, so slow deletions do
        // not hold up other threads.
        paths.swap(s.tempFolders);
    }
    for (const QString &path : std::as_const(paths)) {
        // registerTempFolder accepts whatever path it is given, so deletion is limited here to the
        // program's own temporary folder. A path outside is logged and skipped, and it has left
        // the list all the same.
        if (!PrivateTempDir::contains(path)) {
            qWarning().noquote() << "Not deleting" << path << "outside the program's temporary folder";
            continue;
        }
        const QFileInfo info(path);
        bool removed = true;
        // isDir follows links, and a recursive removal through a link would empty the folder it
        // points to. A link is therefore removed as a single file by the branch below.
        if (info.isDir() && !info.isSymLink())
            removed = QDir(path).removeRecursively();
        else if (info.exists() || info.isSymLink())
            removed = QFile::remove(path);
        if (!removed)
            qWarning().noquote() << "Could not delete" << path;
    }
    // Comes after the loop, since the registered paths lie inside this folder.
    PrivateTempDir::remove();
}

// --- Saving --------------------------------------------------------------------

QString DocumentArchiveIO::mainEntryName(const QString &archiveFile)
{
    const QString name = bareName(archiveFile);
    const qsizetype dot = name.lastIndexOf(u'.');
    // "talk.zip" becomes "talk.zdq", while "talk", ".talk" and "talk." stay as they are.
    if (dot <= 0 || dot == name.size() - 1)
        return name;
    return name.left(dot) + QStringLiteral(".zdq");
}

QByteArray DocumentArchiveIO::writeArchiveDescriptor(const PresentationModel &presentation,
                                                      const QString &mainEntryName)
{
    const QSize master = presentation.getDefaultDimension();
    // Without pages, the default dimension is written for the first page too.
    const QSize first = presentation.getPages().isEmpty() ? master
                                                          : presentation.getPages().constFirst()->getDimension();
    const auto dimension = [](const QSize &size) {
        return XmlSerializer::integerText(size.width()) + QLatin1Char(' ') + XmlSerializer::integerText(size.height());
    };
    // readMainFileName finds the document through the main-file line and strips the blanks around
    // the name, so the two methods have to change together.
    const QStringList lines = {
        QStringLiteral("<?xml version=\"1.0\"?>"),
        QStringLiteral("<doc-archive>"),
        QStringLiteral("<main-file> ") + mainEntryName + QStringLiteral(" </main-file>"),
        QStringLiteral("<master-dimension> ") + dimension(master) + QStringLiteral(" </master-dimension>"),
        QStringLiteral("<firstPage-dimension> ") + dimension(first) + QStringLiteral(" </firstPage-dimension>"),
        QStringLiteral("</doc-archive>"),
    };
    return lines.join(u'\n').toUtf8();
}

PreparedSave DocumentArchiveIO::prepareDocument(const PresentationModel &presentation, const QString &file,
                                                const QString &successMessage)
{
    // Failures are stored in save.error instead of being thrown; write logs that text and posts
    // the general failure message.
    PreparedSave save;
    save.kind = PreparedSave::Kind::Document;
    save.file = file;
    save.successMessage = successMessage;
    if (presentation.getPages().isEmpty()) {
        save.error = QStringLiteral("The presentation has no pages.");
        return save;
    }
    QString folder = getDocumentFolder();
    // An unset or vanished document folder is replaced by the program's private temporary folder,
    // so the media still have somewhere to go.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = PrivateTempDir::path();
    // Kept with the save because the component names are chosen against this folder's contents,
    // and the current document folder may change before write runs.
    save.copyFolder = folder;
    try {
        // The document itself is no name a copied medium may take.
        save.document = serialise(presentation, {bareName(file)}, folder, save.components);
    } catch (const std::exception &error) {
        save.error = QString::fromUtf8(error.what());
    }
    return save;
}

PreparedSave DocumentArchiveIO::prepareArchive(const PresentationModel &presentation, const QString &descriptor,
                                               const QString &file, const QString &successMessage)
{
    PreparedSave save;
    save.kind = PreparedSave::Kind::Archive;
    save.file = file;
    save.successMessage = successMessage;
    if (presentation.getPages().isEmpty()) {
        save.error = QStringLiteral("The presentation has no pages.");
        return save;
    }
    // Unlike prepareDocument, this moves the program's current document folder to the archive's
    // own, and it stays there even if a later step fails.
    setDocumentFolder(parentFolder(file));
    save.mainEntryName = mainEntryName(file);
    try {
        // These four names belong to the archive's own entries, so a medium with one of them gets
        // a number. The copy folder is empty because the media go into the archive and not beside
        // it.
        save.document = serialise(presentation, {save.mainEntryName, MANIFEST_ENTRY, DESCRIPTOR_ENTRY, THUMBNAIL_ENTRY},
                                  QString(), save.components);
        save.manifest = writeArchiveDescriptor(presentation, save.mainEntryName);
        if (!descriptor.isNull())
            save.descriptor = descriptor.toUtf8();
        // Painting updates the elements' caches: the thumbnail is made here,
        // on the thread that paints the pages.
        save.thumbnail = thumbnailPng(presentation);
    } catch (const std::exception &error) {
        save.error = QString::fromUtf8(error.what());
    }
    return save;
}

// Works from the PreparedSave alone, so changes made to the presentation after the prepare step do
// not reach the file. Each way out posts either the success message or the general failure
// message; the cause goes to the log.
bool DocumentArchiveIO::write(const PreparedSave &save)
{
    if (!save.isValid()) {
        qWarning().noquote() << "Saving" << save.file << "failed:" << save.error;
        StatusMessageSink::post(FAILED_TO_SAVE);
        return false;
    }
    if (save.kind == PreparedSave::Kind::Archive) {
        if (!writeArchiveFile(save)) {
            StatusMessageSink::post(FAILED_TO_SAVE);
            return false;
        }
        StatusMessageSink::post(save.successMessage);
        return true;
    }
    // The document goes first: when it cannot be written, no media are copied.
    if (!writeDocumentFile(save)) {
        StatusMessageSink::post(FAILED_TO_SAVE);
        return false;
    }
    // Into the folder the names were chosen for.
    for (const ComponentFile &component : save.components)
        copyInto(component.path, save.copyFolder, component.entryName);
    // Posted even if a medium could not be copied; copyInto has posted its own message for that
    // file.
    StatusMessageSink::post(save.successMessage);
    return true;
}

bool DocumentArchiveIO::saveDocument(const PresentationModel &presentation, const QString &file,
                                     const QString &successMessage)
{
    return write(prepareDocument(presentation, file, successMessage));
}

bool DocumentArchiveIO::saveArchive(const PresentationModel &presentation, const QString &descriptor,
                                    const QString &file, const QString &successMessage)
{
    return write(prepareArchive(presentation, descriptor, file, successMessage));
}

void DocumentArchiveIO::saveComponentFiles(ZipArchiveWriter &zip, const QString &message)
{
    ComponentFileList files;
    {
        SharedState &s = state();
        const Lock lock(s.mutex);
        files = s.components.files();
        // Cleared before the files are written, so that the lock is not held while they are read
        // and added, and a later call does not add them again.
        s.components.clear();
    }
    saveComponentFiles(zip, files, message);
}

void DocumentArchiveIO::saveComponentFiles(ZipArchiveWriter &zip, const ComponentFileList &files,
                                           const QString &message)
{
    addComponents(zip, files);
    // A null message posts nothing, whereas an empty one that is not null is still posted.
    if (!message.isNull())
        StatusMessageSink::post(message);
}

bool DocumentArchiveIO::addFileToArchive(ZipArchiveWriter &zip, const QString &path, const QString &entryName)
{
    if (path.isEmpty() || !checkReadableFile(path))
        return false;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        StatusMessageSink::post(FAILED_TO_COMPRESS + bareName(path));
        return false;
    }
    // Read now: the archive reads its sources only when it is written, and
    // one that cannot be read then fails the whole archive.
    const QByteArray bytes = in.readAll();
    // readAll returns what it got even when reading broke off, so the error state is tested before
    // the bytes become an entry.
    if (in.error() != QFileDevice::NoError || !zip.addEntry(entryName.isEmpty() ? bareName(path) : entryName, bytes)) {
        StatusMessageSink::post(FAILED_TO_COMPRESS + bareName(path));
        return false;
    }
    return true;
}

// --- Reading ---------------------------------------------------------------------

ArchiveExtraction DocumentArchiveIO::extractArchive(const QString &archiveFile)
{
    ArchiveExtraction result;
    const QString folder = createTempFolder();
    if (folder.isEmpty()) {
        result.status = ArchiveExtraction::Status::Refused;
        result.message = QStringLiteral("Archive refused: no temporary folder could be made.");
        return result;
    }
    result = ArchiveExtractor(MAX_ARCHIVE_ENTRIES, MAX_INFLATED_BYTES).extract(archiveFile, folder);
    // The folder stays registered after a refusal too, so deleteTempFolders removes it later.
    if (!result.isExtracted())
        return result;

    const QDir dir(folder);
    const QString name = readMainFileName(dir.filePath(MANIFEST_ENTRY));
    // A usable name in the manifest settles the main file; the search below serves archives
    // without one.
    if (!name.isNull()) {
        result.mainFile = dir.filePath(name);
        return result;
    }
    // The last document among the extracted entries, in archive order.
    for (qsizetype i = result.extracted.size() - 1; i >= 0; --i) {
        const QString &entry = result.extracted.at(i);
        const QString extension = getExtension(entry);
        // With "a.svg", "b.zdq" and "c.png" in that order, "c.png" is passed over and "b.zdq" is
        // chosen. The manifest's own entry never counts as the document, and without a match
        // mainFile stays null.
        if (entry != MANIFEST_ENTRY
            && (extension == QStringLiteral("zdq") || extension == QStringLiteral("jqv")
                || extension == QStringLiteral("svg"))) {
            result.mainFile = dir.filePath(entry);
            break;
        }
    }
    return result;
}

QString DocumentArchiveIO::readMainFileName(const QString &manifestFile)
{
    if (manifestFile.isEmpty())
        return {};
    QFile file(manifestFile);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return {};
    // Bounds the memory a huge entry could take; a main-file element that ends beyond the limit is
    // not found.
    QString text = QString::fromUtf8(file.read(MANIFEST_READ_LIMIT));
    // The dot in the pattern below does not match a line feed, so line ends become blanks and an
    // element spread over several lines is still found.
    text.replace(u'\n', u' ');
    text.replace(u'\r', u' ');
    // The match is greedy and runs to the last closing tag. With two such elements the captured
    // text includes a tag with a slash, and isPlainBareName rejects it.
    static const QRegularExpression mainFile(QStringLiteral("(<main-file>(.*)</main-file>)"));
    const QRegularExpressionMatch match = mainFile.match(text);
    if (!match.hasMatch())
        return {};
    // The captured " talk.zdq " becomes "talk.zdq"; the capture still has the blanks that
    // writeArchiveDescriptor puts around the name.
    const QString name = trimBlanks(match.captured(2));
    return isPlainBareName(name) ? name : QString();
}

PresentationModelPtr DocumentArchiveIO::readDocument(const QString &file, const QString &archiveFile,
                                                     bool useArchiveFile, WarningCollector *reporter)
{
    // Set before the read, so it has changed even when reading then fails.
    setDocumentFolder(parentFolder(file));
    QString reason;
    PresentationModelPtr presentation = DocumentReader::readPresentation(file, &reason, reporter);
    if (!presentation) {
        // The reader may fail without giving a reason; the exception then carries this general
        // text.
        if (reason.isEmpty())
            reason = QStringLiteral("The document %1 could not be read.").arg(bareName(file));
        throw DocumentReadException(reason);
    }
    // For a document unpacked from an archive, the presentation is given the archive's path
    // instead of that of the unpacked copy.
    presentation->setFile(useArchiveFile && !archiveFile.isEmpty() ? archiveFile : file);
    return presentation;
}

void DocumentArchiveIO::registerLegacyReader(LegacyReader reader)
{
    SharedState &s = state();
    const Lock lock(s.mutex);
    // An empty reader restores the built-in one, so the stored function can be called without a
    // test.
    s.legacyReader = reader ? std::move(reader) : builtInLegacyReader();
}

PresentationModelPtr DocumentArchiveIO::readLegacyDocument(const QString &file, const QString &archiveFile,
                                                           bool useArchiveFile, QString *reason)
{
    // Where readDocument throws, this method returns null. The text is logged and then goes to
    // *reason or, when the caller passed no pointer, to ErrorReporter.
    const auto fail = [&](const QString &why) -> PresentationModelPtr {
        qWarning().noquote() << "Reading" << file << "failed:" << why;
        if (reason)
            *reason = why;
        else
            ErrorReporter::warn(why);
        return nullptr;
    };
    setDocumentFolder(parentFolder(file));
    LegacyReader reader;
    {
        SharedState &s = state();
        const Lock lock(s.mutex);
        // Copied out so that the lock is free while the document is parsed; a reader registered
        // meanwhile takes effect with the next call.
        reader = s.legacyReader;
    }
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("The document ") + QFileInfo(file).fileName()
                    + QStringLiteral(" cannot be opened: ") + in.errorString());
    // Tested before readAll, which loads the whole file into memory.
    if (in.size() > MAX_LEGACY_FILE_BYTES)
        return fail(QStringLiteral("The document ") + QFileInfo(file).fileName()
                    + QStringLiteral(" is larger than 256 MiB and is not read."));
    PresentationModelPtr presentation;
    try {
        // Invalid UTF-8 does not fail here: fromUtf8 puts replacement characters in its place, and
        // the reader decides what to make of them.
        presentation = reader(QString::fromUtf8(in.readAll()));
    } catch (const std::exception &error) {
        return fail(QString::fromUtf8(error.what()));
    }
    // Covers a reader that returns null without throwing.
    if (!presentation)
        return fail(QStringLiteral("The document %1 could not be read.").arg(QFileInfo(file).fileName()));
    presentation->setFile(useArchiveFile && !archiveFile.isEmpty() ? archiveFile : file);
    return presentation;
}

// --- Media -------------------------------------------------------------------------

QString DocumentArchiveIO::copyIntoDocumentFolder(const QString &path, const QString &name)
{
    if (path.isEmpty())
        return {};
    // Chooses the folder as prepareDocument does, but at the time of the call; a prepared save
    // uses the folder stored in it instead.
    QString folder = getDocumentFolder();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = PrivateTempDir::path();
    return copyInto(path, folder, name);
}

void DocumentArchiveIO::copyComponentFiles(const QString &message)
{
    // Taking the list empties it, so a second call copies only what was registered in between.
    copyComponentFiles(takeComponentFiles(), message);
}

void DocumentArchiveIO::copyComponentFiles(const ComponentFileList &files, const QString &message)
{
    for (const ComponentFile &file : files)
        copyIntoDocumentFolder(file.path, file.entryName);
    StatusMessageSink::post(message);
}

void DocumentArchiveIO::writeEmbeddedMedia(QIODevice *out)
{
    writeEmbeddedMedia(out, takeComponentFiles());
}

void DocumentArchiveIO::writeEmbeddedMedia(QIODevice *out, const ComponentFileList &files)
{
    if (!out)
        return;
    for (const ComponentFile &file : files) {
        writeMediaElement(out, file.path, file.entryName);
        out->write("\n");
    }
}

QString DocumentArchiveIO::dataUriPrefix(const QString &path)
{
    const QString extension = getExtension(path);
    // "song.mp3" gives the type audio/mp3 and "photo.JPG" gives image/jpeg; an extension not named
    // here is taken as an image type, so "a.png" gives image/png. Without an extension the general
    // binary type is used.
    if (extension.isNull())
        return QStringLiteral("data:application/octet-stream;base64,");
    if (extension == QStringLiteral("jpeg") || extension == QStringLiteral("jpg"))
        return QStringLiteral("data:image/jpeg;base64,");
    if (extension == QStringLiteral("mp3") || extension == QStringLiteral("wav"))
        return QStringLiteral("data:audio/") + extension + QStringLiteral(";base64,");
    return QStringLiteral("data:image/") + extension + QStringLiteral(";base64,");
}

bool DocumentArchiveIO::writeMediaElement(QIODevice *out, const QString &path, const QString &id)
{
    if (!out || path.isEmpty() || !checkReadableFile(path))
        return false;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        StatusMessageSink::post(FAILED_TO_ENCODE + bareName(path));
        return false;
    }
    const QString name = id.isEmpty() ? bareName(path) : id;
    // The head leaves the data attribute open; the Base64 lines follow and the closing text ends
    // both the attribute and the element. The id can come from a file name, so it is escaped for
    // use in an attribute.
    const QByteArray head = (QStringLiteral("<zdq:mmedia id=\"") + name.toHtmlEscaped() + QStringLiteral("\" data=\"")
                             + dataUriPrefix(path).toHtmlEscaped() + QLatin1Char('\n'))
                                .toUtf8();
    // The parts are written in order up to the first failure, and a short write counts as one; 3
    // is the length of the closing text. What was written before a failure remains in out.
    if (out->write(head) != head.size() || !writeBase64Lines(in, *out) || out->write("\"/>") != 3) {
        StatusMessageSink::post(FAILED_TO_ENCODE + bareName(path));
        return false;
    }
    return true;
}
