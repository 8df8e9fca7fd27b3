/*
 * Offers the composite operators and, for arithmetic, four coefficients, and keeps the resulting
 * rule in m_rule. A clicked button goes through choose, a changed coefficient through
 * arithmeticRule; both store the rule before emitting compositeRule, so getRule is up to date
 * inside a slot.
 */
#include "filter/gui/CompKPanel.h"

#include "filter/gui/SpinnerPairPanel.h"

#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using Type = CompositeRule::Type;

const struct
{
    const char *text;
    Type type;
} operators[] = {
    {"arithmetic", Type::Arithmetic}, {"over", Type::Over}, {"in", Type::In},
    {"out", Type::Out},               {"atop", Type::Atop}, {"xor", Type::Xor},
};

} // namespace

CompKPanel::CompKPanel(QWidget *parent)
    : QWidget(parent), m_rule(Type::Arithmetic), m_group(new QButtonGroup(this)), m_coefficientRow(new QWidget(this))
{
    auto *operatorRow = new QHBoxLayout;
    auto *label = new QLabel(QStringLiteral("Composite rule  "), this);
    label->setStyleSheet(QStringLiteral("color: rgb(51, 51, 255);"));
    operatorRow->addStretch();
    operatorRow->addWidget(label);
    for (const auto &op : operators) {
        const QString text = QString::fromLatin1(op.text);
        auto *radio = new QRadioButton(text, this);
        radio->setObjectName(text + QStringLiteral("Button"));
        m_group->addButton(radio, int(op.type));
        operatorRow->addWidget(radio);
    }
    operatorRow->addStretch();
    button(Type::Arithmetic)->setChecked(true);

    auto *coefficients = new QHBoxLayout(m_coefficientRow);
    coefficients->setContentsMargins(0, 0, 0, 0);
    coefficients->addStretch();
    // With 0, 1, 1, 0 the arithmetic formula K1*a*b + K2*a + K3*b + K4 is a plain sum: 0.25 and
    // 0.5 give 0.75. These values must match the rule m_rule starts with, as no signal updates it
    // during construction.
    const double starts[] = {0.0, 1.0, 1.0, 0.0};
    for (int i = 0; i < 4; ++i) {
        QDoubleSpinBox *spinner = SpinnerPairPanel::realSpinner(starts[i], -1.0, 10.0, 0.05, 2,
                                                                QStringLiteral("k%1Spinner").arg(i + 1));
        spinner->setFixedSize(55, 22);
        m_k[std::size_t(i)] = spinner;
        coefficients->addWidget(new QLabel(QStringLiteral("K%1").arg(i + 1), m_coefficientRow));
        coefficients->addWidget(spinner);
        connect(spinner, &QDoubleSpinBox::valueChanged, this, [this] {
            m_rule = arithmeticRule();
            emit compositeRule(m_rule);
        });
    }
    coefficients->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(operatorRow);
    layout->addWidget(m_coefficientRow);
    // A click fires even on the operator already chosen.
    connect(m_group, &QButtonGroup::idClicked, this, &CompKPanel::choose);
}

QRadioButton *CompKPanel::button(CompositeRule::Type type) const
{
    // Null for a type without an entry in operators, such as Multiply.
    return qobject_cast<QRadioButton *>(m_group->button(int(type)));
}

void CompKPanel::presetIn()
{
    // setChecked does not emit idClicked, so choose does not run and the row and m_rule have to be
    // set here.
    button(Type::In)->setChecked(true);
    setCoefficientsShown(false);
    m_rule = CompositeRule(Type::In);
}

void CompKPanel::choose(int id)
{
    const auto type = Type(id);
    setCoefficientsShown(type == Type::Arithmetic);
    // Hidden spinners keep their values, so going back to arithmetic brings back the earlier
    // coefficients.
    m_rule = type == Type::Arithmetic ? arithmeticRule() : CompositeRule(type);
    emit compositeRule(m_rule);
}

CompositeRule CompKPanel::arithmeticRule() const
{
    return CompositeRule::arithmetic(float(m_k[0]->value()), float(m_k[1]->value()), float(m_k[2]->value()),
                                     float(m_k[3]->value()));
}

void CompKPanel::setCoefficientsShown(bool shown)
{
    // isVisibleTo answers as if the panel itself were shown, so this also works before the dialog
    // is on screen, where isVisible would be false.
    if (m_coefficientRow->isVisibleTo(this) == shown)
        return;
    m_coefficientRow->setVisible(shown);
    // The row's space goes with it (and comes back).
    adjustSize();
    // Layouts are activated from the inside out so that the window's adjustSize works with fresh
    // size hints. The climb ends at the first window, so the owner of a dialog is not resized.
    for (QWidget *up = parentWidget(); up; up = up->parentWidget()) {
        if (up->layout())
            up->layout()->activate();
        if (up->isWindow()) {
            up->adjustSize();
            break;
        }
    }
}
