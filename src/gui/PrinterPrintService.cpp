/*
 * Turns the default printer's page layout into a PageFormat, or a default-constructed one when
 * there is no printer or its layout is invalid.
 */
#include "gui/PrinterPrintService.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

PageFormat PrinterPrintService::defaultPage() const
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return PageFormat();
    const QPrinter printer(info);
    const QPageLayout layout = printer.pageLayout();
    if (!layout.isValid())
        return PageFormat();
    const QSizeF paper = layout.pageSize().size(QPageSize::Point);
    // The printable area on the paper as it is fed (portrait).
    QPageLayout portrait = layout;
    // Paper and printable area are both passed unrotated; only the last argument carries the
    // orientation of the original layout.
    portrait.setOrientation(QPageLayout::Portrait);
    const QRectF printable = portrait.paintRect(QPageLayout::Point);
    return PageFormat(paper, printable,
                      layout.orientation() == QPageLayout::Landscape ? PageFormat::LANDSCAPE : PageFormat::PORTRAIT);
}
