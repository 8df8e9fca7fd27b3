#pragma once

#include "export/PrintAttributes.h"
#include "page/PageFormat.h"

#include <QPageLayout>

class QPrinter;

// Between the print path's attributes and page formats and Qt's printer:
// the medium and orientation become a QPageLayout with margins 0 (the
// imageable area is the print path's own), the job name the document name.
// QPageLayout has no reverse landscape: such a page is laid out landscape
// and painted turned by 180 degrees.
class PrinterPageSetup
{
public:
    PrinterPageSetup() = delete;

    // Sets the printer up for the attributes: document name, full page,
    // layout of the medium (Letter without one) and orientation.
    static void apply(const PrintAttributes &attributes, QPrinter &printer);
    // The attributes as the print dialog left the printer: its medium and
    // orientation (a reverse landscape asked for stays so), the printable
    // area the whole medium; the rest as asked.
    static PrintAttributes chosen(const QPrinter &printer, const PrintAttributes &asked);
    // The layout a page of the format is printed with.
    static QPageLayout layoutFor(const PageFormat &format);
};
