/*
 * Saves a presentation as a library archive and reads its elements and descriptor back. Saving has
 * two steps: prepareLibraryFile strips and serialises, then writeLibraryFile puts the resulting
 * PreparedSave on disk without needing the presentation again. Elements are read through
 * documentFileOf, which turns a library file into a document path and remembers it. Descriptors
 * pass from extractDescriptor to readDescriptor by way of a temporary file, and getDescriptor
 * stores the result. Both kinds of reading share one Caches object whose mutex is not recursive,
 * so code holding the lock must not call a function that takes it.
 */
#include "fileIO/ObjectLibraryFile.h"

#include "fileIO/ArchiveExtractor.h"
#include "fileIO/DocumentArchiveIO.h"
#include "fileIO/SafeFileCopy.h"
#include "fileIO/StatusMessageSink.h"
#include "fileIO/ZipArchiveWriter.h"
#include "page/SlideModel.h"
#include "util/BlankTrim.h"
#include "util/ErrorReporter.h"
#include "util/PrivateTempDir.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <zip.h>

#include <exception>
#include <memory>
#include <mutex>

namespace {

// Only a first reservation for the element list, which grows past it as pages are appended.
constexpr int INITIAL_ELEMENT_CAPACITY = 10;

// The state shared by all reads. A key is in descriptorOrder exactly when it is in descriptors, so
// the two are changed together under one lock.
struct Caches
{
    std::mutex mutex;
    // Library file -> the document read from it (the library file itself
    // when it is no archive).
    QHash<QString, QString> documents;
    // Holds descriptors read from a real entry. The defaults given for an archive without one are
    // not stored, so such a file is opened again on the next request.
    QHash<QString, LibraryDescriptorPtr> descriptors;
    // The keys of descriptors in the order they were read.
    QStringList descriptorOrder;
    // Counts attempts, so plain documents and refused archives add to it as well; a cache hit does
    // not.
    int extractions = 0;
};

Caches &caches()
{
    // A local static is initialised once, on the first call, even when several threads arrive
    // together.
    static Caches instance;
    return instance;
}

using Lock = std::lock_guard<std::mutex>;

// Gives the relative and the absolute spelling of a path the same key. Symbolic links are not
// resolved, so a link and its target have separate entries.
QString cacheKey(const QString &file)
{
    return QFileInfo(file).absoluteFilePath();
}

// Keeps the end of the path, where the file name is: of 50 characters the first 18 are dropped,
// while a path of 32 or fewer is shown whole.
QString shortenedPath(const QString &file)
{
    return QFileInfo(file).absoluteFilePath().right(ObjectLibraryFile::SHOWN_PATH_LENGTH);
}

// The document file of the library: unpacked once, then from the cache.
// Null when there is none to read.
QString documentFileOf(const QString &file)
{
    Caches &c = caches();
    // Held through the extraction as well, so two threads asking for the same file cannot both
    // unpack it: the second waits and then finds the entry. Other users of the caches wait
    // meanwhile.
    const Lock lock(c.mutex);
    const QString key = cacheKey(file);
    const auto found = c.documents.constFind(key);
    if (found != c.documents.constEnd())
        return *found;
    ++c.extractions;
    const ArchiveExtraction extraction = DocumentArchiveIO::extractArchive(file);
    for (const QString &warning : extraction.warnings)
        ErrorReporter::warn(warning);
    QString document;
    switch (extraction.status) {
    // A plain document serves as its own document file. Its path is cached too, which spares later
    // calls the archive test.
    case ArchiveExtraction::Status::NotAnArchive:
        document = file;
        break;
    // Returning here, as in the case of a lacking main file, skips the insert: the next call tries
    // the extraction again and warns again.
    case ArchiveExtraction::Status::Refused:
        ErrorReporter::warn(extraction.message);
        return {};
    case ArchiveExtraction::Status::Extracted:
        if (extraction.mainFile.isNull() || !QFileInfo(extraction.mainFile).isFile()) {
            ErrorReporter::warn(QStringLiteral("No document in the library file ") + QFileInfo(file).fileName());
            return {};
        }
        document = extraction.mainFile;
        break;
    }
    c.documents.insert(key, document);
    return document;
}

// Frees the handle without writing anything back, which suits an archive opened for reading only.
struct ZipDiscarder
{
    void operator()(zip_t *archive) const { zip_discard(archive); }
};

// Replaces one reference starting at text[at] == '&'; answers the index
// after what was consumed.
qsizetype appendReference(const QString &text, qsizetype at, QString &out)
{
    const qsizetype end = text.indexOf(u';', at + 1);
    // The longest plain reference, "&#x10FFFF;", has its semicolon 9 places after the ampersand.
    // The limit of 12 leaves room for a few leading zeros and keeps a lone ampersand from being
    // paired with a semicolon far along the text.
    if (end < 0 || end - at > 12) {
        out += text.at(at);
        return at + 1;
    }
    const QStringView name = QStringView(text).mid(at + 1, end - at - 1);
    static const QHash<QString, QChar> entities{{QStringLiteral("lt"), u'<'},   {QStringLiteral("gt"), u'>'},
                                                {QStringLiteral("amp"), u'&'},  {QStringLiteral("quot"), u'"'},
                                                {QStringLiteral("apos"), u'\''}};
    const auto entity = entities.constFind(name.toString());
    if (entity != entities.constEnd()) {
        out += *entity;
        return end + 1;
    }
    // For "&#65;" at index 0 the semicolon is at 4 and the name is "#65": the digits after the
    // sign give 65, "A" is appended and 5 is returned. "&#x41;" gives the same letter by way of
    // base 16.
    if (name.startsWith(u'#') && name.size() > 1) {
        const bool hex = name.at(1) == u'x' || name.at(1) == u'X';
        bool ok = false;
        const uint code = name.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
        // Zero, the UTF-16 surrogate range and values beyond the last Unicode code point are left
        // as written, as are digits that do not parse.
        const bool allowed = ok && code != 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
        if (allowed) {
            const char32_t value = code;
            // Appended as a string because a code above 0xFFFF takes two QChars.
            out += QString::fromUcs4(&value, 1);
            return end + 1;
        }
    }
    // Copies the ampersand alone and resumes right after it, so a reference inside the rejected
    // stretch is still found: "&a&lt;" becomes "&a<".
    out += text.at(at);
    return at + 1;
}

} // namespace

