#pragma once

#include "filter/FilterGenerator.h"

// Combines `in` (on top) with `in2` (below) by the primitive's operator.
// Without an in2 (its name resolves to nothing) the primitive passes `in`
// through unchanged.
class CompositeGen : public FilterGenerator
{
public:
    QString getKind() const override;
    QString getElementName() const override { return QStringLiteral("feComposite"); }
    int getInputCount() const override { return 2; }
    FilterImagePtr createNode(FilterContext &context, const QRect &region, const FilterParam &primitive,
                              const FilterImagePtr &in2, const FilterImagePtr &in) const override;
};
