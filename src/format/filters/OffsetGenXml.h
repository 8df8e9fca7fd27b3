#pragma once

#include "format/filters/FilterGeneratorXml.h"

// The document and SVG form of OffsetGen's primitives, "feOffset".
class OffsetGenXml : public FilterGeneratorXml
{
public:
    OffsetGenXml();

    void writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const override;
    FilterParamPtr readXml(ReadContext &readerMap, XmlPullParser &parser) const override;
};
