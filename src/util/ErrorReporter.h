#pragma once

#include "util/WarningCollector.h"

#include <QString>

// The process-wide warning collector: the warnings met while reading a
// document, each distinct text once, as lines "Warning> " text. Safe to call
// from any thread; readers clear it before they start unless they were given
// a collector of their own. The widget library shows what it collected
// (ErrorReporterDisplay).
class ErrorReporter
{
public:
    ErrorReporter() = delete;

    // The collector behind the static operations.
    static WarningCollector &shared();

    // Appends "Warning> " + text + "\n" unless the text is empty or was
    // reported before since the last clear().
    static void warn(const QString &text) { shared().warn(text); }
    static void reportWarning(const QString &text) { warn(text); }
    // Empties the collected text and the set of texts already reported.
    static void clear() { shared().clear(); }
    static QString getText() { return shared().getText(); }
    static void replaceText(const QString &text) { shared().replaceText(text); }
};
