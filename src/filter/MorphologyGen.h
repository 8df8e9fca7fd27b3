#pragma once

#include "filter/FilterGenerator.h"

// Erodes or dilates the input with the primitive's radii, scaled to grid
// pixels. A negative radius, or none on both axes, passes the input through
// unchanged (the same image); a zero one leaves its axis alone.
class MorphologyGen : public FilterGenerator
{
public:
    QString getKind() const override;
    QString getElementName() const override { return QStringLiteral("feMorphology"); }
    FilterImagePtr createNode(FilterContext &context, const QRect &region, const FilterParam &primitive,
                              const FilterImagePtr &in2, const FilterImagePtr &in) const override;
};
