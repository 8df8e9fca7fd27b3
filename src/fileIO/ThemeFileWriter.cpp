/*
 * Turns a slide page into a theme archive and reads such archives back as backgrounds and
 * thumbnails. Writing takes two steps: the page is serialised into a PreparedSave, then that value
 * goes through a zip writer and, on request, is copied to a library path. Backgrounds are read
 * through a cache that a mutex guards and canonical paths key, with a separate route for the
 * suffixes "jqv" and "jqva". Thumbnails bypass the cache: they come straight from the archive's
 * entries or are painted from the background.
 */
#include "fileIO/ThemeFileWriter.h"

#include "fileIO/ArchiveExtractor.h"
#include "fileIO/DocumentArchiveIO.h"
#include "fileIO/SafeFileCopy.h"
#include "fileIO/StatusMessageSink.h"
#include "fileIO/ThemeTable.h"
#include "fileIO/ZipArchiveWriter.h"
#include "page/PresentationModel.h"
#include "page/SlideModel.h"
#include "util/ErrorReporter.h"
#include "util/MathUtil.h"
#include "xcomponent/XComponent.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>

#include <zip.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>

namespace {


using Lock = std::lock_guard<std::mutex>;

// Keeps the end of a long name, so its suffix stays visible: a name of 40 characters loses its
// first 8.
QString shownName(const QString &file)
{
    const QString name = QFileInfo(file).fileName();
    return name.size() >= ThemeFileWriter::SHOWN_NAME_LENGTH ? name.right(ThemeFileWriter::SHOWN_NAME_LENGTH) : name;
}

// Bounds that touch the page count, lines of no width included.
bool meetsPage(const QRectF &bounds, const QSize &page)
{
    // The comparisons include the edges, and a rectangle without width or height passes too, for
    // which QRectF::intersects() answers false. On a page 800 wide a vertical line at x = 800 is
    // kept, one at x = 801 is not.
    return bounds.left() <= page.width() && bounds.right() >= 0 && bounds.top() <= page.height()
           && bounds.bottom() >= 0;
}

// Closes the archive and frees its handle without writing anything back, which suits an archive
// opened only for reading.
struct ZipDiscarder
{
    void operator()(zip_t *archive) const { zip_discard(archive); }
};

// The entry's bytes, at most limit of them; none when it is larger, special
// or cannot be read. The declared size is not trusted.
std::optional<QByteArray> readEntry(zip_t *archive, zip_uint64_t index, qint64 limit)
{
    QString reason;
    if (ArchiveExtractor::isSpecialEntry(archive, index, &reason))
        return std::nullopt;
    std::optional<QByteArray> bytes = ArchiveExtractor::readEntry(archive, index, limit);
    // Measures the bytes really unpacked, so a result longer than the limit counts as no entry.
    if (bytes && bytes->size() > limit)
        return std::nullopt;
    return bytes;
}

} // namespace

// --- Writing -----------------------------------------------------------------------

PreparedSave ThemeFileWriter::prepareThemeFile(const QString &file, const SlideModel &page) const
{
    // Works on a clone, so that filtering the elements and clearing the transition leave the
    // caller's page as it was.
    const SlideModelPtr themePage = page.clone();
    XComponentList kept;
    // Null elements are dropped together with those wholly off the page.
    for (const XComponentPtr &element : page.getElements())
        if (element && meetsPage(element->getBounds2D(), page.getDimension()))
            kept.append(element);
    themePage->setElements(kept);
    themePage->setTransition(nullptr);
    PresentationModel presentation(themePage);
    presentation.setDefaultDimension(page.getDimension());
    StatusMessageSink::post(SAVING_MESSAGE + shownName(file));
    return DocumentArchiveIO::prepareArchive(presentation, QString(), file, SAVED_MESSAGE + shownName(file));
}

// Both paths leave the cache before the save is known to be valid, so a failed save drops their
// backgrounds too.
bool ThemeFileWriter::writePrepared(const PreparedSave &save, const QString &libraryCopy)
{
    forget(save.file);
    if (!libraryCopy.isEmpty())
        forget(libraryCopy);
    if (!save.isValid()) {
        qWarning().noquote() << "Saving the theme file" << save.file << "failed:" << save.error;
        return false;
    }
    ZipArchiveWriter zip(save.file);
    // The chain fixes the order of the entries and stops at the first one that fails.
    if (!zip.open() || !zip.addEntry(save.mainEntryName, save.document)
        || !zip.addEntry(DocumentArchiveIO::MANIFEST_ENTRY, save.manifest)
        || !zip.addEntry(DocumentArchiveIO::THUMBNAIL_ENTRY, save.thumbnail)) {
        qWarning().noquote() << "Saving the theme file" << save.file << "failed:" << zip.errorString();
        return false;
    }
    bool complete = true;
    // The call stands left of the &&, so the remaining media files are still tried after one has
    // failed.
    for (const ComponentFile &component : save.components)
        complete = DocumentArchiveIO::addFileToArchive(zip, component.path, component.entryName) && complete;
    if (!complete)
        StatusMessageSink::post(QStringLiteral("Failed to save one or more component files."));
    if (!zip.commit()) {
        qWarning().noquote() << "Saving the theme file" << save.file << "failed:" << zip.errorString();
        return false;
    }
    StatusMessageSink::post(save.successMessage);
    // Copies only after commit(), when the archive is complete on disk. If the copy fails the
    // answer is false, although the theme file itself stays and its success message has been
    // posted.
    if (!libraryCopy.isEmpty() && !SafeFileCopy::copy(save.file, libraryCopy)) {
        qWarning().noquote() << "Copying the theme file" << save.file << "to" << libraryCopy << "failed";
        return false;
    }
    return true;
}

