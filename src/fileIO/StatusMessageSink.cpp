/*
 * Keeps one process-wide sink behind a mutex and hands posted messages to it, or to the Qt log
 * when none is installed.
 */
#include "fileIO/StatusMessageSink.h"

#include <QDebug>

#include <mutex>

namespace {

struct Installed
{
    std::mutex mutex;
    std::shared_ptr<StatusMessageSink> sink;
};

Installed &installedSink()
{
    static Installed instance;
    return instance;
}

} // namespace

void StatusMessageSink::install(std::shared_ptr<StatusMessageSink> sink)
{
    Installed &s = installedSink();
    const std::lock_guard lock(s.mutex);
    s.sink = std::move(sink);
}

// Answers a shared pointer copied under the lock, so the sink stays alive through the caller's use
// even if another thread replaces it meanwhile.
std::shared_ptr<StatusMessageSink> StatusMessageSink::installed()
{
    Installed &s = installedSink();
    const std::lock_guard lock(s.mutex);
    return s.sink;
}

void StatusMessageSink::post(const QString &message)
{
    // Called outside the lock: a sink may post again or install another.
    if (const std::shared_ptr<StatusMessageSink> sink = installed())
        sink->showStatusMessage(message);
    else
        qInfo().noquote() << message;
}
