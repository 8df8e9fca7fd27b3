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

    // Stand-ins until the program's own dialogs are there: the paint
    // chooser is a colour dialog with an alpha channel (OK gives an opaque
    // colour paint and the alpha as the opacity), the hyperlink and tooltip
    // dialogs are one-line input dialogs with their titles and labels.
    PaintChoice choosePaint(QWidget *owner, const PaintAgentPtr &current) override;
    TextAnswer editHyperlink(QWidget *owner, const QString &initial) override;
    TextAnswer editDescription(QWidget *owner, const QString &initial) override;
    std::optional<QString> askText(QWidget *owner, const QString &title, const QString &message,
                                   const QString &initial) override;

    // QPrintDialog on the printer.
    int runFilterDialog(FilterDialog &dialog, const XComponentPtr &element) override;
    bool runPrintDialog(QWidget *owner, QPrinter &printer) override;
};
