#pragma once

#include "format/filters/FilterGeneratorXml.h"

// The document and SVG form of ComplexFilterGen's primitives, "extFeCompound".
class ComplexFilterGenXml : public FilterGeneratorXml
{
public:
    ComplexFilterGenXml();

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
