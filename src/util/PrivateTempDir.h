#pragma once

#include <QString>
#include <QTemporaryFile>

#include <memory>

// The program's private folder for temporary files: one per run, made on
// first use under the system's temporary folder with mode 0700 and removed
// with everything in it when the program ends (or by remove()). Files and
// folders in it are created exclusively under unpredictable names, so no
// other user can read, replace or guess them. Safe to use from any thread.
class PrivateTempDir
{
public:
    PrivateTempDir() = delete;

    // The folder's absolute path; empty when it cannot be made. After
    // remove() the next call makes a new folder.
    static QString path();

    // A new, open, empty file in the folder named prefix + six random
    // characters + suffix, created exclusively (mode 0600). The file stays
    // when the returned object goes (it is removed with the folder at exit).
    // Null when the folder or the file cannot be made.
    static std::unique_ptr<QTemporaryFile> createFile(const QString &prefix, const QString &suffix);

    // A new, empty folder in the folder named prefix + six random characters
    // + suffix, mode 0700; its absolute path, empty when it cannot be made.
    static QString createFolder(const QString &prefix, const QString &suffix);

    // True when path lies inside the folder (the folder itself excluded),
    // judged on the cleaned absolute path without resolving links.
    static bool contains(const QString &path);

    // Removes the folder and everything in it now; links inside are removed,
    // never followed.
    static void remove();
};
