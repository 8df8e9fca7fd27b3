#pragma once

#include "filter/FilterGenerator.h"

// Lights the alpha of the input, a height map over the region, with the
// primitive's light placed on the grid (Lambert's law, in linear RGB). The
// result is opaque over the region.
class DiffuseLightingGen : public FilterGenerator
{
public:
    QString getKind() const override;
    QString getElementName() const override { return QStringLiteral("feDiffuseLighting"); }
    FilterImagePtr createNode(FilterContext &context, const QRect &region, const FilterParam &primitive,
                              const FilterImagePtr &in2, const FilterImagePtr &in) const override;
};
