#pragma once

#include <QDialog>

#include <optional>

class QLineEdit;

// The modal dialog of one text field after a label, with "   OK   " and
// "Cancel": the common part of the hyperlink and the tooltip dialogs.
class LabeledFieldDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int STATUS_CANCEL = -1;
    static constexpr int STATUS_OK = 1;

    int getStatus() const { return m_status; }
    // After OK: the field's text, none when it was empty.
    const std::optional<QString> &getValue() const { return m_value; }

public slots:
    void reject() override;

protected:
    LabeledFieldDialog(const QString &title, const QString &label, const QString &initial, QWidget *owner);

    void setFieldText(const QString &text);

private:
    void confirm();

    QLineEdit *m_field = nullptr;
    int m_status = STATUS_CANCEL;
    std::optional<QString> m_value;
};
