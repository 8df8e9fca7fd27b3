#pragma once

#include "page/PresentationModel.h"

#include <QString>

#include <functional>

// The work of opening a document file, as a worker thread runs it: picks the
// reader by the file's extension, reads, and answers the presentation with
// the path the program records for it (the archive for a document read from
// an archive), or a failure a user can read. It touches no widget; the
// warnings of the read are left in ErrorReporter for the GUI thread to show.
class DocumentFileReader
{
public:
    // What a reading came to: a presentation and its path, or a failure.
    struct Result
    {
        PresentationModelPtr presentation;
        QString recordedPath;
        // Non-empty exactly when the reading failed.
        QString failure;
        bool succeeded() const { return presentation != nullptr; }
    };

    DocumentFileReader() = delete;

    // "svg" and "svgz" through the reader that accepts compressed input;
    // "jqv" and "jqva" through the older-dialect reader; any other suffix as
    // an archive, or as a plain document when the file is no archive.
    static Result read(const QString &file);

private:
    static Result readSvg(const QString &file);
    static Result readOlderDialect(const QString &file);
    static Result readZdq(const QString &file);
    // Reads a document, or the main document of an archive; a failed read
    // answers null with its reason, or throws.
    using DocumentRead
        = std::function<PresentationModelPtr(const QString &document, bool fromArchive, QString *reason)>;
    static Result readExtracted(const QString &file, const DocumentRead &readDocument);
    static Result failed(const QString &reason);
};
