#pragma once

#include "filter/FilterGenerator.h"

// Fills the region with the primitive's colour as linear premultiplied RGB;
// reads no input.
class FloodGen : public FilterGenerator
{
public:
    QString getKind() const override;
    QString getElementName() const override { return QStringLiteral("feFlood"); }
    int getInputCount() const override { return 0; }
    FilterImagePtr createNode(FilterContext &context, const QRect &region, const FilterParam &primitive,
                              const FilterImagePtr &in2, const FilterImagePtr &in) const override;
};
