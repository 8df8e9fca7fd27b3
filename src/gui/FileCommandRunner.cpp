#include "gui/FileCommandRunner.h"

#include "fileIO/ProgressMessage.h"
#include "gui/BasicProgressDialog.h"
#include "gui/Test.h"
#include "util/StellarcException.h"

#include <QPointer>
#include <QThread>

#include <memory>

namespace {

// Reports the end of the work when it leaves the worker, however it leaves.
class ProgressEndGuard
{
public:
    explicit ProgressEndGuard(MyProgressListener *listener)
        : m_listener(listener)
    {
    }
    ~ProgressEndGuard() { m_listener->progressChanged(ProgressMessage::none(), 100); }
    ProgressEndGuard(const ProgressEndGuard &) = delete;
    ProgressEndGuard &operator=(const ProgressEndGuard &) = delete;

private:
    MyProgressListener *m_listener;
};

} // namespace

void FileCommandRunner::runWork(const Options &options, std::function<void(MyProgressListener &)> work,
                                std::function<void(std::exception_ptr, const QString &)> failed)
{
    QPointer<Test> frame = Test::mainFrame();
    // The main window owns the dialog, as it owns every dialog of the
    // program; the runner destroys it once the worker has ended, so the
    // worker's last report always finds it.
    QPointer<BasicProgressDialog> dialog = new BasicProgressDialog(frame.data(), options.title);
    if (options.recordAsProgressDialog && frame)
        frame->setProgressDialog(dialog.data());

    BasicProgressDialog *listener = dialog.data();
    std::unique_ptr<QThread> worker(QThread::create([listener, &work, &failed] {
        const ProgressEndGuard guard(listener);
        try {
            work(*listener);
        } catch (...) {
            const std::exception_ptr error = std::current_exception();
            failed(error, failureText(error));
        }
    }));
    worker->start();
    dialog->exec();
    worker->wait();
    worker.reset();

    if (options.recordAsProgressDialog && frame && frame->getProgressDialog() == dialog.data())
        frame->setProgressDialog(nullptr);
    delete dialog.data();
}

QString FileCommandRunner::failureText(std::exception_ptr error)
{
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const StellarcException &raised) {
        return raised.message();
    } catch (const std::exception &raised) {
        return QString::fromLocal8Bit(raised.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}
