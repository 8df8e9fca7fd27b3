#include "gui/BasicProgressDialog.h"

#include "gui/DialogPlacement.h"
#include "gui/ProgressTextBar.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>
#include <QShowEvent>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int BAR_WIDTH = 300;
constexpr int BAR_HEIGHT = 18;
constexpr int CLOSING_PERCENT = 99;

} // namespace

BasicProgressDialog::BasicProgressDialog(QWidget *owner, const QString &title) : QDialog(owner)
{
    setWindowTitle(title);
    setModal(true);
    m_bar = new ProgressTextBar(this);
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_bar->setTextVisible(false);
    m_bar->setMinimumSize(BAR_WIDTH, BAR_HEIGHT);
    m_bar->setMaximumHeight(BAR_HEIGHT);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_bar, 0, Qt::AlignCenter);
    DialogPlacement::packAndCentre(this);
}

bool BasicProgressDialog::closes(const ProgressMessage &message, int percent)
{
    return message.isFailure() || percent >= CLOSING_PERCENT;
}

void BasicProgressDialog::progressChanged(const ProgressMessage &message, int percent)
{
    percent = std::clamp(percent, 0, 100);
    const bool closing = closes(message, percent);
    if (QThread::currentThread() == thread()) {
        if (closing)
            m_closeRequested.store(true);
        apply(message, percent);
        return;
    }
    QPointer<BasicProgressDialog> guard(this);
    QMetaObject::invokeMethod(
        this,
        [guard, message, percent] {
            if (guard)
                guard->apply(message, percent);
        },
        Qt::QueuedConnection);
    // Marked only once the report is queued: whoever sees the mark finds the
    // report (and a failure in it) waiting to be delivered.
    if (closing)
        m_closeRequested.store(true);
}

void BasicProgressDialog::apply(const ProgressMessage &message, int percent)
{
    if (m_closed) {
        // A worker may fail after the report that closed the dialog (one
        // that reports 99 before it writes its file): the failure still
        // counts.
        if (message.isFailure() && !m_failed) {
            m_failed = true;
            m_failureReason = message.content();
        }
        return;
    }
    m_bar->setValue(percent);
    if (message.isFailure()) {
        m_failed = true;
        m_failureReason = message.content();
    } else if (percent < CLOSING_PERCENT) {
        m_bar->setBarText(message.content());
        m_bar->setTextVisible(!message.isNone());
    }
    if (closes(message, percent))
        finish();
}

void BasicProgressDialog::finish()
{
    m_closed = true;
    m_closeRequested.store(true);
    // done() hides the dialog and ends exec(); on a dialog not shown it only
    // records the result.
    done(m_failed ? QDialog::Rejected : QDialog::Accepted);
}

int BasicProgressDialog::exec()
{
    if (m_closeRequested.load()) {
        // The closing report came from another thread before the dialog
        // showed: deliver it now, so that a failure decides the answer.
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        m_closed = true;
        setResult(m_failed ? QDialog::Rejected : QDialog::Accepted);
        return result();
    }
    return QDialog::exec();
}

void BasicProgressDialog::reject()
{
    // Escape does not end the work.
}

void BasicProgressDialog::closeEvent(QCloseEvent *event)
{
    // Neither does the close box.
    event->ignore();
}

void BasicProgressDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_closed)
        return;
    // The closing report came before the dialog showed: close as soon as
    // the event loop runs (exec() has not entered it yet).
    QPointer<BasicProgressDialog> guard(this);
    QMetaObject::invokeMethod(
        this,
        [guard] {
            if (guard)
                guard->finish();
        },
        Qt::QueuedConnection);
}

int BasicProgressDialog::barValue() const
{
    return m_bar->value();
}

QString BasicProgressDialog::barText() const
{
    return m_bar->text();
}

bool BasicProgressDialog::hasFailed() const
{
    return m_failed;
}

bool BasicProgressDialog::isBarTextVisible() const
{
    return m_bar->isTextVisible();
}
