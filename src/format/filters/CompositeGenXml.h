#pragma once

#include "format/filters/FilterGeneratorXml.h"

// The document and SVG form of CompositeGen's primitives, "feComposite".
class CompositeGenXml : public FilterGeneratorXml
{
public:
    CompositeGenXml();

    void writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const override;
    FilterParamPtr readXml(ReadContext &readerMap, XmlPullParser &parser) const override;
};
