#pragma once

#include <QString>
#include <QStringList>

// Picks the graphic files out of a folder whose files are all imported as
// slides: png, jpg, jpeg, gif, svg, svgz, zdq and zdqa files. Folders are not
// taken.
class FolderImportFileFilter
{
public:
    FolderImportFileFilter() = default;

    bool accept(const QString &file) const;
};
