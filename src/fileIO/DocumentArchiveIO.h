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

    // The lower-cased text after the last dot of the file's bare name; a null
    // text when there is no dot or the dot is the name's first or last
    // character ("v1.2/notes" has none, ".zdqa" has none, "report." has none).
    static QString getExtension(const QString &file);
};
