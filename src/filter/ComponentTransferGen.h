#pragma once

#include "filter/FilterGenerator.h"

// Maps each channel of the input's straight colour by the primitive's
// transfer functions; four identities pass the input through unchanged (the
// same image).
class ComponentTransferGen : public FilterGenerator
{
public:
    QString getKind() const override;
    QString getElementName() const override { return QStringLiteral("feComponentTransfer"); }
    FilterImagePtr createNode(FilterContext &context, const QRect &region, const FilterParam &primitive,
                              const FilterImagePtr &in2, const FilterImagePtr &in) const override;
};
