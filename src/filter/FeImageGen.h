#pragma once

#include "filter/FilterGenerator.h"

class XComponent;

// The image primitive, "feImage": the referenced element painted as it
// paints onto the region's grid, transparent elsewhere. Without an element
// the input is passed on; an element whose rendering or filter is already
// under way on this thread (the primitive shows its own element, two
// elements show each other, or the way back leads through elements that
// only a definition holds) gives a transparent image.
class FeImageGen : public FilterGenerator
{
public:
    QString getKind() const override;
    QString getElementName() const override { return QStringLiteral("feImage"); }
    // The input only matters while no element is bound: it is passed on.
    int getInputCountFor(const FilterParam &primitive) const override;
    FilterImagePtr createNode(FilterContext &context, const QRect &region, const FilterParam &primitive,
                              const FilterImagePtr &in2, const FilterImagePtr &in) const override;

    // The element's rendering over region (grid pixels) through the
    // context's user-to-grid transform, in linear RGB; null when the
    // evaluation stops.
    static FilterImagePtr renderElement(XComponent &element, FilterContext &context, const QRect &region);
};
