#pragma once

#include "gui/BasicProgressDialog.h"

#include <functional>
#include <memory>

class MyProgressable;
class QThread;

// A progress dialog that runs its task itself: start() runs the task on a
// thread of its own and shows the dialog modally until the task's closing
// report (a failure, or more than 98 percent; see BasicProgressDialog). The
// thread is joined before start() returns, so the task's result may be used
// right after; then the dialog drops the task and the thread.
//
// A task that throws is reported as a failure; a task that ends without a
// closing report closes the dialog when its thread ends.
class MyProgressMessageDialog : public BasicProgressDialog
{
    Q_OBJECT

public:
    // Registers the dialog as the task's listener and keeps the task.
    MyProgressMessageDialog(QWidget *owner, std::shared_ptr<MyProgressable> task,
                            const QString &title = DEFAULT_TITLE);
    // Runs the function, which reports to the dialog itself if it reports.
    MyProgressMessageDialog(QWidget *owner, std::function<void()> run, const QString &title = DEFAULT_TITLE);
    ~MyProgressMessageDialog() override;

    // Starts the task on a new thread and shows the dialog modally; returns
    // exec()'s answer once the dialog has closed and the thread has ended,
    // Rejected also when the task failed after its closing report (see
    // failureReason()).
    // A failure while starting closes the dialog and drops the task.
    int start();

    // True until start() has run the task.
    bool hasTask() const;

private:
    void runGuarded();
    void joinThread();

    std::shared_ptr<MyProgressable> m_task;
    std::function<void()> m_run;
    std::unique_ptr<QThread> m_thread;
};