// --- Saving ----------------------------------------------------------------------

PresentationModelPtr ObjectLibraryFile::stripPresentation(const PresentationModel &presentation)
{
    const PresentationModelPtr copy = presentation.clone();
    SlideModelList pages;
    pages.reserve(presentation.getPages().size());
    for (const SlideModelPtr &page : presentation.getPages()) {
        const SlideModelPtr stripped = page->clone();
        stripped->setBackground(nullptr);
        stripped->setBorderPaint(nullptr);
        stripped->setTransition(nullptr);
        pages.append(stripped);
    }
    copy->setPages(pages);
    // The presentation-wide defaults are held apart from the page settings and have to be cleared
    // separately.
    copy->setDefaultBackground(nullptr);
    copy->setDefaultBorderPaint(nullptr);
    copy->setDefaultTransition(nullptr);
    return copy;
}

// The document folder is set before prepareArchive runs and stays set afterwards. The success text
// is built here but only travels in the result; writeLibraryFile posts it once the file is
// written.
PreparedSave ObjectLibraryFile::prepareLibraryFile(const PresentationModel &presentation,
                                                   const QString &descriptorXml, const QString &file)
{
    const PresentationModelPtr stripped = stripPresentation(presentation);
    DocumentArchiveIO::setDocumentFolder(QFileInfo(file).absolutePath());
    StatusMessageSink::post(SAVING_MESSAGE + shortenedPath(file));
    PreparedSave save = DocumentArchiveIO::prepareArchive(*stripped, descriptorXml, file,
                                                          SAVED_MESSAGE + shortenedPath(file));
    // A library file carries no thumbnail.
    save.thumbnail.clear();
    return save;
}

bool ObjectLibraryFile::writeLibraryFile(const PreparedSave &save, const QString &copyTarget)
{
    if (!save.isValid()) {
        qWarning().noquote() << "Saving the library file" << save.file << "failed:" << save.error;
        return false;
    }
    ZipArchiveWriter zip(save.file);
    // The chain stops at the first entry that fails, before commit is reached. A null descriptor
    // adds no entry, whereas an empty one that is not null does.
    if (!zip.open() || !zip.addEntry(save.mainEntryName, save.document)
        || !zip.addEntry(DocumentArchiveIO::MANIFEST_ENTRY, save.manifest)
        || (!save.descriptor.isNull() && !zip.addEntry(DocumentArchiveIO::DESCRIPTOR_ENTRY, save.descriptor))) {
        qWarning().noquote() << "Saving the library file" << save.file << "failed:" << zip.errorString();
        return false;
    }
    DocumentArchiveIO::saveComponentFiles(zip, save.components, QString());
    if (!zip.commit()) {
        qWarning().noquote() << "Saving the library file" << save.file << "failed:" << zip.errorString();
        return false;
    }
    // Posted after the commit but before the copy. When only the copy fails, the answer is false
    // although the library file itself has been written.
    StatusMessageSink::post(save.successMessage);
    if (!copyTarget.isEmpty() && !SafeFileCopy::copy(save.file, copyTarget)) {
        qWarning().noquote() << "Copying the library file" << save.file << "to" << copyTarget << "failed";
        return false;
    }
    return true;
}

