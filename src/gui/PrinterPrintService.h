#pragma once

#include "page/PrintService.h"

// The print service of the real print backend: the default page of the
// system's default printer (its paper, printable area and orientation), or
// the built-in portrait Letter page when there is no printer.
class PrinterPrintService : public PrintService
{
public:
    PrinterPrintService() = default;

    PageFormat defaultPage() const override;
};
