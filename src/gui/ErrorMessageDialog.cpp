/*
 * Builds the whole dialog in its constructor, where it also gets its final size and place, so
 * setText only fills the text area and never resizes the window.
 */
#include "gui/ErrorMessageDialog.h"

#include "gui/DialogPlacement.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The text area's own least size, and the size its scrolling view prefers.
constexpr QSize TEXT_MINIMUM(300, 160);
constexpr QSize TEXT_PREFERRED(400, 200);
constexpr QSize BUTTON_SIZE(80, 26);

} // namespace

ErrorMessageDialog::ErrorMessageDialog(QWidget *owner) : QDialog(owner)
{
    setWindowTitle(TITLE);
    setModal(true);
    m_text = new QPlainTextEdit(this);
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_text->setWordWrapMode(QTextOption::WordWrap);
    m_text->setMinimumSize(TEXT_MINIMUM);

    auto *ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setFixedSize(BUTTON_SIZE);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text, 1);
    layout->addLayout(buttons);
    // Packed, then grown so that the text area has its preferred size.
    adjustSize();
    // Adds just what the text area lacks and never shrinks the window: an area measured at 300 by
    // 160 adds 100 by 40, one at 450 by 160 adds 0 by 40.
    resize(size() + (TEXT_PREFERRED - m_text->size()).expandedTo(QSize(0, 0)));
    // Centring comes last because it has to work with the grown size.
    DialogPlacement::centre(this);
}

void ErrorMessageDialog::setText(const QString &text)
{
    m_text->setPlainText(text);
}

QString ErrorMessageDialog::text() const
{
    return m_text->toPlainText();
}
