#pragma once

#include "filter/FilterGenerator.h"

// The highlights of the primitive's light, placed on the grid, on the alpha
// of the input taken as a height map over the region (in linear RGB); the
// result's alpha is its brightest channel.
class SpecularLightingGen : public FilterGenerator
{
public:
    QString getKind() const override;
    QString getElementName() const override { return QStringLiteral("feSpecularLighting"); }
    FilterImagePtr createNode(FilterContext &context, const QRect &region, const FilterParam &primitive,
                              const FilterImagePtr &in2, const FilterImagePtr &in) const override;
};
