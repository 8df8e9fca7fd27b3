/*
 * Edits a text element through a plain field: setTargetText fills the field, and accepting hands
 * its content to pushText before the dialog ends. Code that waits for the dialog therefore finds
 * the element already changed.
 */
#include "gui/InputTextDialog.h"

#include "gui/configurer/ObjectEditNotifier.h"
#include "xcomponent/XText.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

InputTextDialog::InputTextDialog(QWidget *owner) : QDialog(owner), m_field(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("Input Text"));
    setModal(true);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    ok->setDefault(false);
    ok->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (m_element)
            pushText(m_notifier, *m_element, m_field->toPlainText());
        m_result = RESULT_OK;
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] {
        // Closing the window calls reject() without this handler; a dialog not yet confirmed then
        // still answers RESULT_CANCEL from its initialiser.
        m_result = RESULT_CANCEL;
        reject();
    });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_field);
    layout->addWidget(buttons);
    resize(420, 220);
    m_field->setFocus();
}

void InputTextDialog::setTargetText(ObjectEditNotifier *notifier, const std::shared_ptr<XText> &element)
{
    if (!element)
        return;
    m_element = element;
    m_notifier = notifier;
    m_field->setPlainText(element->getText());
    m_field->selectAll();
}

void InputTextDialog::pushText(ObjectEditNotifier *notifier, XText &element, const QString &text)
{
    // Taken before the text changes. If the element shrinks from 100 to 60 wide at the same place,
    // the union still spans 100, so the leftover strip is reported too.
    const QRectF before(element.getRepaintBounds());
    element.setText(text);
    element.updateLayout();
    if (notifier)
        notifier->objectEdited(element.shared_from_this(), before.united(QRectF(element.getRepaintBounds())), nullptr);
}
