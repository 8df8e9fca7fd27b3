/*
 * Checks when the progress dialogs close and with which answer. A report made on another thread is
 * queued and applied once the GUI thread handles events, through deliver() or inside exec(). From
 * 99 up a report closes the dialog as accepted, a failure closes it as rejected whatever its
 * percentage, and lower ones just move the bar. MyProgressMessageDialog also runs a task on a
 * thread of its own, and start() returns after that thread has ended.
 */
#include "fileIO/MyProgressable.h"
#include "gui/BasicProgressDialog.h"
#include "gui/MyProgressMessageDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// Reports from a thread of its own, as the workers do, and waits until the
// thread has ended; the report is then queued for the dialog's thread.
void reportFromWorker(MyProgressListener &listener, const ProgressMessage &message, int percent)
{
    std::thread worker([&] { listener.progressChanged(message, percent); });
    worker.join();
}

// Lets the queued reports reach the dialog.
void deliver()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Runs exec() and answers whether it returned within the time.
bool execReturns(QDialog &dialog, int milliseconds = 5000)
{
    // The flag tells a timeout from a normal end, as exec()'s own answer is dropped here; callers
    // read it from result(). A dialog that never closes thus fails its test after 5 seconds by
    // default rather than hanging the suite.
    bool timedOut = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &dialog, [&] {
        timedOut = true;
        dialog.done(-1);
    });
    watchdog.start(milliseconds);
    dialog.exec();
    return !timedOut;
}

struct Report
{
    ProgressMessage message;
    int percent;
    int value;
    bool textVisible;
    QString text;
};

} // namespace

TEST(ProgressDialogTest, WorkerReportsSetValueAndText)
{
    // %p, %v and %m are placeholders in a QProgressBar format, yet these texts must come back
    // unexpanded. The value -5 is clamped to 0, and 98 is the highest that leaves the dialog open.
    const QList<Report> reports = {
        {ProgressMessage::none(), 10, 10, false, {}},
        {ProgressMessage::text(QStringLiteral("50%p")), 50, 50, true, QStringLiteral("50%p")},
        {ProgressMessage::text(QStringLiteral("%v of %m")), 60, 60, true, QStringLiteral("%v of %m")},
        {ProgressMessage::none(), -5, 0, false, {}},
        {ProgressMessage::text(QStringLiteral("98")), 98, 98, true, QStringLiteral("98")},
    };
    BasicProgressDialog dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Rendering in progress"));
    for (const Report &report : reports) {
        SCOPED_TRACE(report.percent);
        reportFromWorker(dialog, report.message, report.percent);
        deliver();
        EXPECT_EQ(dialog.barValue(), report.value);
        EXPECT_EQ(dialog.isBarTextVisible(), report.textVisible);
        if (report.textVisible) {
            EXPECT_EQ(dialog.barText(), report.text);
        }
        EXPECT_FALSE(dialog.isCloseRequested());
    }
}

TEST(ProgressDialogTest, ClosingReportsEndTheShownDialog)
{
    struct Case
    {
        const char *name;
        bool messageDialog;
        ProgressMessage message;
        int percent;
        int value;
        int answer;
    };
    // 250 is clamped to 100. The failures at 40 and 20 show that a failure closes the dialog below
    // 99 too, and leaves the bar at the reported value.
    const QList<Case> cases = {
        {"basic 99", false, ProgressMessage::none(), 99, 99, QDialog::Accepted},
        {"basic 250", false, ProgressMessage::none(), 250, 100, QDialog::Accepted},
        {"basic failure", false, ProgressMessage::failure(QStringLiteral("disk full")), 40, 40, QDialog::Rejected},
        {"message 99", true, ProgressMessage::none(), 99, 99, QDialog::Accepted},
        {"message failure", true, ProgressMessage::failure(QStringLiteral("disk full")), 20, 20,
         QDialog::Rejected},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<BasicProgressDialog> dialog;
        if (c.messageDialog)
            dialog = std::make_unique<MyProgressMessageDialog>(nullptr, std::function<void()>());
        else
            dialog = std::make_unique<BasicProgressDialog>(nullptr);
        std::thread worker;
        // The zero timer fires once exec() runs its event loop, so the report meets a dialog that
        // is already shown.
        QTimer::singleShot(0, dialog.get(), [&] {
            worker = std::thread([&] { dialog->progressChanged(c.message, c.percent); });
        });
        EXPECT_TRUE(execReturns(*dialog));
        // The thread uses the dialog by reference and must end before it goes; destroying a
        // std::thread that is still joinable would also end the program.
        worker.join();
        EXPECT_EQ(dialog->result(), c.answer);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->barValue(), c.value);
        if (c.message.isFailure()) {
            EXPECT_EQ(dialog->failureReason(), QStringLiteral("disk full"));
        }
    }
}

TEST(ProgressDialogTest, CloseBeforeExecEndsTheDialogAtOnce)
{
    BasicProgressDialog dialog(nullptr, QStringLiteral("Saving in progress..."));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Saving in progress..."));
    reportFromWorker(dialog, ProgressMessage::none(), 100);
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(execReturns(dialog));
    // Well under the 5 second watchdog, so the close must come from the queued report.
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    // Delivered before exec() but after the report was applied: the dialog
    // closes as it shows.
    BasicProgressDialog applied(nullptr);
    applied.progressChanged(ProgressMessage::none(), 100);
    EXPECT_TRUE(execReturns(applied));
}

