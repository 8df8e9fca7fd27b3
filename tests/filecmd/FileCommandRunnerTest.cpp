// The runner of the file commands: the work on a worker behind the modal
// progress dialog, the result or failure handed to the continuation on the
// GUI thread, the dialog closed on every path.
#include "FileCommandTestSupport.h"

#include "gui/BasicProgressDialog.h"
#include "gui/FileCommandRunner.h"
#include "gui/FileCommands.h"
#include "gui/Test.h"
#include "util/StellarcException.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// What the GUI thread saw of the modal dialog while the work ran.
struct ModalWatch
{
    QString title;
    bool sawProgressDialog = false;
    bool recorded = false;
    // Turns null when the dialog is deleted, and is also null if the watcher never saw one.
    QPointer<QWidget> dialog;
    // The bar's texts as they changed.
    QStringList texts;
};

// Polls the modal dialog on the GUI thread while run() waits in exec();
// closes it after five seconds so that a fault fails the test, not hangs it.
class ModalWatcher
{
public:
    // The watch is held by reference and must outlive the watcher. The tests keep the watcher in
    // an inner block, so its timers are gone before the watch is read.
    explicit ModalWatcher(ModalWatch &watch)
    {
        // The timer fires only while an event loop runs, which here is the one of the modal
        // dialog. Making the timer the context object ends the connection together with it.
        QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [&watch] {
            QWidget *modal = QApplication::activeModalWidget();
            auto *progress = qobject_cast<BasicProgressDialog *>(modal);
            if (progress == nullptr)
                return;
            // For an empty list the index is -1 and value() returns an empty string, so the first
            // non-empty text is added. Later polls that see the same text add nothing.
            if (progress->isBarTextVisible() && watch.texts.value(watch.texts.size() - 1) != progress->barText())
                watch.texts << progress->barText();
            watch.sawProgressDialog = true;
            watch.title = modal->windowTitle();
            watch.dialog = modal;
            // Once true, recorded stays true, so one poll that finds the dialog registered with
            // the main frame is enough.
            if (::Test *frame = ::Test::mainFrame())
                watch.recorded = watch.recorded || frame->getProgressDialog() == modal;
        });
        // Hiding a QDialog ends its exec(), so the waiting run can return after the failure has
        // been noted.
        QObject::connect(&m_deadline, &QTimer::timeout, &m_deadline, [] {
            ADD_FAILURE() << "the progress dialog stayed open";
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->hide();
        });
        // At 5 ms a job of 300 ms leaves room for some 60 polls and one of 100 ms for about 20,
        // while a job that ends at once may be missed altogether.
        m_poll.start(5);
        m_deadline.setSingleShot(true);
        m_deadline.start(5000);
    }

private:
    QTimer m_poll;
    QTimer m_deadline;
};

struct Threads
{
    // Atomic because the worker writes it and the GUI thread reads it. The continuation's pointer
    // is plain, as it is expected to be written on the same thread that reads it.
    std::atomic<QThread *> job{nullptr};
    QThread *continuation = nullptr;
};

