#include "gui/MessageBoxPrompter.h"

#include "gui/ErrorMessageDialog.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>

Prompter::Answer MessageBoxPrompter::ask(QWidget *owner, const QString &title, const QString &text, Buttons buttons)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, owner);
    QAbstractButton *yes = nullptr;
    QAbstractButton *no = nullptr;
    QAbstractButton *cancel = nullptr;
    if (buttons & Button::Yes)
        yes = box.addButton(QMessageBox::Yes);
    if (buttons & Button::No)
        no = box.addButton(QMessageBox::No);
    if (buttons & Button::Cancel)
        cancel = box.addButton(QMessageBox::Cancel);
    if (cancel)
        box.setEscapeButton(cancel);
    box.exec();
    QAbstractButton *clicked = box.clickedButton();
    if (clicked == nullptr)
        return Answer::Closed;
    if (clicked == yes)
        return Answer::Yes;
    if (clicked == no)
        return Answer::No;
    if (clicked == cancel)
        return Answer::Cancel;
    return Answer::Closed;
}

void MessageBoxPrompter::inform(QWidget *owner, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, owner);
    box.exec();
}

void MessageBoxPrompter::showMessages(QWidget *owner, const QString &text)
{
    ErrorMessageDialog dialog(owner);
    dialog.setText(text);
    dialog.exec();
}

Prompter::FileChoice MessageBoxPrompter::runFileDialog(QWidget *owner, QFileDialog &dialog)
{
    Q_UNUSED(owner)
    FileChoice choice;
    choice.accepted = dialog.exec() == QDialog::Accepted;
    choice.file = dialog.selectedFiles().value(0);
    // With hidden filter details the selected filter may come back without
    // the pattern part " (*)" of the program's choosers.
    const QString selected = dialog.selectedNameFilter();
    const QStringList filters = dialog.nameFilters();
    for (qsizetype i = 0; i < filters.size(); ++i) {
        const QString &filter = filters.at(i);
        if (filter == selected || filter == selected + QStringLiteral(" (*)")) {
            choice.filterIndex = static_cast<int>(i);
            break;
        }
    }
    return choice;
}

bool MessageBoxPrompter::runPrintDialog(QWidget *owner, QPrinter &printer)
{
    QPrintDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
}
