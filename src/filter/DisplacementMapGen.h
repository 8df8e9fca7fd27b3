#pragma once

#include "filter/FilterGenerator.h"

// Moves the pixels of in (the first input) by two channels of in2 (the map),
// times the primitive's scale in grid pixels; the map is read straight, the
// input sampled bilinearly, transparent beyond the region. Without a map the
// input passes through.
class DisplacementMapGen : public FilterGenerator
{
public:
    QString getKind() const override;
    QString getElementName() const override { return QStringLiteral("feDisplacementMap"); }
    int getInputCount() const override { return 2; }
    FilterImagePtr createNode(FilterContext &context, const QRect &region, const FilterParam &primitive,
                              const FilterImagePtr &in2, const FilterImagePtr &in) const override;
};
