/*
 * Gives the image choosers their fixed extensions and text, and passes the extension rule on to
 * DocumentArchiveIO.
 */
#include "fileIO/InputImageFileFilter.h"

#include "fileIO/DocumentArchiveIO.h"

InputImageFileFilter::InputImageFileFilter()
    : ChooserFileFilter({QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("gif"), QStringLiteral("png")},
                        QStringLiteral("Image Files (*.jpg, *.jpeg, *.gif, *.png)"))
{
}

QString InputImageFileFilter::getExtension(const QString &file)
{
    return DocumentArchiveIO::getExtension(file);
}
