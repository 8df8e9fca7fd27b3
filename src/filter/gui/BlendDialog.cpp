/*
 * Keeps the rule last chosen in the mode panel and turns it into a fresh blend primitive each time
 * buildPrimitive runs.
 */
#include "filter/gui/BlendDialog.h"

#include "filter/BlendParam.h"
#include "filter/gui/BlendKPanel.h"

#include <QLayout>

BlendDialog::BlendDialog(QWidget *owner)
    : RebuildingFilterDialog(owner, true), m_panel(new BlendKPanel(this)), m_rule(CompositeRule())
{
    setCurrentPrimitive(std::make_shared<BlendParam>(m_rule));
    buildLayout(QStringLiteral("Blend Filter"), nullptr);
    frameInOutHolder(QSize(400, 130));
    inOutHolder()->layout()->addWidget(m_panel);
    connect(m_panel, &BlendKPanel::compositeRule, this, &BlendDialog::ruleChosen);
    adjustSize();
    centerOnScreen();
}

void BlendDialog::ruleChosen(const CompositeRule &rule)
{
    // Stored before widgetsChanged, because buildPrimitive reads m_rule and not the panel's
    // buttons.
    m_rule = rule;
    widgetsChanged();
}

FilterParamPtr BlendDialog::buildPrimitive() const
{
    return std::make_shared<BlendParam>(m_rule);
}
