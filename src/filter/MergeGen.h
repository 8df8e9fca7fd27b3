#pragma once

#include "filter/FilterGenerator.h"

// The merge kind. The chain itself stacks a merge's inputs (FilterNode), as
// it reads any number of them; the generator only serves a merge without an
// input list, which passes `in` (by default the previous output) through.
class MergeGen : public FilterGenerator
{
public:
    QString getKind() const override;
    QString getElementName() const override { return QStringLiteral("feMerge"); }
    FilterImagePtr createNode(FilterContext &context, const QRect &region, const FilterParam &primitive,
                              const FilterImagePtr &in2, const FilterImagePtr &in) const override;
};
