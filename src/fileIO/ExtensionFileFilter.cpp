/*
 * Matches files by the end of their name, ignoring case.
 */
#include "fileIO/ExtensionFileFilter.h"

#include <QFileInfo>

ExtensionFileFilter::ExtensionFileFilter(const QString &extension, const QString &description)
    : ChooserFileFilter({extension.toLower()}, description + QStringLiteral(" (.") + extension + QLatin1Char(')'))
    , m_extension(extension)
{
}

bool ExtensionFileFilter::accept(const QString &file) const
{
    if (isFolder(file))
        return true;
    // Comparing the whole ending lets a compound extension such as "tar.gz" match too.
    return QFileInfo(file).fileName().endsWith(QLatin1Char('.') + m_extension, Qt::CaseInsensitive);
}
