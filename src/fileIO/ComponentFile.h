#pragma once

#include <QList>
#include <QString>

// A media file a written document refers to: where it is, and the name it
// is stored under beside the document (its archive entry, its copy in the
// document folder) and written as the element's file name.
struct ComponentFile
{
    QString path;
    QString entryName;

    bool operator==(const ComponentFile &other) const = default;
};

using ComponentFileList = QList<ComponentFile>;
