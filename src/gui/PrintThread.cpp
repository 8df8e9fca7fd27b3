/*
 * Prints a recorded book page by page through a single painter that stays open for the whole job.
 * The constructor starts the thread; run calls printBook, which passes each page and the closing
 * of the painter through step, so that they run on the GUI thread where the printer needs it.
 * Errors travel as exceptions up to run, which reports them by a call queued for the GUI thread.
 */
#include "gui/PrintThread.h"

#include "export/GuiThreadCall.h"
#include "gui/PrinterPageSetup.h"
#include "gui/Prompter.h"
#include "gui/Test.h"
#include "util/StellarcException.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>

#include <exception>

namespace {

constexpr double POINTS_PER_INCH = 72.0;

// In error texts a PDF printer is named by its output file.
QString printerName(const QPrinter &printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return printer.outputFileName();
    return printer.printerName();
}

} // namespace

PrintThread::PrintThread(std::unique_ptr<QPrinter> printer, PrintBook book, bool paintsOnGuiThread, QObject *parent)
    : QThread(parent), m_printer(std::move(printer)), m_book(std::move(book)), m_paintsOnGuiThread(paintsOnGuiThread)
{
    connect(this, &QThread::finished, this, &QObject::deleteLater);
    start();
}

// Waits in slices of 20 ms and delivers queued calls in between; a plain wait would deadlock with
// a page that is itself waiting for the GUI thread.
PrintThread::~PrintThread()
{
    // The thread uses m_printer and m_book, so it must have ended before the members are
    // destroyed. The request is noticed only between pages.
    requestInterruption();
    // A page waiting for the GUI thread is painted while we wait.
    while (!wait(20))
        QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::MetaCall);
}

void PrintThread::run()
{
    // An exception leaving run would terminate the program.
    try {
        printBook();
        m_succeeded.store(true);
    } catch (const std::exception &failure) {
        reportFailure(QString::fromUtf8(failure.what()));
    } catch (...) {
        reportFailure(QStringLiteral("The pages could not be printed."));
    }
}

// The work passed in captures locals by reference, so it has to be finished when this returns.
void PrintThread::step(const std::function<void()> &work)
{
    if (m_paintsOnGuiThread)
        GuiThreadCall::run(work);
    else
        work();
}

void PrintThread::printBook()
{
    QPainter graphics;
    for (qsizetype i = 0; i < m_book.size(); ++i) {
        if (isInterruptionRequested())
            break;
        step([&] { printPage(graphics, i); });
    }
    bool ended = true;
    // With an empty book the painter never began, which counts as ended. The printer's state is
    // read only after this, once the last page has been handed over.
    step([&] { ended = !graphics.isActive() || graphics.end(); });
    if (!ended || m_printer->printerState() == QPrinter::Error || m_printer->printerState() == QPrinter::Aborted)
        throw StellarcException(QStringLiteral("The printer %1 failed.").arg(printerName(*m_printer)));
}

void PrintThread::printPage(QPainter &graphics, qsizetype index)
{
    const PrintBook::Entry &entry = m_book.at(index);
    // Set before the page begins, the layout holds for it.
    m_printer->setPageLayout(PrinterPageSetup::layoutFor(entry.format));
    // The painter begins with the first page, while later ones need newPage; the page number in
    // the message counts from 1.
    if (index == 0) {
        if (!graphics.begin(m_printer.get()))
            throw StellarcException(QStringLiteral("The printer %1 could not be started.").arg(printerName(*m_printer)));
    } else if (!m_printer->newPage()) {
        throw StellarcException(QStringLiteral("The printer %1 could not begin page %2.")
                                    .arg(printerName(*m_printer))
                                    .arg(index + 1));
    }
    // The page has already begun, so an entry without a printable comes out blank and later pages
    // keep their places.
    if (!entry.printable)
        return;
    graphics.save();
    // Device dots per point: at 600 dpi, 600 / 72 = 8.33. Without the restore below, the next page
    // on the same painter would be scaled twice.
    const double scale = m_printer->resolution() / POINTS_PER_INCH;
    graphics.scale(scale, scale);
    if (entry.format.getOrientation() == PageFormat::REVERSE_LANDSCAPE) {
        // Turns the page about its centre: on 792 by 612 points, the origin lands at (792, 612).
        graphics.translate(entry.format.getWidth(), entry.format.getHeight());
        graphics.rotate(180);
    }
    entry.printable->print(graphics, entry.format, int(index));
    graphics.restore();
}

void PrintThread::reportFailure(const QString &reason)
{
    const QString text = ERROR_PREFIX + reason;
    qWarning("%s", qUtf8Printable(text));
    QCoreApplication *application = QCoreApplication::instance();
    if (!application) {
        qWarning("Error printing");
        return;
    }
    // Queued, so that the print thread does not wait for the message box to close. The text is
    // captured by value because the call runs after this method has returned.
    QMetaObject::invokeMethod(
        application,
        [text] {
            try {
                Prompter::get().inform(Test::mainFrame(), QStringLiteral("Message"), text);
            } catch (...) {
                qWarning("Error printing");
            }
        },
        Qt::QueuedConnection);
}