TEST(ProgressDialogTest, FailureReportedBeforeExecDecidesTheAnswer)
{
    // The worker failed and ended before the GUI thread reached exec(): its
    // queued report must still count as a failure, not as success.
    BasicProgressDialog dialog(nullptr);
    // The percentage is 100, which alone would mean success; the failure message takes precedence.
    reportFromWorker(dialog, ProgressMessage::failure(QStringLiteral("disk full")), 100);
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(dialog.failureReason(), QStringLiteral("disk full"));
}

TEST(ProgressDialogTest, EscapeAndCloseBoxCloseNeither)
{
    for (bool messageDialog : {false, true}) {
        SCOPED_TRACE(messageDialog);
        std::unique_ptr<BasicProgressDialog> dialog;
        if (messageDialog)
            dialog = std::make_unique<MyProgressMessageDialog>(nullptr, std::function<void()>());
        else
            dialog = std::make_unique<BasicProgressDialog>(nullptr);
        bool stillOpen = false;
        // Three ways of closing a dialog are tried in turn. Visibility is read before the 100
        // report, which then ends exec() properly; without that report the dialog would stay until
        // the watchdog fired.
        QTimer::singleShot(0, dialog.get(), [&] {
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
            dialog->close();
            QCloseEvent event;
            QApplication::sendEvent(dialog.get(), &event);
            stillOpen = dialog->isVisible();
            dialog->progressChanged(ProgressMessage::none(), 100);
        });
        EXPECT_TRUE(execReturns(*dialog));
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
    }
}

namespace {

// Reports the given percentages, then waits until it is released.
class SteppedTask : public MyProgressable
{
public:
    explicit SteppedTask(QList<int> steps) : m_steps(std::move(steps)) {}

    void run() override
    {
        for (int step : m_steps)
            progressListener()->progressChanged(ProgressMessage::none(), step);
        // Set after the last report, so a reader that sees it true knows the steps have been sent.
        // The loop then holds the thread until released is set; without that, start() would keep
        // waiting.
        ran = true;
        while (!released.load())
            std::this_thread::yield();
    }

    std::atomic_bool released{false};
    std::atomic_bool ran{false};

private:
    QList<int> m_steps;
};

} // namespace

TEST(ProgressDialogTest, MessageDialogStaysAt98AndClosesAt99)
{
    auto task = std::make_shared<SteppedTask>(QList<int>{10, 98});
    MyProgressMessageDialog dialog(nullptr, task);
    bool openAt98 = false;
    std::thread releaser;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &dialog, [&] {
        // Both are needed: ran says the reports were sent, barValue() that the last of them has
        // arrived.
        if (!task->ran.load() || dialog.barValue() != 98)
            return;
        // Stopping first keeps this body from running twice: assigning to a releaser that is still
        // joinable would end the program.
        poll.stop();
        openAt98 = dialog.isVisible();
        // Reported while the task still runs: the dialog closes, start()
        // waits for the thread.
        dialog.progressChanged(ProgressMessage::none(), 99);
        releaser = std::thread([&] {
            // The task outlives the closing report by about 50 ms, so a start() that returned
            // without waiting would find released still false.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            task->released = true;
        });
    });
    poll.start(5);
    const int answer = dialog.start();
    // start() came back after the task's thread had ended.
    EXPECT_TRUE(task->released.load());
    releaser.join();
    EXPECT_TRUE(openAt98);
    EXPECT_EQ(answer, QDialog::Accepted);
    EXPECT_TRUE(task->released.load());
    EXPECT_FALSE(dialog.hasTask());
    // Neither the dialog nor its thread keeps a reference to the task once start() is back.
    EXPECT_EQ(task.use_count(), 1);
}

TEST(ProgressDialogTest, MessageDialogReportsAThrowingTaskAsFailure)
{
    // The exception is thrown on the task's thread, where leaving it uncaught would end the
    // program; its what() text must become the failure reason.
    MyProgressMessageDialog dialog(nullptr, std::function<void()>([] { throw std::runtime_error("broken"); }));
    EXPECT_EQ(dialog.start(), QDialog::Rejected);
    EXPECT_EQ(dialog.failureReason(), QStringLiteral("broken"));

    // A task that never reports closes the dialog when its thread ends.
    MyProgressMessageDialog silent(nullptr, std::function<void()>([] {}));
    EXPECT_EQ(silent.start(), QDialog::Accepted);
}

TEST(ProgressDialogTest, MessageDialogCountsAFailureAfterTheClosingReport)
{
    // The task reports 99 (the dialog closes) and then fails in its last
    // step, as a writer that writes its file after 99 may.
    struct LateFailure : MyProgressable
    {
        void run() override
        {
            progressListener()->progressChanged(ProgressMessage::none(), 99);
            // Gives the dialog time to close on 99, so the failure arrives after an accepting
            // answer and must turn it into a rejection.
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            progressListener()->progressChanged(ProgressMessage::failure(QStringLiteral("disk full")), 100);
        }
    };
    MyProgressMessageDialog dialog(nullptr, std::make_shared<LateFailure>());
    EXPECT_EQ(dialog.start(), QDialog::Rejected);
    EXPECT_EQ(dialog.failureReason(), QStringLiteral("disk full"));
    EXPECT_FALSE(dialog.isVisible());
}
