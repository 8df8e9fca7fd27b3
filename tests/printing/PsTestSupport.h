#pragma once

#include "gui/PrintBackend.h"
#include "page/PrintBook.h"
#include "support/Ghostscript.h"
#include "support/ImageCompare.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>

class QPainter;

// A printable that paints what the test gives it: the stand-in for a page.
class PaintingPrintable : public Printable
{
public:
    using Painting = std::function<void(QPainter &graphics, const PageFormat &format)>;

    explicit PaintingPrintable(Painting painting);

    void print(QPainter &graphics, const PageFormat &format, int pageIndex) override;

    int printCount() const { return m_printCount; }

private:
    Painting m_painting;
    int m_printCount = 0;
};

// Prints into a PDF file; the pages are painted where the test says.
class PdfBackend : public PrintBackend
{
public:
    PdfBackend(QString file, bool onGuiThread) : m_file(std::move(file)), m_onGuiThread(onGuiThread) {}

    std::unique_ptr<QPrinter> createPrinter() const override;
    bool paintsOnGuiThread(const QPrinter &) const override { return m_onGuiThread; }

private:
    QString m_file;
    bool m_onGuiThread;
};

// A portrait page format of the size in points, imageable over the whole.
PageFormat pageFormat(double width, double height, PageFormat::Orientation orientation = PageFormat::PORTRAIT);

PrintBook bookOf(const QList<PaintingPrintable::Painting> &pages, const PageFormat &format = pageFormat(612, 792));

// Our own rendering of a page of the book: one pixel a point, on white.
QImage renderOurs(const PrintBook &book, int index);

// A path in the suite's temporary folder (kept when the environment sets
// STELLARC_KEEP_TEST_FILES).
QString testFilePath(const QString &name);

// The text of each "%%Page:" section of a PostScript file.
QList<QByteArray> pageSections(const QByteArray &file);

// How gs's rendering of a page compares with ours.
struct PageMatch {
    testsupport::InkComparison ink;
    // Pixels ImageMagick's compare counts as differing at 10 % fuzz.
    double differingPixels = -1;
};
PageMatch matchPage(const QImage &ours, const QImage &theirs, const QString &name);

// The strictest figures the output is held to against our rendering.
constexpr double MIN_INK_OVERLAP = 0.97;
constexpr double MAX_MEAN_DIFFERENCE = 0.03;

// Renders the file with Ghostscript at 72 dpi and expects it accepted, one
// page for each of the book's and each page as we paint it (ink overlap,
// mean colour difference, and at most 5 % of the pixels differing by more
// than 10 % as ImageMagick's compare counts them). Gives the rendering.
testsupport::GhostscriptRun expectRendersAsOurs(const QString &file, const PrintBook &book, const QString &name);
