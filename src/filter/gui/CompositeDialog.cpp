/*
 * Offers a choice of compositing rule. The panel signals a rule, ruleChosen stores it and reports
 * the change to the base class, and buildPrimitive makes a new primitive from whatever rule is
 * stored.
 */
#include "filter/gui/CompositeDialog.h"

#include "filter/CompositeParam.h"
#include "filter/gui/CompKPanel.h"
#include "filter/gui/PreviewLabel.h"

#include <QLayout>

CompositeDialog::CompositeDialog(QWidget *owner)
    : RebuildingFilterDialog(owner, true), m_panel(new CompKPanel(this)), m_rule(CompositeRule(CompositeRule::Type::Arithmetic))
{
    setCurrentPrimitive(std::make_shared<CompositeParam>(m_rule));
    buildLayout(QStringLiteral("Composite Filter"), nullptr);
    getOutputPreviewLabel()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    frameInOutHolder(QSize(400, 130));
    // The layout used here belongs to the holder that buildLayout creates, so the panel can be
    // added only after that call.
    inOutHolder()->layout()->addWidget(m_panel);
    connect(m_panel, &CompKPanel::compositeRule, this, &CompositeDialog::ruleChosen);
    adjustSize();
    centerOnScreen();
}

void CompositeDialog::ruleChosen(const CompositeRule &rule)
{
    m_rule = rule;
    widgetsChanged();
}

FilterParamPtr CompositeDialog::buildPrimitive() const
{
    return std::make_shared<CompositeParam>(m_rule);
}
