#pragma once

#include "format/filters/FilterGeneratorXml.h"

// The document and SVG form of ConvolveMatrixGen's primitives, "feConvolveMatrix".
class ConvolveMatrixGenXml : public FilterGeneratorXml
{
public:
    ConvolveMatrixGenXml();

    void writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const override;
    FilterParamPtr readXml(ReadContext &readerMap, XmlPullParser &parser) const override;
};
