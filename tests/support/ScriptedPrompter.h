#pragma once

#include "gui/Prompter.h"

#include <QList>
#include <QString>

#include <memory>

// A prompter for tests: answers the questions from a script, in order, and
// records every question and message. A question beyond the script answers
// Closed, as a box dismissed without an answer would.
class ScriptedPrompter : public Prompter
{
public:
    struct Record
    {
        QString title;
        QString text;
        Buttons buttons;
        bool question = true;
    };

    // Shared with the test, which keeps reading it after installing.
    struct Log
    {
        QList<Answer> answers;
        QList<Record> records;
    };

    explicit ScriptedPrompter(std::shared_ptr<Log> log);

    // Installs a scripted prompter with the answers and returns its log.
    static std::shared_ptr<Log> installWith(const QList<Answer> &answers);

    Answer ask(QWidget *owner, const QString &title, const QString &text, Buttons buttons) override;
    void inform(QWidget *owner, const QString &title, const QString &text) override;

private:
    std::shared_ptr<Log> m_log;
};

// Brings back the message-box prompter when the test ends.
class PrompterRestorer
{
public:
    PrompterRestorer() = default;
    PrompterRestorer(const PrompterRestorer &) = delete;
    PrompterRestorer &operator=(const PrompterRestorer &) = delete;
    ~PrompterRestorer() { Prompter::install(nullptr); }
};
