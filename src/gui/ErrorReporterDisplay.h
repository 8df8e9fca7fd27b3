#pragma once

#include <QtGlobal>

class QWidget;

// Shows what the process-wide warning collector (ErrorReporter) gathered.
// The collector stays usable from core code and worker threads; only its
// display lives with the widgets.
class ErrorReporterDisplay
{
public:
    ErrorReporterDisplay() = delete;

    // The least length of a collected text worth showing.
    static constexpr qsizetype SHOWN_LENGTH = 20;
    // Shows the collected text in the "Message" dialog of the prompt service
    // (Prompter::showMessages) owned by owner (may be null) and waits until
    // it is closed, then empties the collector. A text shorter than
    // SHOWN_LENGTH is not shown and stays. GUI thread only.
    static void showCollected(QWidget *owner);
};
