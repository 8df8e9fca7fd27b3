#include "ScriptedPrompter.h"

ScriptedPrompter::ScriptedPrompter(std::shared_ptr<Log> log)
    : m_log(std::move(log))
{
}

std::shared_ptr<ScriptedPrompter::Log> ScriptedPrompter::installWith(const QList<Answer> &answers)
{
    auto log = std::make_shared<Log>();
    log->answers = answers;
    Prompter::install(std::make_unique<ScriptedPrompter>(log));
    return log;
}

Prompter::Answer ScriptedPrompter::ask(QWidget *owner, const QString &title, const QString &text, Buttons buttons)
{
    Q_UNUSED(owner);
    m_log->records.append({title, text, buttons, true});
    return m_log->answers.isEmpty() ? Answer::Closed : m_log->answers.takeFirst();
}

void ScriptedPrompter::inform(QWidget *owner, const QString &title, const QString &text)
{
    Q_UNUSED(owner);
    m_log->records.append({title, text, {}, false});
}
