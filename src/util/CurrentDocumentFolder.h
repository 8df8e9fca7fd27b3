#pragma once

#include <QString>

// The folder of the document most recently read or saved, against which
// relative media names resolve; null for none. Process-wide and safe to use
// from any thread. The file layer sets it (DocumentArchiveIO); the model
// reads it where an element looks for a file that moved.
class CurrentDocumentFolder
{
public:
    CurrentDocumentFolder() = delete;

    static QString get();
    static void set(const QString &folder);
};
