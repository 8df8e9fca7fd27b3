/*
 * Sends a document file down a reading path chosen by its extension and turns the exceptions
 * caught on the way into a Result with a failure text. SVG goes straight to its reader, while the
 * other formats share readExtracted, which settles whether the document comes out of an archive
 * and then calls back a format-specific function. Warnings travel through ErrorReporter and not
 * through the Result.
 */
#include "fileIO/DocumentFileReader.h"

#include "fileIO/DocumentArchiveIO.h"
#include "util/ErrorReporter.h"
#include "format/DocumentReader.h"
#include "util/StellarcException.h"

#include <QFileInfo>

#include <exception>
#include <new>

namespace {

// The path is made absolute against the working directory: with /home/u as that directory,
// "docs/a.svg" gives "/home/u/docs".
QString parentFolder(const QString &file)
{
    return QFileInfo(file).absolutePath();
}

// An empty reason would leave a Result with neither a presentation nor a failure, so a general
// sentence takes its place.
QString orUnknown(const QString &reason)
{
    return reason.isEmpty() ? QStringLiteral("the document cannot be read") : reason;
}

} // namespace

DocumentFileReader::Result DocumentFileReader::failed(const QString &reason)
{
    Result result;
    result.failure = orUnknown(reason);
    return result;
}

DocumentFileReader::Result DocumentFileReader::read(const QString &file)
{
    // std::bad_alloc is itself a std::exception, so its handler must stand before the general one,
    // which would otherwise take it.
    try {
        const QString extension = DocumentArchiveIO::getExtension(file);
        if (extension == QLatin1String("svg") || extension == QLatin1String("svgz"))
            return readSvg(file);
        if (extension == QLatin1String("jqv") || extension == QLatin1String("jqva"))
            return readOlderDialect(file);
        return readZdq(file);
    } catch (const std::bad_alloc &) {
        return failed(QStringLiteral("there is not enough memory to read the document"));
    } catch (const StellarcException &error) {
        return failed(error.message());
    } catch (const std::exception &error) {
        return failed(QString::fromLocal8Bit(error.what()));
    }
}

DocumentFileReader::Result DocumentFileReader::readSvg(const QString &file)
{
    // Set ahead of the read so that the folder is in place while the document is parsed.
    DocumentArchiveIO::setDocumentFolder(parentFolder(file));
    QString reason;
    Result result;
    result.presentation = DocumentReader::readCompressedPresentation(file, &reason);
    if (!result.presentation)
        return failed(reason);
    result.presentation->setFile(file);
    result.recordedPath = file;
    return result;
}

DocumentFileReader::Result DocumentFileReader::readOlderDialect(const QString &file)
{
    // The lambda may hold file by reference because readExtracted calls it before returning and
    // does not keep it.
    return readExtracted(file, [&file](const QString &document, bool fromArchive, QString *reason) {
        return DocumentArchiveIO::readLegacyDocument(document, file, fromArchive, reason);
    });
}

DocumentFileReader::Result DocumentFileReader::readZdq(const QString &file)
{
    return readExtracted(file, [&file](const QString &document, bool fromArchive, QString *) {
        // Throws with the reason when the document cannot be read.
        return DocumentArchiveIO::readDocument(document, file, fromArchive);
    });
}

DocumentFileReader::Result DocumentFileReader::readExtracted(const QString &file, const DocumentRead &readDocument)
{
    // Extraction is the only way an archive is opened: it skips the entries
    // that would land outside its own temporary folder. A file that is no
    // archive is read itself.
    const ArchiveExtraction extraction = DocumentArchiveIO::extractArchive(file);
    // Only a refused archive ends here; a file that is no archive goes on with isExtracted()
    // false.
    if (extraction.status == ArchiveExtraction::Status::Refused)
        return failed(extraction.message);
    const bool fromArchive = extraction.isExtracted();
    const QString document = fromArchive ? extraction.mainFile : file;
    // The empty name is ruled out first, because the next check puts the name into its message.
    if (fromArchive && document.isEmpty())
        return failed(QStringLiteral("the archive holds no document"));
    if (fromArchive && !QFileInfo(document).isFile())
        return failed(QStringLiteral("the archive lacks its main document ") + QFileInfo(document).fileName());
    Result result;
    QString reason;
    // A reader that throws leaves through the handlers in read(); one that answers null has its
    // reason passed on below.
    result.presentation = readDocument(document, fromArchive, &reason);
    if (!result.presentation)
        return failed(reason);
    // For a main document "main.zdq" extracted from "talk.zdqa", the extracted file is read but
    // "talk.zdqa" is recorded.
    result.recordedPath = fromArchive ? file : document;
    // The read empties the warnings first: what the extraction skipped comes
    // after it.
    for (const QString &warning : extraction.warnings)
        ErrorReporter::warn(warning);
    return result;
}
