#pragma once

#include "fileIO/ComponentFile.h"

#include <QByteArray>
#include <QString>

// An SVG export taken from the presentation (SvgFileWriter::prepare, on the
// thread that paints it), so that the file can be written on a worker
// without touching the presentation. A plain value: copy it to the worker.
struct PreparedSvg
{
    enum class Format { Plain, Compressed };

    Format format = Format::Plain;
    // The target file.
    QString file;
    // The document, UTF-8: everything up to, not including, the end of the
    // root "svg", and that end.
    QByteArray head;
    QByteArray tail;
    // The media the document refers to, in the order met, each with the
    // name the document gives it.
    ComponentFileList media;
    // Set when the document could not be serialised.
    QString error;

    bool isValid() const { return error.isEmpty(); }
    bool isCompressed() const { return format == Format::Compressed; }
};
