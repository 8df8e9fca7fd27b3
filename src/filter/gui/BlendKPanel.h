#pragma once

#include "filter/CompositeRule.h"

#include <QWidget>

class QButtonGroup;
class QRadioButton;

// The mode panel of a blend: "Blend mode  " and the modes "normal" (over),
// "multiply", "screen", "darken" and "lighten" (object names
// "<mode>Button") in one centred row. Choosing a mode fires compositeRule.
class BlendKPanel : public QWidget
{
    Q_OBJECT

public:
    explicit BlendKPanel(QWidget *parent = nullptr);

    // Over at start.
    CompositeRule getRule() const { return m_rule; }
    QRadioButton *button(CompositeRule::Type type) const;

signals:
    void compositeRule(const CompositeRule &rule);

private:
    CompositeRule m_rule;
    QButtonGroup *m_group;
};
