/*
 * Holds a blend rule that changes only through setRule, so the constructor's argument passes the
 * same check.
 */
#include "filter/BlendParam.h"

BlendParam::BlendParam() = default;

BlendParam::BlendParam(const CompositeRule &rule)
{
    setRule(rule);
}

QString BlendParam::getKind() const
{
    return QStringLiteral("blend");
}

bool BlendParam::isTranslationInvariant() const
{
    return true;
}

void BlendParam::setRule(const CompositeRule &rule)
{
    if (rule.isBlendMode())
        m_rule = rule;
}
