#pragma once

#include "fileIO/StatusMessageSink.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>

namespace testsupport {

// Records the status messages of file work, from any thread.
class RecordingStatusSink : public StatusMessageSink
{
public:
    void showStatusMessage(const QString &message) override
    {
        const std::lock_guard lock(m_mutex);
        m_messages.append(message);
    }
    QStringList messages() const
    {
        const std::lock_guard lock(m_mutex);
        return m_messages;
    }

private:
    mutable std::mutex m_mutex;
    QStringList m_messages;
};

// Installs a recording sink while it lives, none afterwards.
class StatusSinkScope
{
public:
    StatusSinkScope() : m_sink(std::make_shared<RecordingStatusSink>()) { StatusMessageSink::install(m_sink); }
    ~StatusSinkScope() { StatusMessageSink::install(nullptr); }
    StatusSinkScope(const StatusSinkScope &) = delete;
    StatusSinkScope &operator=(const StatusSinkScope &) = delete;

    QStringList messages() const { return m_sink->messages(); }

private:
    std::shared_ptr<RecordingStatusSink> m_sink;
};

} // namespace testsupport
