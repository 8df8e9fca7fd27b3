#pragma once

#include <QString>

// The process-wide state through which documents reach the disk. For now it
// holds the document folder: the folder of the document most recently read
// or saved, against which relative media names resolve. A null text means
// none; that is the state at start.
class DocumentArchiveIO
{
public:
    DocumentArchiveIO() = delete;

    static QString getDocumentFolder();
    static void setDocumentFolder(const QString &folder);
};
