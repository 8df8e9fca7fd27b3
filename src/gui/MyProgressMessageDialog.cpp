/*
 * Runs one piece of work, a MyProgressable or a plain function, on its own thread while exec()
 * keeps the dialog modal. Progress and failures from the worker go through progressChanged(), and
 * the end of the thread sends a last report, so exec() cannot wait for a silent task. start() and
 * the destructor both go through joinThread(), which waits for the worker before it lets go of the
 * task the worker is using.
 */
#include "gui/MyProgressMessageDialog.h"

#include "fileIO/MyProgressable.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

#include <exception>

MyProgressMessageDialog::MyProgressMessageDialog(QWidget *owner, std::shared_ptr<MyProgressable> task,
                                                 const QString &title)
    : BasicProgressDialog(owner, title), m_task(std::move(task))
{
    if (m_task)
        m_task->setProgressListener(this);
}

MyProgressMessageDialog::MyProgressMessageDialog(QWidget *owner, std::function<void()> run, const QString &title)
    : BasicProgressDialog(owner, title), m_run(std::move(run))
{
}

MyProgressMessageDialog::~MyProgressMessageDialog()
{
    // A task that is still running holds up the destruction here, while the members it uses and
    // the dialog it reports to still exist.
    joinThread();
}

bool MyProgressMessageDialog::hasTask() const
{
    return m_task || m_run;
}

void MyProgressMessageDialog::runGuarded()
{
    // This runs on the worker thread. An exception that left the thread's function would end the
    // whole program, so both handlers turn it into a failure report.
    try {
        if (m_task)
            m_task->run();
        else if (m_run)
            m_run();
    } catch (const std::exception &error) {
        progressChanged(ProgressMessage::failure(QString::fromLocal8Bit(error.what())), 100);
    } catch (...) {
        progressChanged(ProgressMessage::failure(QStringLiteral("The work failed.")), 100);
    }
}

int MyProgressMessageDialog::start()
{
    // A second start() also ends up here, because joinThread() has cleared both holders; exec()
    // still gives the caller an answer.
    if (!hasTask()) {
        progressChanged(ProgressMessage::none(), 100);
        return exec();
    }
    try {
        m_thread.reset(QThread::create([this] { runGuarded(); }));
        // Closes the dialog when the task ended without its closing report.
        QPointer<MyProgressMessageDialog> guard(this);
        // Connected before the thread starts, so that even a very short task cannot finish
        // unnoticed. With the dialog as context, the lambda runs on the dialog's thread.
        connect(m_thread.get(), &QThread::finished, this, [guard] {
            if (guard)
                guard->progressChanged(ProgressMessage::none(), 100);
        });
        m_thread->start();
    } catch (const std::exception &error) {
        m_thread.reset();
        m_task.reset();
        m_run = nullptr;
        progressChanged(ProgressMessage::failure(QString::fromLocal8Bit(error.what())), 100);
        return exec();
    }
    const int answer = exec();
    // The dialog may close before the work is over. For example, a report of 99 ends exec(), then
    // the last step throws: the join waits for that failure report, and the answer becomes
    // Rejected.
    joinThread();
    // What the task reported after the closing report (a failure in its
    // last step) is waiting for the dialog: deliver it, so that it counts.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    if (hasFailed()) {
        // Keeps result() in step with the value returned.
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    return answer;
}

void MyProgressMessageDialog::joinThread()
{
    if (m_thread) {
        // Destroying a QThread that still runs aborts the program, so the wait comes before the
        // reset. A second call finds nothing to join and does no harm.
        m_thread->wait();
        m_thread.reset();
    }
    m_task.reset();
    m_run = nullptr;
}
