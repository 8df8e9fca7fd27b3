#pragma once

#include "fileIO/ComponentFile.h"

#include <QByteArray>
#include <QString>

// Everything a save writes, taken from the presentation on the GUI thread
// (DocumentArchiveIO::prepareDocument / prepareArchive) so that the writing
// (DocumentArchiveIO::write) may run on a worker without touching the
// presentation. A plain value: copy it to the worker.
struct PreparedSave
{
    enum class Kind { Document, Archive };

    Kind kind = Kind::Document;
    // The target file.
    QString file;
    // The main document, UTF-8.
    QByteArray document;
    // Archive only: the main entry's name, "manifest.xml", "descriptor.xml"
    // (null for none) and the PNG bytes of "iThumb.png".
    QString mainEntryName;
    QByteArray manifest;
    QByteArray descriptor;
    QByteArray thumbnail;
    // The media files the document refers to, in the order they were met,
    // each with the name the document gives it.
    ComponentFileList components;
    // Document only: the folder the media are copied into.
    QString copyFolder;
    // Shown last when the save succeeded.
    QString successMessage;
    // Set when the preparation failed: write() then fails with the message
    // "Failed to save file." and this stays for the log.
    QString error;

    bool isValid() const { return error.isEmpty(); }
};
