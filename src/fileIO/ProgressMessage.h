#pragma once

#include <QString>

// What a task tells its progress listener beside the percentage: nothing, a
// text to show, or a failure (with the reason a user can read) that ends the
// work.
class ProgressMessage
{
public:
    enum class Kind { None, Text, Failure };

    // No message.
    ProgressMessage() = default;

    static ProgressMessage none() { return {}; }
    static ProgressMessage text(const QString &text) { return ProgressMessage(Kind::Text, text); }
    static ProgressMessage failure(const QString &reason) { return ProgressMessage(Kind::Failure, reason); }

    Kind kind() const { return m_kind; }
    bool isNone() const { return m_kind == Kind::None; }
    bool isFailure() const { return m_kind == Kind::Failure; }
    // The text shown, or the failure's reason; empty for none.
    const QString &content() const { return m_content; }

private:
    ProgressMessage(Kind kind, const QString &content) : m_kind(kind), m_content(content) {}

    Kind m_kind = Kind::None;
    QString m_content;
};
