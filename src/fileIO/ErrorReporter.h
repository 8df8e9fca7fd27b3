#pragma once

#include "fileIO/WarningCollector.h"

#include <QString>

class QWidget;

// The process-wide warning collector: the warnings met while reading a
// document, each distinct text once, as lines "Warning> " text. Safe to call
// from any thread; readers clear it before they start unless they were given
// a collector of their own.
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

    // The least length of a collected text worth showing.
    static constexpr qsizetype SHOWN_LENGTH = 20;
    // Shows the collected text in the "Message" dialog of the prompt service
    // (Prompter::showMessages) owned by owner (may be null) and waits until
    // it is closed, then empties the collector. A text shorter than
    // SHOWN_LENGTH is not shown and stays. GUI thread only; defined with the
    // dialogs in the widget library (gui/ErrorReporterDisplay.cpp), so only
    // widget code may call it.
    static void showCollected(QWidget *owner);
};
