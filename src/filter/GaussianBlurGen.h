#pragma once

#include "filter/FilterGenerator.h"

// Blurs the input with the primitive's deviations, scaled to grid pixels.
// A negative deviation, or none on both axes, passes the input through
// unchanged (the same image); a zero one leaves its axis unblurred.
class GaussianBlurGen : public FilterGenerator
{
public:
    QString getKind() const override;
    QString getElementName() const override { return QStringLiteral("feGaussianBlur"); }
    FilterImagePtr createNode(FilterContext &context, const QRect &region, const FilterParam &primitive,
                              const FilterImagePtr &in2, const FilterImagePtr &in) const override;
};
