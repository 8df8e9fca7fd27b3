#pragma once

#include <QString>

#include <ostream>

// Readable failure messages for Qt texts (found by argument lookup).
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}
