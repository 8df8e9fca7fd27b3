#pragma once

#include "filter/FilterGenerator.h"

// Applies the primitive's colour matrix to the straight colour of the input;
// the identity matrix passes the input through unchanged (the same image).
class ColorMatrixGen : public FilterGenerator
{
public:
    QString getKind() const override;
    QString getElementName() const override { return QStringLiteral("feColorMatrix"); }
    FilterImagePtr createNode(FilterContext &context, const QRect &region, const FilterParam &primitive,
                              const FilterImagePtr &in2, const FilterImagePtr &in) const override;
};
