#pragma once

#include <memory>

class QPrinter;

// Where print jobs go. The real form prints on the system's default printer
// through QPrinter (its dialog is QPrintDialog, run through the prompt
// service); tests install a form that prints PDF files. Installing the real
// form also installs PrinterPrintService, so that new print books take the
// default printer's page. GUI thread only.
class PrintBackend
{
public:
    virtual ~PrintBackend() = default;

    // A new printer for a job: the system's default printer in the real
    // form. May raise StellarcException.
    virtual std::unique_ptr<QPrinter> createPrinter() const;
    // Whether the printer's pages must be painted on the GUI thread, a
    // page at a time: native printers whose driver is not thread-safe. PDF
    // files, and the PDF-based printers of CUPS, are painted on the print
    // thread.
    virtual bool paintsOnGuiThread(const QPrinter &printer) const;

    // The installed backend; the real form until another is installed.
    static const PrintBackend &current();
    // Installs the backend; null brings back the real form and its print
    // service.
    static void install(std::unique_ptr<PrintBackend> backend);

protected:
    PrintBackend() = default;
    PrintBackend(const PrintBackend &) = default;
    PrintBackend &operator=(const PrintBackend &) = default;

private:
    class Real;
};
