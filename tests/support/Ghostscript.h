#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace testsupport {

// What Ghostscript made of a PostScript or PDF file.
struct GhostscriptRun {
    bool started = false;
    int exitCode = -1;
    // Standard output and error together.
    QString output;
    // One image a page (png16m renders only).
    QList<QImage> pages;

    // Exit code 0 and no "Error:" in the output.
    bool accepted() const { return started && exitCode == 0 && !output.contains(QLatin1String("Error:")); }
};

// Renders every page with "gs -dSAFER -dBATCH -dNOPAUSE -sDEVICE=png16m
// -r<dpi> -dTextAlphaBits=4 -dGraphicsAlphaBits=4" into PNG files beside
// `outputBase` (outputBase-1.png, -2.png, ...) and reads them back.
GhostscriptRun renderWithGhostscript(const QString &file, const QString &outputBase, int dpi = 72);

// The bounding box of each page's ink, in points, as the bbox device of
// Ghostscript reports it ("%%HiResBoundingBox: x0 y0 x1 y1", y up).
struct GhostscriptBoxes {
    GhostscriptRun run;
    QList<QRectF> boxes;
};
GhostscriptBoxes boundingBoxesWithGhostscript(const QString &file);

} // namespace testsupport
