#pragma once

#include "filter/CompositeRule.h"

#include <QWidget>

#include <array>

class QButtonGroup;
class QDoubleSpinBox;
class QRadioButton;

// The operator panel of a composite: "arithmetic", "over", "in", "out",
// "atop" and "xor" (object names "<operator>Button") and, for arithmetic,
// the coefficient row "K1".."K4" (object names "k1Spinner".."k4Spinner").
// Choosing an operator, again too, and changing a coefficient fire
// compositeRule.
class CompKPanel : public QWidget
{
    Q_OBJECT

public:
    explicit CompKPanel(QWidget *parent = nullptr);

    // Arithmetic 0, 1, 1, 0 at start.
    CompositeRule getRule() const { return m_rule; }
    // Selects "in" and hides the coefficients, without a notification.
    void presetIn();

    QRadioButton *button(CompositeRule::Type type) const;
    QDoubleSpinBox *coefficient(int index) const { return m_k.at(std::size_t(index)); }
    QWidget *coefficientRow() const { return m_coefficientRow; }

signals:
    void compositeRule(const CompositeRule &rule);

private:
    void choose(int id);
    void setCoefficientsShown(bool shown);
    CompositeRule arithmeticRule() const;

    CompositeRule m_rule;
    QButtonGroup *m_group;
    QWidget *m_coefficientRow;
    std::array<QDoubleSpinBox *, 4> m_k{};
};
