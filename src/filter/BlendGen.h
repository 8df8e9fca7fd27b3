#pragma once

#include "filter/FilterGenerator.h"

// Blends `in` onto `in2` by the primitive's blend mode. Without an in2 (its
// name resolves to nothing) the primitive passes `in` through unchanged.
class BlendGen : public FilterGenerator
{
public:
    QString getKind() const override;
    QString getElementName() const override { return QStringLiteral("feBlend"); }
    int getInputCount() const override { return 2; }
    FilterImagePtr createNode(FilterContext &context, const QRect &region, const FilterParam &primitive,
                              const FilterImagePtr &in2, const FilterImagePtr &in) const override;
};
