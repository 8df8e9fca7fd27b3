#pragma once

#include <QDialog>

class QPlainTextEdit;

// The modal dialog "Message" that shows a collected text (the warnings of a
// reading): a read-only, word-wrapped text area above a right-aligned "Ok"
// button. Ok and the close box both close it.
class ErrorMessageDialog : public QDialog
{
    Q_OBJECT

public:
    static inline const QString TITLE = QStringLiteral("Message");

    explicit ErrorMessageDialog(QWidget *owner);

    void setText(const QString &text);
    QString text() const;

private:
    QPlainTextEdit *m_text = nullptr;
};
