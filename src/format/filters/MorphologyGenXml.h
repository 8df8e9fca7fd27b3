#pragma once

#include "format/filters/FilterGeneratorXml.h"

// The document and SVG form of MorphologyGen's primitives, "feMorphology".
class MorphologyGenXml : public FilterGeneratorXml
{
public:
    MorphologyGenXml();

    void writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const override;
    FilterParamPtr readXml(ReadContext &readerMap, XmlPullParser &parser) const override;
};
