#pragma once

#include "filter/CompositeRule.h"
#include "filter/FilterParam.h"

// A composite primitive: `in` (A, on top) combined with `in2` (B, below) by
// a Porter-Duff operator or the arithmetic rule.
class CompositeParam : public FilterParam
{
public:
    // Over.
    CompositeParam();
    // A rule that is not a composite operator (a blend mode) keeps over.
    explicit CompositeParam(const CompositeRule &rule);

    QString getKind() const override;
    bool isTranslationInvariant() const override;

    CompositeRule getRule() const { return m_rule; }
    // Stores the rule when it is a composite operator; others are ignored.
    void setRule(const CompositeRule &rule);

private:
    CompositeRule m_rule;
};
