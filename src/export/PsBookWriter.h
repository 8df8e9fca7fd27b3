#pragma once

#include "page/PrintBook.h"

#include <QString>

class QIODevice;

// Writes the pages of a print book as one PostScript file onto a device:
// each entry on a page of its own format (the paper turned by its
// orientation), in order. A first pass over every page (PsPageAnalyzer)
// finds the pages that need alpha, which are written as one raster of the
// page at RASTER_DPI on white, and the language level the others need.
// The printables are painted on the calling thread, twice each.
class PsBookWriter
{
public:
    PsBookWriter() = delete;

    static constexpr double RASTER_DPI = 150.0;

    // True when the whole file was written; otherwise `error` (when given)
    // tells why. An empty book writes nothing.
    static bool write(QIODevice &device, const PrintBook &book, const QString &title, QString *error = nullptr);
};
