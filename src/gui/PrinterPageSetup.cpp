/*
 * Translates in both directions between print attributes and Qt's printer. apply prepares a
 * printer before its dialog, chosen reads the result back afterwards, and layoutFor gives the
 * layout of each page at print time. Paper sizes are handled in points, but the printable area is
 * stored in inches.
 */
#include "gui/PrinterPageSetup.h"

#include <QPrinter>

namespace {

constexpr double POINTS_PER_INCH = 72.0;

// An unset orientation equals neither value and so gives portrait.
QPageLayout::Orientation layoutOrientation(std::optional<PrintAttributes::Orientation> orientation)
{
    return orientation == PrintAttributes::Orientation::Landscape
                   || orientation == PrintAttributes::Orientation::ReverseLandscape
               ? QPageLayout::Landscape
               : QPageLayout::Portrait;
}

} // namespace

void PrinterPageSetup::apply(const PrintAttributes &attributes, QPrinter &printer)
{
    printer.setDocName(attributes.jobName);
    // Puts the painter's origin at the paper's corner instead of the printable area's.
    printer.setFullPage(true);
    const QPageSize media =
        attributes.media && attributes.media->isValid() ? *attributes.media : QPageSize(QPageSize::Letter);
    printer.setPageLayout(QPageLayout(media, layoutOrientation(attributes.orientation), QMarginsF(0, 0, 0, 0)));
}

PrintAttributes PrinterPageSetup::chosen(const QPrinter &printer, const PrintAttributes &asked)
{
    PrintAttributes attributes = asked;
    const QPageLayout layout = printer.pageLayout();
    if (!layout.isValid())
        return attributes;
    attributes.media = layout.pageSize();
    if (layout.orientation() == QPageLayout::Landscape) {
        // Qt reports plain landscape for both kinds, so a reverse landscape that was asked for is
        // kept. A portrait choice clears the field, which layoutOrientation reads as portrait.
        if (asked.orientation != PrintAttributes::Orientation::ReverseLandscape)
            attributes.orientation = PrintAttributes::Orientation::Landscape;
    } else {
        attributes.orientation.reset();
    }
    // A QPageSize is not turned with the layout: Letter, 612 by 792 points, gives 8.5 by 11 inches
    // in landscape too.
    const QSizeF points = layout.pageSize().size(QPageSize::Point);
    attributes.printableArea = QRectF(0, 0, points.width() / POINTS_PER_INCH, points.height() / POINTS_PER_INCH);
    return attributes;
}

QPageLayout PrinterPageSetup::layoutFor(const PageFormat &format)
{
    const QPageSize paper(format.getPaperSize(), QPageSize::Point);
    // QPageLayout turns the paper itself for landscape, so the size handed to it must be the
    // unturned one.
    return QPageLayout(paper,
                       format.getOrientation() == PageFormat::PORTRAIT ? QPageLayout::Portrait : QPageLayout::Landscape,
                       QMarginsF(0, 0, 0, 0));
}