// An invalid prepared save is not tested here: writeLibraryFile logs it and answers false.
bool ObjectLibraryFile::saveLibraryFile(const QString &copyTarget, const QString &file, const QString &descriptorXml,
                                        const PresentationModel &presentation)
{
    return writeLibraryFile(prepareLibraryFile(presentation, descriptorXml, file), copyTarget);
}

// --- Reading -------------------------------------------------------------------------

std::optional<XComponentList> ObjectLibraryFile::loadLibraryObjects(const QString &file)
{
    const QFileInfo info(file);
    // No value means the file could not be read; a readable library without elements gives an
    // empty list instead.
    if (file.isEmpty() || !info.exists() || info.isDir())
        return std::nullopt;
    const QString document = documentFileOf(file);
    if (document.isNull())
        return std::nullopt;
    PresentationModelPtr presentation;
    // The extension tested is that of the unpacked document, not of the library file. The legacy
    // reader reports failure through reason, the other by throwing; both end with a null
    // presentation and a warning where there is a text for it.
    if (DocumentArchiveIO::getExtension(document) == QStringLiteral("jqv")) {
        QString reason;
        presentation = DocumentArchiveIO::readLegacyDocument(document, file, true, &reason);
        if (!presentation && !reason.isEmpty())
            ErrorReporter::warn(reason);
    } else {
        try {
            presentation = DocumentArchiveIO::readDocument(document, file, true);
        } catch (const std::exception &error) {
            ErrorReporter::warn(QString::fromUtf8(error.what()));
        }
    }
    if (!presentation)
        return std::nullopt;
    XComponentList elements;
    elements.reserve(INITIAL_ELEMENT_CAPACITY);
    for (const SlideModelPtr &page : presentation->getPages())
        elements.append(page->getElements());
    presentation->setPages({});
    return elements;
}

LibraryDescriptorPtr ObjectLibraryFile::lookupDescriptor(const QString &file)
{
    Caches &c = caches();
    const Lock lock(c.mutex);
    return c.descriptors.value(cacheKey(file));
}

// The file is read without the lock, so a slow archive does not hold up other threads. Two threads
// may therefore read the same descriptor, which is why the cache is looked up again before the
// insert.
LibraryDescriptorPtr ObjectLibraryFile::getDescriptor(const QString &file)
{
    if (LibraryDescriptorPtr cached = lookupDescriptor(file))
        return cached;
    const std::optional<QString> extracted = extractDescriptor(file);
    if (!extracted)
        return nullptr;
    auto descriptor = std::make_shared<LibraryDescriptor>(file);
    // An empty path means the archive has no descriptor entry; it must be told apart from no
    // value, which means the file could not be read.
    if (extracted->isEmpty())
        return descriptor;
    readDescriptor(*descriptor, *extracted);
    // The temporary file was made for this one read and is deleted once its values are taken.
    QFile::remove(*extracted);
    Caches &c = caches();
    const Lock lock(c.mutex);
    // A descriptor read meanwhile on another thread wins: one per file.
    const QString key = cacheKey(file);
    if (LibraryDescriptorPtr other = c.descriptors.value(key))
        return other;
    c.descriptors.insert(key, descriptor);
    c.descriptorOrder.append(key);
    return descriptor;
}

