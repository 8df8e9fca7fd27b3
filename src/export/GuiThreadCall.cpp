/*
 * Calls the work directly on the application's thread, or else queues it there and blocks until it
 * is done.
 */
#include "export/GuiThreadCall.h"

#include <QCoreApplication>
#include <QThread>

#include <exception>

void GuiThreadCall::run(const std::function<void()> &work)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application || QThread::currentThread() == application->thread()) {
        work();
        return;
    }
    std::exception_ptr error;
    QMetaObject::invokeMethod(
        application,
        [&work, &error] {
            // An exception must not escape into Qt's event loop, so error carries it back.
            try {
                work();
            } catch (...) {
                error = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (error)
        std::rethrow_exception(error);
}