TEST_F(FileCommandTest, JobsThatEndAtOnceLateOrByThrowing)
{
    QThread *gui = QThread::currentThread();
    struct Row
    {
        const char *name;
        std::function<QString()> job;
        QString result;
        QString failure;
    };
    // The rows cover a job that may end before the dialog is up, one that ends well after, and one
    // that throws. An empty failure marks the rows that must succeed.
    const QList<Row> rows = {
        {"at once", [] { return QStringLiteral("first"); }, "first", ""},
        {"late",
         [] {
             std::this_thread::sleep_for(std::chrono::milliseconds(300));
             return QStringLiteral("late");
         },
         "late", ""},
        {"throwing", []() -> QString { throw StellarcException(QStringLiteral("broken file")); }, "", "broken file"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Threads threads;
        ModalWatch watch;
        bool continued = false;
        {
            ModalWatcher watcher(watch);
            // The call is expected to return only after the continuation has run, as continued is
            // checked right after it. That is also why both lambdas can capture locals by
            // reference.
            FileCommandRunner::run<QString>(
                {QStringLiteral("Writing in progress..."), false},
                [&threads, &row] {
                    threads.job = QThread::currentThread();
                    return row.job();
                },
                [&](FileCommandOutcome<QString> outcome) {
                    threads.continuation = QThread::currentThread();
                    continued = true;
                    // An outcome holds either a result or a failure, never both: on success the
                    // message is empty and error is null; on failure error is set and value_or
                    // falls back to the empty string.
                    EXPECT_EQ(outcome.succeeded(), row.failure.isEmpty());
                    EXPECT_EQ(outcome.result.value_or(QString()), row.result);
                    EXPECT_EQ(outcome.failure, row.failure);
                    EXPECT_EQ(outcome.error != nullptr, !row.failure.isEmpty());
                    // The dialog is gone before the continuation runs.
                    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
                });
        }
        EXPECT_TRUE(continued);
        // Shows that the job ran at all; without it, the comparison with the GUI thread would also
        // pass for a null pointer.
        EXPECT_NE(threads.job.load(), nullptr);
        EXPECT_NE(threads.job.load(), gui);
        EXPECT_EQ(threads.continuation, gui);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        // Holds for a deleted dialog and for one that was never seen, so it fits the quick rows
        // too.
        EXPECT_TRUE(watch.dialog.isNull());
        // Only the late job surely outlasts a poll, so only this row may demand that the dialog
        // was seen.
        if (QString(row.name) == QStringLiteral("late")) {
            EXPECT_TRUE(watch.sawProgressDialog);
            EXPECT_EQ(watch.title, QStringLiteral("Writing in progress..."));
        }
    }
}

TEST_F(FileCommandTest, JobReportsItsProgressToTheDialog)
{
    ModalWatch watch;
    // Stays -1 if the continuation never runs and becomes -1 if there is no result, so 5 proves
    // both that it ran and that the value arrived.
    int seen = -1;
    {
        ModalWatcher watcher(watch);
        FileCommandRunner::runWithProgress<int>(
            {QStringLiteral("Saving in progress..."), false},
            [](MyProgressListener &listener) {
                listener.progressChanged(ProgressMessage::text(QStringLiteral("half")), 50);
                // Keeps the dialog open after the report, so that the watcher has time to read the
                // new text; an immediate return could close it unseen.
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                return 5;
            },
            [&seen](FileCommandOutcome<int> outcome) { seen = outcome.result.value_or(-1); });
    }
    EXPECT_EQ(seen, 5);
    EXPECT_EQ(watch.title, QStringLiteral("Saving in progress..."));
    // Many polls see the same text, but a repeat is not recorded, so one report leaves exactly one
    // entry.
    EXPECT_EQ(watch.texts, QStringList{QStringLiteral("half")});
}

using ReadingCommandTest = MainFrameCommandTest;

TEST_F(ReadingCommandTest, ImageImportReadsTheChosenFileBehindTheMainWindowsDialog)
{
    makeFile(QStringLiteral("p.png"));
    // The second answer is the cancelled one and waits for the import at the end of the test.
    answerFiles({{true, path("p.png"), -1}, {false, QString(), -1}});
    ModalWatch watch;
    QString finishedFile;
    QByteArray bytes;
    QThread *readOn = nullptr;
    {
        ModalWatcher watcher(watch);
        // The reader gets the chosen path on the worker and may throw; the continuation gets the
        // path again along with the outcome. The return value tells whether a file was chosen and
        // the work started.
        const bool started = FileCommands::importImage<QByteArray>(
            [&readOn](const QString &file) {
                readOn = QThread::currentThread();
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                QFile in(file);
                if (!in.open(QIODevice::ReadOnly))
                    throw StellarcException(QStringLiteral("cannot read"));
                return in.readAll();
            },
            [&](const QString &file, FileCommandOutcome<QByteArray> outcome) {
                finishedFile = file;
                bytes = outcome.result.value_or(QByteArray());
                // The main window must have let go of the dialog before the continuation runs,
                // although watch.recorded shows that it held it during the work.
                EXPECT_EQ(m_frame->getProgressDialog(), nullptr);
            });
        EXPECT_TRUE(started);
    }
    EXPECT_EQ(finishedFile, path("p.png"));
    EXPECT_EQ(bytes, QByteArray("x"));
    EXPECT_NE(readOn, QThread::currentThread());
    EXPECT_EQ(watch.title, QStringLiteral("Reading in progress..."));
    EXPECT_TRUE(watch.recorded);
    // Checked before the second import, which asks for a file again; the assertion also guards the
    // calls to first().
    ASSERT_EQ(m_log->fileRecords.size(), 1);
    EXPECT_EQ(m_log->fileRecords.first().title, QStringLiteral("Import Image..."));
    EXPECT_EQ(m_log->fileRecords.first().owner.data(), m_frame.data());

    // Cancelled: no work, no dialog.
    bool read = false;
    // The comma expression sets the flag and still returns the int that the reader has to give.
    // The flag staying false shows that a cancelled choice never reaches the reader.
    EXPECT_FALSE(FileCommands::importImage<int>([&read](const QString &) { return read = true, 0; },
                                                [](const QString &, FileCommandOutcome<int>) {}));
    EXPECT_FALSE(read);
}

} // namespace
