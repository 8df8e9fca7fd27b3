/*
 * Swaps a plain Tab for the stored blanks, leaves other keys to the base editor, and signals
 * handled presses.
 */
#include "gui/TextInputPane.h"

#include <QKeyEvent>

TextInputPane::TextInputPane(QWidget *parent) : QPlainTextEdit(parent)
{
    setTabChangesFocus(false);
}

void TextInputPane::keyPressEvent(QKeyEvent *event)
{
    // The keypad bit is masked out; Tab with Ctrl still goes to the base editor.
    const bool plainTab = event->key() == Qt::Key_Tab &&
                          (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plainTab) {
        insertPlainText(m_tabReplacement);
        event->accept();
    } else {
        QPlainTextEdit::keyPressEvent(event);
        // Keys the pane leaves to the dialog (Escape) are not typing.
        if (!event->isAccepted())
            return;
    }
    emit keyTyped();
}
