/*
 * Builds a modal question with an icon, a message, a one-line field and OK and Cancel buttons
 * wired to the standard accept and reject. The text getter returns what the field holds whichever
 * button closed the dialog, so the dialog's result has to tell OK from Cancel.
 */
#include "gui/TextQuestionDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

TextQuestionDialog::TextQuestionDialog(QWidget *owner, const QString &title, const QString &message,
                                       const QString &initial)
    : QDialog(owner), m_field(new QLineEdit(initial, this))
{
    setWindowTitle(title);
    setModal(true);
    auto *icon = new QLabel(this);
    const int extent = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(extent, extent));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(new QLabel(message, this), 0, 1);
    layout->addWidget(m_field, 1, 1);
    layout->addWidget(buttons, 2, 0, 1, 2);
    // With the initial text selected, the first typed character replaces it.
    m_field->selectAll();
}

QString TextQuestionDialog::text() const
{
    return m_field->text();
}
