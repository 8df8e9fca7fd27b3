#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

class MyProgressListener;

// What a file command's work gave: its result, or the failure it raised.
template <typename Result>
struct FileCommandOutcome
{
    std::optional<Result> result;
    // The raised error and its text (the message of a StellarcException or
    // any std::exception; a fixed text for anything else).
    std::exception_ptr error;
    QString failure;

    bool succeeded() const { return result.has_value(); }
};

// Runs the work of a file command (reading, saving, importing) on a worker
// thread behind a modal progress dialog, the pattern every file command
// shares:
//   1. on the GUI thread: a BasicProgressDialog owned by the main window
//      (null without one) with the command's title; for the open and import
//      commands it is recorded as the main window's progress dialog
//      (Test::getProgressDialog) while the work runs;
//   2. the job runs on a worker thread with the plain data it captured. It
//      returns its result and touches no widget, window or live element; a
//      job given the listener may report its progress to the dialog;
//   3. a guard in the worker reports (none, 100) to the dialog on every
//      path: when the job returns, when it throws, and when it ends before
//      the dialog shows (the dialog then closes as it shows);
//   4. after the dialog's exec() the runner waits for the worker, clears the
//      main window's reference and destroys the dialog; then it calls the
//      continuation on the GUI thread with the result or the failure.
// run() returns after the continuation. Questions belong before run() or in
// the continuation. GUI thread only.
class FileCommandRunner
{
public:
    FileCommandRunner() = delete;

    struct Options
    {
        QString title;
        // Record the dialog as the main window's progress dialog (the open
        // and import commands).
        bool recordAsProgressDialog = false;
    };

    template <typename Result>
    static void run(const Options &options, std::function<Result()> job,
                    std::function<void(FileCommandOutcome<Result>)> continuation)
    {
        runWithProgress<Result>(
            options, [job = std::move(job)](MyProgressListener &) { return job(); }, std::move(continuation));
    }

    template <typename Result>
    static void runWithProgress(const Options &options, std::function<Result(MyProgressListener &)> job,
                                std::function<void(FileCommandOutcome<Result>)> continuation)
    {
        auto outcome = std::make_shared<FileCommandOutcome<Result>>();
        runWork(
            options,
            [job = std::move(job), outcome](MyProgressListener &listener) { outcome->result.emplace(job(listener)); },
            [outcome](std::exception_ptr error, const QString &failure) {
                outcome->error = std::move(error);
                outcome->failure = failure;
            });
        if (continuation)
            continuation(std::move(*outcome));
    }

    // The part of run() that knows no result type: `work` runs on the
    // worker; `failed` is called there with what it raised.
    static void runWork(const Options &options, std::function<void(MyProgressListener &)> work,
                        std::function<void(std::exception_ptr, const QString &)> failed);

    // The text of a raised error.
    static QString failureText(std::exception_ptr error);
};
