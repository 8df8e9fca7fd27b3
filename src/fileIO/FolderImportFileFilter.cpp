/*
 * Decides by extension whether a file of an imported folder becomes a slide.
 */
#include "fileIO/FolderImportFileFilter.h"

#include "fileIO/DocumentArchiveIO.h"

#include <QFileInfo>

bool FolderImportFileFilter::accept(const QString &file) const
{
    static const QStringList extensions = {
        QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("gif"),
        QStringLiteral("svg"), QStringLiteral("svgz"), QStringLiteral("zdq"), QStringLiteral("zdqa"),
    };
    // Folders are ruled out before the extension test, since a folder may be named "old.png".
    if (file.isEmpty() || QFileInfo(file).isDir())
        return false;
    const QString extension = DocumentArchiveIO::getExtension(file);
    return !extension.isEmpty() && extensions.contains(extension, Qt::CaseInsensitive);
}
