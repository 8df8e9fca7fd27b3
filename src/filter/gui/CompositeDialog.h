#pragma once

#include "filter/CompositeRule.h"
#include "filter/gui/RebuildingFilterDialog.h"

class CompKPanel;

// The dialog of a composite: the operator panel (CompKPanel) below the in/out panel; arithmetic 0, 1, 1, 0 at start. The second input shows; each rule and each
// in/out choice makes a new primitive and updates the preview.
class CompositeDialog : public RebuildingFilterDialog
{
    Q_OBJECT

public:
    explicit CompositeDialog(QWidget *owner);

    CompKPanel *rulePanel() const { return m_panel; }
    CompositeRule getRule() const { return m_rule; }

protected:
    FilterParamPtr buildPrimitive() const override;

private:
    void ruleChosen(const CompositeRule &rule);

    CompKPanel *m_panel;
    CompositeRule m_rule;
};
