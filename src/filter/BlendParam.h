#pragma once

#include "filter/CompositeRule.h"
#include "filter/FilterParam.h"

// A blend primitive: `in` (a) blended onto `in2` (b) by one of the blend
// modes normal (the rule over), multiply, screen, darken and lighten.
class BlendParam : public FilterParam
{
public:
    // Normal.
    BlendParam();
    // A rule that is not a blend mode (atop, arithmetic, ...) keeps normal.
    explicit BlendParam(const CompositeRule &rule);

    QString getKind() const override;
    bool isTranslationInvariant() const override;

    CompositeRule getRule() const { return m_rule; }
    // Stores the rule when it is a blend mode; others are ignored.
    void setRule(const CompositeRule &rule);

private:
    CompositeRule m_rule;
};
