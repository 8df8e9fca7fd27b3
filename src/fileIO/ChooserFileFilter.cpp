/*
 * Decides by folder test and by extension which paths a file chooser lists. accept reaches the
 * virtual extensionOf through hasListedExtension, so a subclass that reads extensions differently
 * changes what accept lets through.
 */
#include "fileIO/ChooserFileFilter.h"

#include "fileIO/DocumentArchiveIO.h"

#include <QFileInfo>

ChooserFileFilter::ChooserFileFilter(QStringList extensions, QString description)
    : m_extensions(std::move(extensions))
    , m_description(std::move(description))
{
}

bool ChooserFileFilter::accept(const QString &file) const
{
    if (file.isEmpty())
        return false;
    return isFolder(file) || hasListedExtension(file);
}

QString ChooserFileFilter::getSuffix() const
{
    return m_extensions.isEmpty() ? QString() : m_extensions.first();
}

QString ChooserFileFilter::extensionOf(const QString &file) const
{
    return DocumentArchiveIO::getExtension(file);
}

bool ChooserFileFilter::isFolder(const QString &file) const
{
    return QFileInfo(file).isDir();
}

bool ChooserFileFilter::hasListedExtension(const QString &file) const
{
    const QString extension = extensionOf(file);
    // With the default extensionOf, "README" and ".png" have no extension and never match.
    return !extension.isEmpty() && m_extensions.contains(extension, Qt::CaseInsensitive);
}
