#pragma once

#include "filter/FilterGenerator.h"

// Convolves the input with the primitive's kernel. The taps lie the
// kernelUnitLength apart, scaled to grid pixels, or one grid pixel apart
// without one. A kernel that does not fit its order or target, or a
// kernelUnitLength that is not a positive number, is in error: no image,
// and the element is not painted.
class ConvolveMatrixGen : public FilterGenerator
{
public:
    QString getKind() const override;
    QString getElementName() const override { return QStringLiteral("feConvolveMatrix"); }
    FilterImagePtr createNode(FilterContext &context, const QRect &region, const FilterParam &primitive,
                              const FilterImagePtr &in2, const FilterImagePtr &in) const override;
};