std::optional<QString> ObjectLibraryFile::extractDescriptor(const QString &file)
{
    if (!QFileInfo(file).isFile())
        return std::nullopt;
    int error = 0;
    // The owner discards the archive on every return below.
    std::unique_ptr<zip_t, ZipDiscarder> archive(zip_open(QFile::encodeName(file).constData(), ZIP_RDONLY, &error));
    if (!archive)
        return std::nullopt;
    const QByteArray entryName = DocumentArchiveIO::DESCRIPTOR_ENTRY.toUtf8();
    const zip_int64_t index = zip_name_locate(archive.get(), entryName.constData(), ZIP_FL_ENC_RAW);
    if (index < 0)
        return QString();
    QString reason;
    if (ArchiveExtractor::isSpecialEntry(archive.get(), zip_uint64_t(index), &reason)) {
        ErrorReporter::warn(QStringLiteral("The descriptor of %1 is left out: %2").arg(QFileInfo(file).fileName(), reason));
        return std::nullopt;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    // A first check before anything is inflated. The size field means something only when its
    // valid bit is set; a size equal to the limit passes.
    if (zip_stat_index(archive.get(), zip_uint64_t(index), 0, &stat) != 0
        || ((stat.valid & ZIP_STAT_SIZE) && stat.size > zip_uint64_t(MAX_DESCRIPTOR_BYTES))) {
        ErrorReporter::warn(QStringLiteral("The descriptor of %1 is too large.").arg(QFileInfo(file).fileName()));
        return std::nullopt;
    }
    // The declared size is not trusted: inflating stops soon after the bound.
    const std::optional<QByteArray> read =
        ArchiveExtractor::readEntry(archive.get(), zip_uint64_t(index), MAX_DESCRIPTOR_BYTES);
    if (!read)
        return std::nullopt;
    const QByteArray bytes = *read;
    if (bytes.size() > MAX_DESCRIPTOR_BYTES) {
        ErrorReporter::warn(QStringLiteral("The descriptor of %1 is too large.").arg(QFileInfo(file).fileName()));
        return std::nullopt;
    }
    const std::unique_ptr<QTemporaryFile> out = PrivateTempDir::createFile(DocumentArchiveIO::TEMP_FOLDER_PREFIX,
                                                                           QStringLiteral(".xml"));
    if (!out)
        return std::nullopt;
    // A short write counts as failure. The flush is needed because the text is read back through a
    // second file object, which would not see bytes still buffered here.
    if (out->write(bytes) != bytes.size() || !out->flush()) {
        out->remove();
        return std::nullopt;
    }
    return out->fileName();
}

void ObjectLibraryFile::readDescriptor(LibraryDescriptor &descriptor, const QString &descriptorFile)
{
    if (descriptorFile.isEmpty())
        return;
    QFile file(descriptorFile);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    QString text = QString::fromUtf8(file.read(MAX_DESCRIPTOR_BYTES));
    // In these patterns a dot does not match a line break, so breaks become blanks first;
    // otherwise a description over two lines would not be found.
    text.replace(u'\n', u' ');
    text.replace(u'\r', u' ');
    const QString description = findGroup(text, QStringLiteral("(<description>(.*)</description>)"));
    // Trimmed again after unescaping, since blanks written as references appear only then. An
    // absent description is handed on as null, the state findDescriptors skips.
    descriptor.setDescription(description.isNull() ? QString() : BlankTrim::trim(unescapeXml(description)));
    const QString category = findGroup(text, QStringLiteral("(<category>(.*)</category>)"));
    if (!category.isNull())
        descriptor.setCategory(unescapeXml(category));
    const QString author = findGroup(text, QStringLiteral("(<author>(.*)</author>)"));
    if (!author.isNull())
        descriptor.setAuthor(BlankTrim::trim(unescapeXml(author)));
}

// Searches only what getDescriptor has cached so far. An empty text is contained in every string
// and so finds each descriptor that has a description.
QList<LibraryDescriptorPtr> ObjectLibraryFile::findDescriptors(const QString &text)
{
    const QString wanted = text.toLower();
    QList<LibraryDescriptorPtr> found;
    Caches &c = caches();
    const Lock lock(c.mutex);
    for (const QString &key : std::as_const(c.descriptorOrder)) {
        // This operator would insert a null pointer for an unknown key, so the loop depends on
        // each ordered key being present in the hash.
        const LibraryDescriptorPtr &descriptor = c.descriptors[key];
        if (!descriptor->getDescription().isNull() && descriptor->getDescription().toLower().contains(wanted))
            found.append(descriptor);
    }
    return found;
}

// Group 1 is the whole element and group 2 its content: "<author> Ann </author>" gives "Ann". The
// match is greedy and runs to the last closing tag in the text.
QString ObjectLibraryFile::findGroup(const QString &text, const QString &pattern)
{
    const QRegularExpression expression(pattern);
    const QRegularExpressionMatch match = expression.match(text);
    if (!match.hasMatch() || match.capturedStart(2) < 0)
        return {};
    return BlankTrim::trim(match.captured(2));
}

// Makes a single pass and does not read its own output again, so "&amp;lt;" becomes "&lt;" and not
// "<".
QString ObjectLibraryFile::unescapeXml(const QString &text)
{
    if (!text.contains(u'&'))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype at = 0; at < text.size();) {
        if (text.at(at) == u'&') {
            at = appendReference(text, at, out);
        } else {
            out += text.at(at);
            ++at;
        }
    }
    return out;
}

int ObjectLibraryFile::extractionCountForTesting()
{
    Caches &c = caches();
    const Lock lock(c.mutex);
    return c.extractions;
}

// The extraction count is not reset, so a test has to compare it before and after.
void ObjectLibraryFile::clearCachesForTesting()
{
    Caches &c = caches();
    const Lock lock(c.mutex);
    c.documents.clear();
    c.descriptors.clear();
    c.descriptorOrder.clear();
}

void ObjectLibraryFile::forgetDescriptor(const QString &file)
{
    Caches &c = caches();
    const Lock lock(c.mutex);
    const QString key = cacheKey(file);
    // A key is listed at most once, so removing one occurrence keeps the order list and the hash
    // in step.
    if (c.descriptors.remove(key) > 0)
        c.descriptorOrder.removeOne(key);
}
