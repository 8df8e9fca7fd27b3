/*
 * Derives print attributes from a book's first page, applies attributes to a whole book, and
 * writes a book to a PostScript file. Page formats measure in points and the attributes' areas in
 * inches, so both directions convert by 72. Failures to write go through failed(), which logs the
 * reason, passes it on and gives false.
 */
#include "export/PrintJob.h"

#include "export/PsBookWriter.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QtDebug>

namespace {

constexpr double POINTS_PER_INCH = 72.0;

QPageSize::PageSizeId lookUp(const QSizeF &inches, PrintJob::MediaRule rule)
{
    // The fuzzy match allows small differences but not swapped sides, so callers pass the shorter
    // side first.
    const QPageSize::PageSizeId id = QPageSize::id(inches, QPageSize::Inch, QPageSize::FuzzyMatch);
    if (id == QPageSize::Custom)
        return QPageSize::Letter;
    if (rule == PrintJob::MediaRule::LetterOrLegal && id != QPageSize::Letter && id != QPageSize::Legal)
        return QPageSize::Letter;
    return id;
}

bool failed(QString *error, const QString &reason)
{
    // The reason may hold a file name with a percent sign, so it is passed as an argument and not
    // as the format.
    qWarning("%s", qUtf8Printable(reason));
    if (error)
        *error = reason;
    return false;
}

} // namespace

PrintAttributes PrintJob::attributesForBook(const PrintBook &book, MediaRule rule)
{
    PrintAttributes attributes;
    QPageSize::PageSizeId id = QPageSize::Letter;
    if (!book.isEmpty()) {
        const PageFormat &format = book.at(0).format;
        const double width = format.getWidth() / POINTS_PER_INCH;
        const double height = format.getHeight() / POINTS_PER_INCH;
        // A page of 842 x 595 points is looked up as 8.26 x 11.69 inches, which is A4, and marked
        // landscape. A square page gets no orientation.
        if (width <= height) {
            id = lookUp(QSizeF(width, height), rule);
        } else {
            id = lookUp(QSizeF(height, width), rule);
            attributes.orientation = PrintAttributes::Orientation::Landscape;
        }
    }
    const QPageSize media(id);
    attributes.media = media;
    // The size is the upright medium's even for a landscape page: Letter gives 612 x 792 points,
    // so 8.5 x 11 inches.
    const QSizeF points = media.size(QPageSize::Point);
    attributes.printableArea = QRectF(0, 0, points.width() / POINTS_PER_INCH, points.height() / POINTS_PER_INCH);
    return attributes;
}

void PrintJob::applyPrintAttributes(const PrintAttributes &attributes, PrintBook &book)
{
    PageFormat format;
    if (attributes.media && attributes.media->isValid())
        format.setPaperSize(attributes.media->size(QPageSize::Point));
    PageFormat::Orientation orientation = PageFormat::PORTRAIT;
    if (attributes.orientation == PrintAttributes::Orientation::Landscape)
        orientation = PageFormat::LANDSCAPE;
    else if (attributes.orientation == PrintAttributes::Orientation::ReverseLandscape)
        orientation = PageFormat::REVERSE_LANDSCAPE;
    format.setOrientation(orientation);
    if (attributes.printableArea) {
        const QRectF &area = *attributes.printableArea;
        format.setImageableArea(QRectF(area.x() * POINTS_PER_INCH, area.y() * POINTS_PER_INCH,
                                       area.width() * POINTS_PER_INCH, area.height() * POINTS_PER_INCH));
    }
    book.setFormat(format);
}

bool PrintJob::writePostScript(const QString &path, const PrintBook &book, QString *error)
{
    if (book.isEmpty())
        return failed(error, QStringLiteral("PostScript not written to %1: the book holds no page.").arg(path));
    PrintAttributes attributes = attributesForBook(book);
    attributes.quality = PrintAttributes::Quality::High;
    attributes.jobName = QFileInfo(path).fileName();

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(error, QStringLiteral("Can't write the file %1: %2").arg(path, file.errorString()));
    QString reason;
    if (!PsBookWriter::write(file, book, attributes.jobName, &reason)) {
        // QSaveFile writes to a temporary file, so cancelling drops the partial output and leaves
        // the target as it was.
        file.cancelWriting();
        return failed(error, QStringLiteral("PostScript not written to %1: %2").arg(path, reason));
    }
    // The target is replaced only here, and an earlier write error also makes commit() fail.
    if (!file.commit())
        return failed(error, QStringLiteral("Can't write the file %1: %2").arg(path, file.errorString()));
    return true;
}
