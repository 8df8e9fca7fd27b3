#pragma once

#include "format/filters/FilterGeneratorXml.h"

// The document and SVG form of TurbulenceGen's primitives, "feTurbulence".
class TurbulenceGenXml : public FilterGeneratorXml
{
public:
    TurbulenceGenXml();

    void writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const override;
    FilterParamPtr readXml(ReadContext &readerMap, XmlPullParser &parser) const override;
};
