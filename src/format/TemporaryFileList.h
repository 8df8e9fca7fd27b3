#pragma once

#include <QString>

// The program's list of temporary files made from document content, each
// removed when the program ends. Safe to call from any thread.
class TemporaryFileList
{
public:
    TemporaryFileList() = delete;

    static void add(const QString &path);
    // Removes every listed file now (the program's end does this too).
    static void removeAll();
};
