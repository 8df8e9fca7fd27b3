#pragma once

#include "format/filters/FilterGeneratorXml.h"

// The document and SVG form of BlendGen's primitives, "feBlend".
class BlendGenXml : public FilterGeneratorXml
{
public:
    BlendGenXml();

    void writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const override;
    FilterParamPtr readXml(ReadContext &readerMap, XmlPullParser &parser) const override;
};
