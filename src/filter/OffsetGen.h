#pragma once

#include "filter/FilterGenerator.h"

// Moves the input by (dx, dy) user units, scaled to grid pixels: a move by
// whole pixels copies the pixels exactly, a fraction samples bilinearly.
// Whatever comes from outside the input is transparent.
class OffsetGen : public FilterGenerator
{
public:
    QString getKind() const override;
    QString getElementName() const override { return QStringLiteral("feOffset"); }
    FilterImagePtr createNode(FilterContext &context, const QRect &region, const FilterParam &primitive,
                              const FilterImagePtr &in2, const FilterImagePtr &in) const override;

    // source moved by (dx, dy) grid pixels over rect; null when the
    // evaluation stops.
    static FilterImagePtr translated(const FilterImage &source, const QRect &rect, double dx, double dy,
                                     FilterContext &context);
};
