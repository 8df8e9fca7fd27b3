/*
 * Builds a row of radio buttons from one table and reports the chosen mode; the button ids are the
 * rule types themselves, so a clicked id converts straight back into a CompositeRule.
 */
#include "filter/gui/BlendKPanel.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace {

using Type = CompositeRule::Type;

const struct
{
    const char *text;
    Type type;
} modes[] = {
    {"normal", Type::Over},   {"multiply", Type::Multiply}, {"screen", Type::Screen},
    {"darken", Type::Darken}, {"lighten", Type::Lighten},
};

} // namespace

BlendKPanel::BlendKPanel(QWidget *parent) : QWidget(parent), m_group(new QButtonGroup(this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    auto *label = new QLabel(QStringLiteral("Blend mode  "), this);
    label->setStyleSheet(QStringLiteral("color: rgb(51, 51, 255);"));
    row->addStretch();
    row->addWidget(label);
    for (const auto &mode : modes) {
        const QString text = QString::fromLatin1(mode.text);
        auto *radio = new QRadioButton(text, this);
        radio->setObjectName(text + QStringLiteral("Button"));
        m_group->addButton(radio, int(mode.type));
        row->addWidget(radio);
    }
    row->addStretch();
    // Checking a button from code does not emit idClicked, so the starting mode is shown without a
    // compositeRule signal.
    button(Type::Over)->setChecked(true);
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) {
        m_rule = CompositeRule(Type(id));
        emit compositeRule(m_rule);
    });
}

QRadioButton *BlendKPanel::button(CompositeRule::Type type) const
{
    // Null for a type that has no entry in modes, such as Arithmetic.
    return qobject_cast<QRadioButton *>(m_group->button(int(type)));
}
