#pragma once

#include <QString>
#include <QStringList>

// What DocumentArchiveIO::extractArchive answers: the folder the archive was
// unpacked into, its main document, and the entries left out.
struct ArchiveExtraction
{
    enum class Status {
        Extracted,     // folder holds the archive's safe entries
        NotAnArchive,  // the file is no ZIP archive (or cannot be read)
        Refused,       // the archive exceeds a limit or is damaged; nothing is kept
    };

    Status status = Status::NotAnArchive;
    // The fresh folder inside the program's private temporary folder.
    QString folder;
    // The main document in folder (it may not exist when the manifest names
    // an entry the archive lacks); null when the archive names none.
    QString mainFile;
    // One text per entry left out (unsafe name, link, folder, duplicate),
    // for ErrorReporter.
    QStringList warnings;
    // The names the entries were stored under, in archive order.
    QStringList extracted;
    // For NotAnArchive and Refused: the text for the user, "Not a ZIP
    // archive: " + name or "Archive refused: " + reason.
    QString message;

    bool isExtracted() const { return status == Status::Extracted; }
};
