#pragma once

#include "format/filters/FilterGeneratorXml.h"

// The document and SVG form of GaussianBlurGen's primitives, "feGaussianBlur".
class GaussianBlurGenXml : public FilterGeneratorXml
{
public:
    GaussianBlurGenXml();

    void writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const override;
    FilterParamPtr readXml(ReadContext &readerMap, XmlPullParser &parser) const override;
};
