#pragma once

#include <QSet>
#include <QString>

#include <mutex>

// Collects the warnings met while reading a document, each distinct text
// once, as lines "Warning> " text. A read reports to the process-wide
// collector of ErrorReporter unless its caller passes one of its own (a
// worker that reads while the file commands read must). Safe to call from
// any thread.
class WarningCollector
{
public:
    WarningCollector() = default;
    WarningCollector(const WarningCollector &) = delete;
    WarningCollector &operator=(const WarningCollector &) = delete;

    // Appends "Warning> " + text + "\n" unless the text is empty or was
    // reported before since the last clear().
    void warn(const QString &text);
    // Empties the collected text and the set of texts already reported.
    void clear();
    QString getText() const;
    // Puts the text in place of what was collected (a collection gathered
    // elsewhere, already in lines); the set of texts reported is emptied.
    void replaceText(const QString &text);

private:
    mutable std::mutex m_mutex;
    QString m_text;
    QSet<QString> m_reported;
};
