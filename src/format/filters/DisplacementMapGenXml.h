#pragma once

#include "format/filters/FilterGeneratorXml.h"

// The document and SVG form of DisplacementMapGen's primitives, "feDisplacementMap".
class DisplacementMapGenXml : public FilterGeneratorXml
{
public:
    DisplacementMapGenXml();

    void writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const override;
    FilterParamPtr readXml(ReadContext &readerMap, XmlPullParser &parser) const override;
};
