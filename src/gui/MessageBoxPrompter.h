#pragma once

#include "gui/Prompter.h"

// The prompter of the running program: a modal QMessageBox per question or
// message. Where a question has a Cancel button, Escape and the box's close
// button answer Cancel; a box left in another way answers Closed.
class MessageBoxPrompter : public Prompter
{
public:
    MessageBoxPrompter() = default;

    Answer ask(QWidget *owner, const QString &title, const QString &text, Buttons buttons) override;
    void inform(QWidget *owner, const QString &title, const QString &text) override;
    void showMessages(QWidget *owner, const QString &text) override;
    // exec() of the dialog; the filter index is that of the selected name
    // filter among the dialog's name filters.
    FileChoice runFileDialog(QWidget *owner, QFileDialog &dialog) override;
    // QPrintDialog on the printer.
    bool runPrintDialog(QWidget *owner, QPrinter &printer) override;
};
