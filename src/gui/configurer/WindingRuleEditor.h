#pragma once

#include "gui/configurer/PropertyEditor.h"

class QRadioButton;

// The "Winding rule" tab of shapes: fills the loaded shape's outline by the
// non-zero or the even-odd rule. Each choice is one "Winding-Rule" record,
// also when the rule was already the chosen one.
class WindingRuleEditor : public PropertyEditor
{
    Q_OBJECT

public:
    // The shared editor; null without an application owner.
    static WindingRuleEditor *getInstance();

    // "nonzero" selected, both choices disabled.
    explicit WindingRuleEditor(QWidget *parent = nullptr);

    // The element must be a shape (anything else clears the editor): its
    // outline's rule becomes the chosen rule and is shown; both choices
    // are enabled.
    void load(const XComponentPtr &element, ObjectEditNotifier *notifier) override;
    // Forgets shape and notifier, disables both choices and selects
    // "nonzero".
    void clear() override;
    // Enables or disables the two choices.
    void setControlsEnabled(bool enabled) override;

    // GeneralPath::WIND_EVEN_ODD or WIND_NON_ZERO.
    int getChosenRule() const { return m_chosenRule; }
    QRadioButton *nonZeroButton() const { return m_nonZero; }
    QRadioButton *evenOddButton() const { return m_evenOdd; }

private:
    void showRule(int rule);
    void ruleChosen(int rule);

    QRadioButton *m_nonZero;
    QRadioButton *m_evenOdd;
    int m_chosenRule;
};
