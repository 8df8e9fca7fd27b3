#include "gui/MessageBarSink.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

MessageBarSink::MessageBarSink(QLabel *label) : m_label(label) {}

void MessageBarSink::showStatusMessage(const QString &message)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return;
    if (QThread::currentThread() == application->thread()) {
        if (m_label)
            m_label->setText(message);
        return;
    }
    // Queued to the GUI thread, which finds out there whether the label is
    // still alive.
    QMetaObject::invokeMethod(
        application,
        [label = m_label, message] {
            if (label)
                label->setText(message);
        },
        Qt::QueuedConnection);
}
