/*
 * Keeps one backend for the process and lets the base class's own virtual methods serve as the
 * real form. That form is created on the first call of current, or when install is given null.
 */
#include "gui/PrintBackend.h"

#include "gui/PrinterPrintService.h"
#include "page/PrintService.h"

#include <QPrinter>

class PrintBackend::Real final : public PrintBackend
{
};

namespace {

std::unique_ptr<PrintBackend> &installed()
{
    // Holds no widget.
    static std::unique_ptr<PrintBackend> backend;
    return backend;
}

} // namespace

std::unique_ptr<QPrinter> PrintBackend::createPrinter() const
{
    return std::make_unique<QPrinter>(QPrinter::HighResolution);
}

// PDF is tested first, so a PDF printer is painted off the GUI thread on any platform; a native
// printer on Windows or macOS gives true.
bool PrintBackend::paintsOnGuiThread(const QPrinter &printer) const
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return false;
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // CUPS printers are painted as PDF, then spooled.
    return false;
#else
    return true;
#endif
}

const PrintBackend &PrintBackend::current()
{
    std::unique_ptr<PrintBackend> &backend = installed();
    if (!backend)
        backend = std::make_unique<Real>();
    return *backend;
}

void PrintBackend::install(std::unique_ptr<PrintBackend> backend)
{
    if (!backend) {
        backend = std::make_unique<Real>();
        PrintService::install(std::make_shared<PrinterPrintService>());
    }
    // The old backend is destroyed here, so a reference taken from current must not be kept across
    // an install.
    installed() = std::move(backend);
}
