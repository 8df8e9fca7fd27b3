/*
 * Runs the PostScript export as a task and turns success, failure and exceptions alike into one
 * final report of 100. The result is stored before that report, so a listener that asks
 * succeeded() sees the outcome.
 */
#include "export/PrintWorker.h"

#include "export/PrintJob.h"
#include "fileIO/MyProgressListener.h"

#include <exception>

PrintWorker::PrintWorker(PrintBook book, QString path) : m_book(std::move(book)), m_path(std::move(path))
{
}

void PrintWorker::run()
{
    QString error;
    bool written = false;
    try {
        // If this throws, the assignment is skipped and written stays false.
        written = PrintJob::writePostScript(m_path, m_book, &error);
    } catch (const std::exception &failure) {
        error = QString::fromUtf8(failure.what());
        qWarning("%s", qUtf8Printable(error));
    } catch (...) {
        error = QStringLiteral("PostScript not written to %1.").arg(m_path);
        qWarning("%s", qUtf8Printable(error));
    }
    m_succeeded.store(written);
    if (MyProgressListener *listener = progressListener())
        listener->progressChanged(written ? ProgressMessage::none() : ProgressMessage::failure(error), 100);
}
