/*
 * Sets an element's transform outright from a typed list, discarding the one it had. The parsing
 * is a static helper, so another editor can use it with its own field.
 */
#include "gui/configurer/ResetPanel.h"

#include "format/TransformListParser.h"
#include "xcomponent/XComponent.h"

#include <QLineEdit>

#include <exception>

namespace {

const QString initialText = QStringLiteral("translate(20, 20)");

} // namespace

ResetPanel::ResetPanel(QWidget *parent) : TransformEditor::Configurer(parent), m_field(new QLineEdit(initialText, this))
{
    addLabel(QStringLiteral("reset transform to:"));
    m_field->setFixedSize(120, 20);
    addControl(m_field);
}

QTransform ResetPanel::parsedOrIdentity(QLineEdit &field)
{
    QTransform parsed;
    try {
        parsed = TransformListParser::parseList(field.text());
    } catch (const std::exception &) {
        parsed = QTransform();
    }
    // A failed parse and a true identity both end here: "translate(0, 0)" has its text replaced as
    // well.
    if (parsed.isIdentity()) {
        field.setText(QStringLiteral("identity"));
        return QTransform();
    }
    return parsed;
}

void ResetPanel::apply(XComponent &element)
{
    element.setTransform(parsedOrIdentity(*m_field));
}

void ResetPanel::reset()
{
    m_field->setText(initialText);
}
