#pragma once

#include "filter/CompositeRule.h"
#include "filter/gui/RebuildingFilterDialog.h"

class BlendKPanel;

// The dialog of a blend: the mode panel (BlendKPanel) below the in/out panel; normal (over) at start. The second input shows; each rule and each
// in/out choice makes a new primitive and updates the preview.
class BlendDialog : public RebuildingFilterDialog
{
    Q_OBJECT

public:
    explicit BlendDialog(QWidget *owner);

    BlendKPanel *rulePanel() const { return m_panel; }
    CompositeRule getRule() const { return m_rule; }

protected:
    FilterParamPtr buildPrimitive() const override;

private:
    void ruleChosen(const CompositeRule &rule);

    BlendKPanel *m_panel;
    CompositeRule m_rule;
};
