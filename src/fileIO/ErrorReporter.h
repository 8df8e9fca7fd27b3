#pragma once

#include <QString>

// Collects the warnings met while reading a document, each distinct text
// once, as lines "Warning> " text. Process-wide and safe to call from any
// thread; readers clear it before they start.
class ErrorReporter
{
public:
    ErrorReporter() = delete;

    // Appends "Warning> " + text + "\n" unless the text is empty or was
    // reported before since the last clear().
    static void warn(const QString &text);
    static void reportWarning(const QString &text) { warn(text); }
    // Empties the collected text and the set of texts already reported.
    static void clear();
    static QString getText();
};
