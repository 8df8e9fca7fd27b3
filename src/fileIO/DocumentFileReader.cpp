#include "fileIO/DocumentFileReader.h"

#include "fileIO/DocumentArchiveIO.h"
#include "format/DocumentReader.h"

#include <QFileInfo>

#include <exception>
#include <new>

namespace {

QString parentFolder(const QString &file)
{
    return QFileInfo(file).absolutePath();
}

QString orUnknown(const QString &reason)
{
    return reason.isEmpty() ? QStringLiteral("the document cannot be read") : reason;
}

} // namespace

QString DocumentFileReader::olderFormatUnsupportedText()
{
    return QStringLiteral("the older .jqv format is not supported yet");
}

DocumentFileReader::Result DocumentFileReader::failed(const QString &reason)
{
    Result result;
    result.failure = orUnknown(reason);
    return result;
}

DocumentFileReader::Result DocumentFileReader::read(const QString &file)
{
    try {
        const QString extension = DocumentArchiveIO::getExtension(file);
        if (extension == QLatin1String("svg") || extension == QLatin1String("svgz"))
            return readSvg(file);
        if (extension == QLatin1String("jqv") || extension == QLatin1String("jqva"))
            return readOlderDialect(file);
        return readZdq(file);
    } catch (const std::bad_alloc &) {
        return failed(QStringLiteral("there is not enough memory to read the document"));
    } catch (const std::exception &error) {
        return failed(QString::fromLocal8Bit(error.what()));
    }
}

DocumentFileReader::Result DocumentFileReader::readSvg(const QString &file)
{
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
    Q_UNUSED(file)
    return failed(olderFormatUnsupportedText());
}

DocumentFileReader::Result DocumentFileReader::readZdq(const QString &file)
{
    DocumentArchiveIO::setDocumentFolder(parentFolder(file));
    QString reason;
    Result result;
    result.presentation = DocumentReader::readPresentation(file, &reason);
    if (!result.presentation)
        return failed(reason);
    result.presentation->setFile(file);
    result.recordedPath = file;
    return result;
}
