/*
 * Turns image, SVG and project files into pages, choosing the reader by extension.
 * readPagesFromFile handles one file and signals failure by throwing; importFolderFiles calls it
 * for each file, turns exceptions into warning text and goes on. Progress from here reaches 98 at
 * most, so the closing report of 100 is left to the caller.
 */
#include "fileIO/PageFileImport.h"

#include "fileIO/DocumentArchiveIO.h"
#include "fileIO/MyProgressListener.h"
#include "format/DocumentReader.h"
#include "util/ImageDecoder.h"
#include "util/ImageRegistry.h"
#include "util/StellarcException.h"
#include "util/WarningCollector.h"
#include "xcomponent/XImage.h"

#include <QFileInfo>

#include <exception>
#include <memory>
#include <new>

namespace {

bool isOneOf(const QString &extension, std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        if (extension.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString suffixOf(const QString &file)
{
    // The extension rule of the document files, its case kept aside.
    return DocumentArchiveIO::getExtension(file);
}

// The first page takes the plain name and later ones a number: three pages of "deck.zdq" become
// "deck.zdq", "deck.zdq_1" and "deck.zdq_2".
void nameAfterFile(SlideModelList &pages, const QString &name)
{
    for (int i = 0; i < pages.size(); ++i)
        pages[i]->setId(i == 0 ? name : name + QLatin1Char('_') + QString::number(i));
}

const QString kSeparator = QStringLiteral("\n*******************************\n");

} // namespace

// An unknown extension gives an empty list without a warning or an exception, so a folder import
// passes over such files silently.
SlideModelList PageFileImport::readPagesFromFile(const QString &file, WarningCollector &warnings)
{
    const QString extension = suffixOf(file);
    SlideModelList pages;
    if (isOneOf(extension, {"png", "jpg", "jpeg", "gif"}))
        pages = readImagePage(file);
    else if (isOneOf(extension, {"svg", "svgz"}))
        pages = readDocumentPages(file, false, warnings);
    else if (isOneOf(extension, {"zdq", "zdqa"}))
        pages = readDocumentPages(file, true, warnings);
    else
        return {};
    nameAfterFile(pages, QFileInfo(file).fileName());
    return pages;
}

SlideModelList PageFileImport::readImagePage(const QString &file)
{
    QString error;
    const QImage decoded = ImageDecoder::decode(file, &error);
    if (decoded.isNull())
        throw StellarcException(error.isEmpty() ? QStringLiteral("The image cannot be read.") : error);
    // The registry entry and the element must use the same path, or the element would not find the
    // decoded pixels.
    const QString path = QFileInfo(file).absoluteFilePath();
    // Into the cache first, so the element finds the pixels decoded here.
    ImageRegistry::enter(path, std::make_shared<const QImage>(decoded));
    auto image = std::make_shared<XImage>(path);
    // The page takes the pixel size of the image.
    auto page = std::make_shared<SlideModel>(decoded.size());
    page->addElement(image);
    return {page};
}

SlideModelList PageFileImport::readDocumentPages(const QString &file, bool archive, WarningCollector &warnings)
{
    QString document = file;
    QStringList skipped;
    if (archive) {
        const ArchiveExtraction extraction = DocumentArchiveIO::extractArchive(file);
        if (extraction.status == ArchiveExtraction::Status::Refused)
            throw StellarcException(extraction.message);
        // A file that is neither refused nor extracted is no archive; document then still names
        // the file itself, which is read directly.
        if (extraction.isExtracted()) {
            if (extraction.mainFile.isEmpty())
                throw StellarcException(QStringLiteral("the archive holds no document"));
            if (!QFileInfo(extraction.mainFile).isFile())
                throw StellarcException(QStringLiteral("the archive lacks its main document ")
                                        + QFileInfo(extraction.mainFile).fileName());
            document = extraction.mainFile;
            skipped = extraction.warnings;
        }
    }
    // The document's own name is its base: relative media resolve against
    // its folder without the shared document folder being touched.
    QString reason;
    // Plain and gzip-compressed SVG both take the second reader, as both arrive with archive
    // false.
    const PresentationModelPtr presentation =
        archive ? DocumentReader::readPresentation(document, &reason, &warnings)
                : DocumentReader::readCompressedPresentation(document, &reason, &warnings);
    if (!presentation)
        throw StellarcException(reason.isEmpty() ? QStringLiteral("the document cannot be read") : reason);
    // The read empties the collector first: what the extraction skipped
    // comes after it.
    for (const QString &warning : skipped)
        warnings.warn(warning);
    return presentation->getPages();
}

// With three files the steps 0 to 3 give 0, 32, 65 and 98. An empty list counts as done, and the
// 64-bit product keeps a large step from overflowing.
int PageFileImport::progressPercent(int step, int count)
{
    if (count <= 0)
        return 98;
    return int(qint64(std::clamp(step, 0, count)) * 98 / count);
}

PageFileImport::FolderPages PageFileImport::importFolderFiles(MyProgressListener &progress, const QStringList &files)
{
    FolderPages result;
    const int count = int(files.size());
    for (int i = 0; i < count; ++i) {
        const QString &file = files.at(i);
        const QString name = QFileInfo(file).fileName();
        progress.progressChanged(ProgressMessage::text(QStringLiteral("Reading file: ") + name),
                                 progressPercent(i, count));
        // A new collector for each file keeps one file's warnings out of the next file's block.
        WarningCollector collector;
        QString fileWarnings;
        try {
            // Pages are added only after the read has returned, so a file that throws adds none.
            result.pages += readPagesFromFile(file, collector);
            fileWarnings = collector.getText();
        } catch (const StellarcException &error) {
            fileWarnings = collector.getText() + error.message();
        } catch (const std::bad_alloc &) {
            fileWarnings = collector.getText() + QStringLiteral("there is not enough memory to read the file");
        } catch (const std::exception &error) {
            fileWarnings = collector.getText() + QString::fromLocal8Bit(error.what());
        }
        // Also reached after a failure, so the percentage moves on for each file.
        progress.progressChanged(ProgressMessage::text(QStringLiteral("Reading file: ") + name),
                                 progressPercent(i + 1, count));
        if (!fileWarnings.isEmpty())
            result.warnings += kSeparator + QStringLiteral("Warnings for file: ") + name + QLatin1Char('\n')
                               + fileWarnings;
    }
    progress.progressChanged(ProgressMessage::text(QStringLiteral("Rendering......")), progressPercent(count, count));
    return result;
}
