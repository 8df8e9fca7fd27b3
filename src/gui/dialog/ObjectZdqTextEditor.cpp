#include "gui/dialog/ObjectZdqTextEditor.h"

#include "format/DefineWriter.h"
#include "format/WrittenMap.h"
#include "format/XObjectWriter.h"
#include "format/XmlIndenter.h"
#include "format/XmlSerializer.h"
#include "format/ZdqFragmentReader.h"
#include "gui/DialogPlacement.h"
#include "gui/Prompter.h"
#include "util/FontResolver.h"
#include "util/StellarcException.h"
#include "xcomponent/XComponent.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

ObjectZdqTextEditor::ObjectZdqTextEditor(const XComponentPtr &element, QWidget *owner)
    : QDialog(owner)
{
    setModal(true);
    setWindowTitle(QStringLiteral("Object XML Editor"));

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("text"));
    QFont font(FontResolver::resolveFamily(QStringLiteral("Courier")));
    font.setStyleHint(QFont::Monospace);
    font.setPointSize(12);
    m_text->setFont(font);
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    m_text->setPalette(palette);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setMinimumSize(650, 400);
    m_text->setPlainText(elementText(element));

    auto *note = new QLabel(QStringLiteral("Please note that SVG tags are also supported"), this);
    auto *ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setAutoDefault(false);
    auto *cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &ObjectZdqTextEditor::apply);
    connect(cancel, &QPushButton::clicked, this, &ObjectZdqTextEditor::reject);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(note, 1, Qt::AlignCenter);
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text, 1);
    layout->addLayout(bottom);
    DialogPlacement::packAndCentre(this);
}

QString ObjectZdqTextEditor::elementText(const XComponentPtr &element)
{
    if (!element)
        return {};
    QString written;
    try {
        XmlSerializer out(&written);
        WrittenMap map;
        map.setOption(WrittenMap::OLDER_DIALECT_KEY);
        DefineWriter::getWriterForType(element->getTypeName()).writeWithDefinitions(element, map, out);
        out.flush();
        if (out.hasError())
            return {};
    } catch (const StellarcException &) {
        return {};
    }
    return XmlIndenter::indent(written).value_or(QString());
}

void ObjectZdqTextEditor::apply()
{
    const QString text = m_text->toPlainText();
    QString reason;
    XComponentList elements;
    if (!text.trimmed().isEmpty())
        elements = ZdqFragmentReader::readFragment(text, &reason);
    if (elements.isEmpty()) {
        m_accepted = false;
        m_result.reset();
        const QString message = text.trimmed().isEmpty()
                                    ? QStringLiteral("There is no text to read.")
                                : reason.isEmpty() ? QStringLiteral("The text holds no element.")
                                                   : QStringLiteral("The text could not be read: ") + reason;
        Prompter::get().inform(this, windowTitle(), message);
        return;
    }
    m_accepted = true;
    m_result = elements;
    accept();
}

void ObjectZdqTextEditor::reject()
{
    m_accepted = false;
    m_result.reset();
    QDialog::reject();
}
