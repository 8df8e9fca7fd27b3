/*
 * Keeps the finished lines in one string and the bare texts in a set that filters repeats; one
 * mutex guards both, so they stay in step.
 */
#include "util/WarningCollector.h"

void WarningCollector::warn(const QString &text)
{
    if (text.isEmpty())
        return;
    const std::lock_guard lock(m_mutex);
    if (m_reported.contains(text))
        return;
    m_reported.insert(text);
    m_text += QStringLiteral("Warning> ") + text + u'\n';
}

void WarningCollector::clear()
{
    const std::lock_guard lock(m_mutex);
    m_text.clear();
    m_reported.clear();
}

QString WarningCollector::getText() const
{
    const std::lock_guard lock(m_mutex);
    return m_text;
}

void WarningCollector::replaceText(const QString &text)
{
    const std::lock_guard lock(m_mutex);
    m_text = text;
    // A warning already among the new lines can therefore be appended once more.
    m_reported.clear();
}
