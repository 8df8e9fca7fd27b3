#pragma once

#include <QString>

#include <stdexcept>

// The error the program raises inside a command; it is caught and reported at
// the command's boundary.
class StellarcException : public std::runtime_error
{
public:
    explicit StellarcException(const QString &message)
        : std::runtime_error(message.toStdString())
    {
    }

    QString message() const { return QString::fromUtf8(what()); }
};
