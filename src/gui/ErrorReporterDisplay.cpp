// ErrorReporter's one operation that shows a dialog: it lives with the
// widgets, while the collector itself stays usable from core code and
// worker threads.
#include "fileIO/ErrorReporter.h"

#include "gui/Prompter.h"

void ErrorReporter::showCollected(QWidget *owner)
{
    const QString text = getText();
    if (text.size() < SHOWN_LENGTH)
        return;
    Prompter::get().showMessages(owner, text);
    clear();
}
