/*
 * Shows the collected warnings and empties the collector only after showMessages returns; short
 * texts keep accumulating.
 */
#include "gui/ErrorReporterDisplay.h"

#include "gui/Prompter.h"
#include "util/ErrorReporter.h"

void ErrorReporterDisplay::showCollected(QWidget *owner)
{
    const QString text = ErrorReporter::getText();
    if (text.size() < SHOWN_LENGTH)
        return;
    Prompter::get().showMessages(owner, text);
    ErrorReporter::clear();
}
