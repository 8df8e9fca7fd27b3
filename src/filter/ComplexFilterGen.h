#pragma once

#include "filter/FilterGenerator.h"

// The compound primitive, written in the document as "extFeCompound": a
// whole inner chain standing as one entry of its filter's list. It never
// reaches evaluation (chains are flattened first); its document and SVG form
// (ComplexFilterGenXml) hands over to the inner primitives' forms in order,
// nesting kept.
class ComplexFilterGen : public FilterGenerator
{
public:
    QString getKind() const override;
    QString getElementName() const override { return QStringLiteral("extFeCompound"); }
    // None: the compound is flattened before evaluation.
    FilterImagePtr createNode(FilterContext &context, const QRect &region, const FilterParam &primitive,
                              const FilterImagePtr &in2, const FilterImagePtr &in) const override;
};
