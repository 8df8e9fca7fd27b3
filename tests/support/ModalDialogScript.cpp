/*
 * Drives a modal dialog from timers, because the code that opens one usually blocks in its own
 * event loop. Call it before that code: it returns at once, and the timers fire inside the
 * dialog's loop.
 */
#include "support/ModalDialogScript.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace testsupport {

void whenModalShows(const QString &what, std::function<bool(QWidget &modal)> act)
{
    auto *poll = new QTimer(qApp);
    auto *deadline = new QTimer(qApp);
    // Captures by value, as both callbacks run after this function has returned. Whichever ends
    // the wait stops and deletes both timers.
    QObject::connect(poll, &QTimer::timeout, poll, [=] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || !act(*modal))
            return;
        poll->stop();
        deadline->stop();
        poll->deleteLater();
        deadline->deleteLater();
    });
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, deadline, [=] {
        poll->stop();
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
        ADD_FAILURE() << "the " << what.toStdString() << " did not show";
        poll->deleteLater();
        deadline->deleteLater();
    });
    poll->start(20);
    deadline->start(5000);
}

} // namespace testsupport
