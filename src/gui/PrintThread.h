#pragma once

#include "page/PrintBook.h"

#include <QString>
#include <QThread>

#include <atomic>
#include <memory>

class QPainter;
class QPrinter;

// Prints a book on a printer on a thread of its own, started by the
// constructor: every entry on a page of its format (the printer's layout
// follows the format; the painter works in points; a reverse landscape page
// is turned by 180 degrees). The book must be recorded (PrintBook::snapshot):
// it is painted off the GUI thread. Where the printer needs the GUI thread,
// each page is painted there in turn, the event loop running between pages.
//
// A failure is shown as "Printing Error. " and its reason in the main
// window's message box; when even that fails, "Error printing" goes to the
// diagnostic output. The thread deletes itself when it has finished; it is
// owned by the application, which waits for it when it quits.
class PrintThread : public QThread
{
    Q_OBJECT

public:
    static inline const QString ERROR_PREFIX = QStringLiteral("Printing Error. ");

    PrintThread(std::unique_ptr<QPrinter> printer, PrintBook book, bool paintsOnGuiThread, QObject *parent);
    ~PrintThread() override;

    // True once every page was printed.
    bool succeeded() const { return m_succeeded.load(); }

    // Shows "Printing Error. " + reason on the GUI thread (from any thread).
    static void reportFailure(const QString &reason);

protected:
    void run() override;

private:
    void printBook();
    void printPage(QPainter &graphics, qsizetype index);
    // Runs a step of painting where the printer needs it.
    void step(const std::function<void()> &work);

    std::unique_ptr<QPrinter> m_printer;
    PrintBook m_book;
    bool m_paintsOnGuiThread;
    std::atomic_bool m_succeeded{false};
};
