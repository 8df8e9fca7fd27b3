#pragma once

#include "filter/FilterGenerator.h"

// The compound primitive, written in the document as "extFeCompound": a
// whole inner chain standing as one entry of its filter's list. It never
// reaches evaluation (chains are flattened first); its hooks hand over to
// the inner primitives' generators in order, nesting kept.
class ComplexFilterGen : public FilterGenerator
{
public:
    QString getKind() const override;
    QString getElementName() const override { return QStringLiteral("extFeCompound"); }
    // None: the compound is flattened before evaluation.
    FilterImagePtr createNode(FilterContext &context, const QRect &region, const FilterParam &primitive,
                              const FilterImagePtr &in2, const FilterImagePtr &in) const override;
    void prepareDocumentWrite(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const override;
    void prepareSvgWrite(const FilterParam &primitive, const SvgElementOutput &elements, WrittenMap &written,
                         XmlSerializer &out) const override;
    // The inner primitives' own SVG elements in order, without a wrapper.
    void writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const override;
    // Nothing for an empty compound; else "extFeCompound" with "desc" and
    // each inner primitive's element.
    void writeXml(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const override;
    // The nested-filter handler's reading of the element and its children.
    FilterParamPtr readXml(ReadContext &readerMap, XmlPullParser &parser) const override;
};
