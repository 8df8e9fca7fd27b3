/*
 * Shows a status message directly when called on the application's thread and queues it to that
 * thread otherwise; without an application object the message is dropped.
 */
#include "gui/MessageBarSink.h"

#include "gui/LayerBrowser.h"

#include <QCoreApplication>
#include <QThread>

void MessageBarSink::showStatusMessage(const QString &message)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return;
    if (QThread::currentThread() == application->thread()) {
        LayerBrowser::showMessage(message);
        return;
    }
    QMetaObject::invokeMethod(
        application, [message] { LayerBrowser::showMessage(message); }, Qt::QueuedConnection);
}
