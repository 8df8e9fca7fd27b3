#pragma once

#include <QDialog>

class QLineEdit;

// A modal question that asks for one line of text: a question icon, the
// message above a text field, OK and Cancel.
class TextQuestionDialog : public QDialog
{
    Q_OBJECT

public:
    TextQuestionDialog(QWidget *owner, const QString &title, const QString &message, const QString &initial);

    QString text() const;

private:
    QLineEdit *m_field;
};
