// The parts of PrintJob that need the program's windows (see export/PrintJob.h).
#include "export/PrintJob.h"

#include "export/PrintWorker.h"
#include "gui/BasicProgressDialog.h"
#include "gui/FileOperations.h"
#include "gui/PrintBackend.h"
#include "gui/PrintThread.h"
#include "gui/PrinterPageSetup.h"
#include "gui/Prompter.h"
#include "gui/Test.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QThread>

#include <exception>
#include <memory>

// False for an empty book, an empty path, a failed recording or a failed worker. The caller is
// held in the dialog's event loop while a second thread writes.
bool PrintJob::exportPostScript(const PrintBook &book)
{
    if (book.isEmpty())
        return false;
    const QString path = FileOperations::exportToPs();
    if (path.isEmpty())
        return false;
    PrintBook recorded;
    try {
        // Recorded here, on the GUI thread: the worker never paints live
        // elements.
        recorded = book.snapshot();
    } catch (const std::exception &failure) {
        qWarning("PostScript not written to %s: %s", qUtf8Printable(path), failure.what());
        return false;
    }
    PrintWorker worker(std::move(recorded), path);
    BasicProgressDialog dialog(Test::mainFrame(), QStringLiteral("Writing in progress..."));
    worker.setProgressListener(&dialog);
    // The thread uses the worker, a local, by reference, so it has to end before this method does.
    // The dialog may return earlier; wait covers that, and the result is read only afterwards.
    const std::unique_ptr<QThread> thread(QThread::create([&worker] { worker.run(); }));
    thread->start();
    dialog.exec();
    thread->wait();
    return worker.succeeded();
}

// Null when the user cancels the dialog or when the setup fails, which is also reported. The
// returned thread has already started and deletes itself, so a caller must not delete it or hold
// on to the pointer.
PrintThread *PrintJob::printInThread(PrintAttributes attributes, const PrintBook &book)
{
    attributes.jobName = JOB_NAME;
    try {
        const PrintBackend &backend = PrintBackend::current();
        std::unique_ptr<QPrinter> printer = backend.createPrinter();
        // Done before the dialog, so that it opens with the asked paper and orientation; chosen
        // then reads back what the user left.
        PrinterPageSetup::apply(attributes, *printer);
        if (!Prompter::get().runPrintDialog(Test::mainFrame(), *printer))
            return nullptr;
        // The chosen paper goes into a copy, not into the caller's book.
        PrintBook printed = book;
        applyPrintAttributes(PrinterPageSetup::chosen(*printer, attributes), printed);
        // Recorded here, on the GUI thread, as the pages are now; the user
        // may go on editing while they print.
        PrintBook recorded = printed.snapshot();
        // Asked while printer still holds its object; the move below leaves it null.
        const bool onGuiThread = backend.paintsOnGuiThread(*printer);
        return new PrintThread(std::move(printer), std::move(recorded), onGuiThread, QCoreApplication::instance());
    } catch (const std::exception &failure) {
        PrintThread::reportFailure(QString::fromUtf8(failure.what()));
    } catch (...) {
        PrintThread::reportFailure(QStringLiteral("The print job could not be set up."));
    }
    return nullptr;
}
