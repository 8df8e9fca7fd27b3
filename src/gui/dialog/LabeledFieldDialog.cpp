/*
 * Builds a one-field dialog and keeps its outcome in a status and an optional text. Callers read
 * both after the dialog closes; they stand at cancelled and no text until confirm runs. Cancel,
 * Escape and the window's close button all end in reject.
 */
#include "gui/dialog/LabeledFieldDialog.h"

#include "gui/DialogPlacement.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

LabeledFieldDialog::LabeledFieldDialog(const QString &title, const QString &label, const QString &initial,
                                       QWidget *owner)
    : QDialog(owner)
{
    setModal(true);
    setWindowTitle(title);

    m_field = new QLineEdit(initial, this);
    m_field->setObjectName(QStringLiteral("field"));
    m_field->setMinimumSize(200, 25);
    m_field->setStyleSheet(
        QStringLiteral("QLineEdit { color: rgb(255, 102, 102); border: 1px solid rgb(102, 102, 102); }"));

    auto *row = new QHBoxLayout;
    row->setSpacing(2);
    row->addWidget(new QLabel(label, this));
    row->addWidget(m_field, 1);

    auto *ok = new QPushButton(QStringLiteral("   OK   "), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    connect(ok, &QPushButton::clicked, this, &LabeledFieldDialog::confirm);
    connect(cancel, &QPushButton::clicked, this, &LabeledFieldDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addSpacing(8);
    layout->addLayout(row);
    layout->addLayout(buttons);
    DialogPlacement::packAndCentre(this);
}

void LabeledFieldDialog::setFieldText(const QString &text)
{
    m_field->setText(text);
}

void LabeledFieldDialog::confirm()
{
    // Status and value are set before accept(), whose signals may lead a caller to read them.
    m_status = STATUS_OK;
    const QString text = m_field->text();
    // An empty field counts as no value, but blanks are kept: two spaces give a two-character
    // text.
    m_value = text.isEmpty() ? std::nullopt : std::optional<QString>(text);
    accept();
}

void LabeledFieldDialog::reject()
{
    m_status = STATUS_CANCEL;
    // Drops the text of an earlier OK if the dialog is shown again.
    m_value.reset();
    QDialog::reject();
}
