#pragma once

#include <QDialog>

#include <memory>

class ObjectEditNotifier;
class QPlainTextEdit;
class XText;

// The modal "Input Text" dialog in its plain form: the element's text in a
// multi-line field, "Ok" and "Cancel". "Ok" writes the field into the
// element and reports the change to the notifier; "Cancel" and closing
// leave the element as it is.
class InputTextDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int RESULT_OK = 0;
    static constexpr int RESULT_CANCEL = -1;

    explicit InputTextDialog(QWidget *owner);

    // Binds the dialog to the element (null does nothing): the field shows
    // its text; the notifier hears of the changes.
    void setTargetText(ObjectEditNotifier *notifier, const std::shared_ptr<XText> &element);
    // RESULT_OK after "Ok", RESULT_CANCEL after "Cancel" or closing.
    int getResult() const { return m_result; }
    QPlainTextEdit *textField() const { return m_field; }

    // What the dialog does with a text: the element takes it and is laid out
    // again, and the notifier (when given) hears of the change over the
    // element's old and new repaint bounds, without a record.
    static void pushText(ObjectEditNotifier *notifier, XText &element, const QString &text);

private:
    QPlainTextEdit *m_field;
    std::shared_ptr<XText> m_element;
    ObjectEditNotifier *m_notifier = nullptr;
    int m_result = RESULT_CANCEL;
};
