#pragma once

#include "format/filters/FilterGeneratorXml.h"

// The document and SVG form of FloodGen's primitives, "feFlood".
class FloodGenXml : public FilterGeneratorXml
{
public:
    FloodGenXml();

    void writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const override;
    FilterParamPtr readXml(ReadContext &readerMap, XmlPullParser &parser) const override;
};