bool ThemeFileWriter::writeThemeFile(const QString &libraryCopy, const QString &file, const SlideModel &page)
{
    return writePrepared(prepareThemeFile(file, page), libraryCopy);
}

// --- Reading -----------------------------------------------------------------------

void ThemeFileWriter::forget(const QString &file)
{
    // Uses the same canonical key as loadTheme(), so another spelling of the path finds the same
    // cached background.
    const Lock lock(m_mutex);
    m_cache.remove(ThemeTable::canonicalPath(file));
}

PageBackgroundPtr ThemeFileWriter::loadTheme(const QString &file)
{
    const QFileInfo info(file);
    if (file.isEmpty() || !info.exists() || info.isDir())
        return nullptr;
    const QString key = ThemeTable::canonicalPath(file);
    {
        // The lock covers just the lookup, so a slow archive read does not hold up other threads.
        // Two threads may therefore read the same file at once.
        const Lock lock(m_mutex);
        if (const PageBackgroundPtr cached = m_cache.value(key))
            return cached;
    }
    const PageBackgroundPtr background = readTheme(file);
    // A failed read is not cached, so the next call tries the file again.
    if (!background)
        return nullptr;
    const Lock lock(m_mutex);
    // Another thread may have stored its result during the read; the first one stored wins, and
    // both callers then share one object.
    if (const PageBackgroundPtr other = m_cache.value(key))
        return other;
    m_cache.insert(key, background);
    return background;
}

// Reads the file without touching the cache. Standard exceptions thrown by the readers end here as
// a warning and a null answer.
PageBackgroundPtr ThemeFileWriter::readTheme(const QString &file) const
{
    const QString extension = DocumentArchiveIO::getExtension(file);
    const bool legacy = extension == QStringLiteral("jqva") || extension == QStringLiteral("jqv");
    PresentationModelPtr presentation;
    try {
        if (legacy) {
            QString document = file;
            if (extension == QStringLiteral("jqva")) {
                const ArchiveExtraction extraction = DocumentArchiveIO::extractArchive(file);
                if (extraction.status == ArchiveExtraction::Status::Refused)
                    return nullptr;
                // When the archive yields no main file, the path given stays in place and is read
                // as a plain document; a refused extraction has already ended the read.
                if (extraction.isExtracted() && !extraction.mainFile.isNull())
                    document = extraction.mainFile;
            }
            QString reason;
            presentation = DocumentArchiveIO::readLegacyDocument(document, file, true, &reason);
            if (!presentation && !reason.isEmpty())
                ErrorReporter::warn(reason);
        } else {
            const ArchiveExtraction extraction = DocumentArchiveIO::extractArchive(file);
            for (const QString &warning : extraction.warnings)
                ErrorReporter::warn(warning);
            // This route has no fall back to a plain document: the archive must unpack to a main
            // file that exists.
            if (!extraction.isExtracted() || extraction.mainFile.isNull()
                || !QFileInfo(extraction.mainFile).isFile()) {
                if (!extraction.message.isEmpty())
                    ErrorReporter::warn(extraction.message);
                return nullptr;
            }
            presentation = DocumentArchiveIO::readDocument(extraction.mainFile, file, true);
        }
    } catch (const std::exception &error) {
        ErrorReporter::warn(QString::fromUtf8(error.what()));
        return nullptr;
    }
    // constFirst() needs a list that is not empty, so a document without pages gives no
    // background; pages after the first are ignored.
    if (!presentation || presentation->getPages().isEmpty())
        return nullptr;
    const SlideModelPtr page = presentation->getPages().constFirst()->clone();
    return std::make_shared<PageBackground>(*page);
}

PageBackgroundPtr ThemeFileWriter::getBackground(const ThemeEntry &entry)
{
    if (!entry.isFile())
        return entry.getBackground();
    return loadTheme(ThemeTable::canonicalPath(entry.getFile()));
}

