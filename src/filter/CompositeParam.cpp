/*
 * Keeps the rule of a composite primitive, with setRule as the one gate through which a rule
 * enters.
 */
#include "filter/CompositeParam.h"

CompositeParam::CompositeParam() = default;

CompositeParam::CompositeParam(const CompositeRule &rule)
{
    // A refused rule leaves the member's default, over.
    setRule(rule);
}

QString CompositeParam::getKind() const
{
    return QStringLiteral("filterByComposite");
}

bool CompositeParam::isTranslationInvariant() const
{
    return true;
}

void CompositeParam::setRule(const CompositeRule &rule)
{
    if (rule.isCompositeOperator())
        m_rule = rule;
}
