#pragma once

#include "gui/Prompter.h"

#include <QList>
#include <QString>

#include <memory>

// A prompter for the dialog tests: records what would be shown and asks
// nothing (every question answers Closed).
class RecordingPrompter : public Prompter
{
public:
    struct Record
    {
        QString title;
        QString text;
    };
    using Log = QList<Record>;

    explicit RecordingPrompter(std::shared_ptr<Log> log) : m_log(std::move(log)) {}

    // Installs a recording prompter and returns its log.
    static std::shared_ptr<Log> install()
    {
        auto log = std::make_shared<Log>();
        Prompter::install(std::make_unique<RecordingPrompter>(log));
        return log;
    }

    Answer ask(QWidget *, const QString &title, const QString &text, Buttons) override
    {
        m_log->append({title, text});
        return Answer::Closed;
    }
    void inform(QWidget *, const QString &title, const QString &text) override { m_log->append({title, text}); }

private:
    std::shared_ptr<Log> m_log;
};

// Brings back the message-box prompter when the test ends.
struct PrompterRestorer
{
    ~PrompterRestorer() { Prompter::install(nullptr); }
};