// The entry is not const because reading a file entry's thumbnail also stores the dimension found
// in its manifest.
QImage ThemeFileWriter::getThumbnail(ThemeEntry &entry) const
{
    if (!entry.isFile())
        return renderThumbnail(*entry.getBackground());
    return readThumbnail(entry, entry.getFile());
}

QImage ThemeFileWriter::readThumbnail(ThemeEntry &entry, const QString &file)
{
    if (!QFileInfo(file).isFile())
        return {};
    int error = 0;
    std::unique_ptr<zip_t, ZipDiscarder> archive(zip_open(QFile::encodeName(file).constData(), ZIP_RDONLY, &error));
    if (!archive)
        return {};
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    std::optional<QByteArray> thumbnail;
    std::optional<QByteArray> manifest;
    const QByteArray thumbnailName = DocumentArchiveIO::THUMBNAIL_ENTRY.toUtf8();
    const QByteArray manifestName = DocumentArchiveIO::MANIFEST_ENTRY.toUtf8();
    // One pass looks for both entries and stops once both are found. An entry that is too large or
    // unreadable leaves its slot empty, so a later one of the same name is still tried.
    for (zip_int64_t i = 0; i < count && (!thumbnail || !manifest); ++i) {
        // The raw flag gives the name's bytes as stored, without a character set conversion, for
        // comparison with the UTF-8 names above.
        const char *name = zip_get_name(archive.get(), zip_uint64_t(i), ZIP_FL_ENC_RAW);
        if (!name)
            continue;
        if (!thumbnail && thumbnailName == name)
            thumbnail = readEntry(archive.get(), zip_uint64_t(i), MAX_THUMBNAIL_BYTES);
        else if (!manifest && manifestName == name)
            manifest = readEntry(archive.get(), zip_uint64_t(i), MAX_MANIFEST_BYTES);
    }
    // Done before the thumbnail is checked, so an archive without an image still tells its size.
    // Without a readable manifest the entry keeps the dimension it had.
    if (manifest)
        entry.setDimension(parseManifestDimension(*manifest));
    if (!thumbnail)
        return {};
    return QImage::fromData(*thumbnail, "PNG");
}

QSize ThemeFileWriter::parseManifestDimension(const QByteArray &manifest)
{
    QString text = QString::fromUtf8(manifest);
    // The dot in the pattern does not match a line feed, so line breaks become blanks first and
    // the element may span several lines.
    text.replace(u'\n', u' ');
    text.replace(u'\r', u' ');
    static const QRegularExpression pattern(QStringLiteral("(<firstPage-dimension>(.*)</firstPage-dimension>)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return {};
    static const QRegularExpression blanks(QStringLiteral("[ \\r\\t\\n]+"));
    // An element holding "816.0 1056.0" gives two parts and the size 816 x 1056; one number or
    // three give an invalid size.
    const QStringList parts = match.captured(2).split(blanks, Qt::SkipEmptyParts);
    if (parts.size() != 2)
        return {};
    bool widthOk = false;
    bool heightOk = false;
    const double width = parts[0].toDouble(&widthOk);
    const double height = parts[1].toDouble(&heightOk);
    if (!widthOk || !heightOk || !(width > 0 && width < 1e6) || !(height > 0 && height < 1e6))
        return {};
    return {MathUtil::roundToInt(width), MathUtil::roundToInt(height)};
}

double ThemeFileWriter::thumbnailScale(const QSize &page)
{
    // The tighter side decides: for 816 x 1056 the height gives 75 / 1057 = 0.071 and the width
    // 100 / 817 = 0.122, so 0.071 is used. Adding 1 avoids a division by zero for a side of 0.
    return std::min(double(THUMBNAIL_HEIGHT) / (page.height() + 1), double(THUMBNAIL_WIDTH) / (page.width() + 1));
}

QImage ThemeFileWriter::renderThumbnail(PageBackground &background)
{
    const QSize dimension = background.hasDimension() ? background.getDimension() : QSize(816, 1056);
    const double scale = thumbnailScale(dimension);
    // At that scale 816 x 1056 becomes 58 x 75. The lower bound of 1 keeps a very long, thin page
    // from giving an image without width or height, which could not be painted on.
    const int width = std::max(1, MathUtil::roundToInt(dimension.width() * scale));
    const int height = std::max(1, MathUtil::roundToInt(dimension.height() * scale));
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(background.hasColor() ? background.getColor() : QColor(Qt::transparent));
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    // The background is painted in page units and the painter shrinks it, so its layout is that of
    // the full page.
    painter.scale(scale, scale);
    background.paint(painter, dimension.width(), dimension.height(), PageBackground::STRETCH);
    painter.end();
    return image;
}
