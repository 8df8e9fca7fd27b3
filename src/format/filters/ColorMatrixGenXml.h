#pragma once

#include "format/filters/FilterGeneratorXml.h"

// The document and SVG form of ColorMatrixGen's primitives, "feColorMatrix".
class ColorMatrixGenXml : public FilterGeneratorXml
{
public:
    ColorMatrixGenXml();

    void writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const override;
    FilterParamPtr readXml(ReadContext &readerMap, XmlPullParser &parser) const override;
};
