#pragma once

#include "format/filters/FilterGeneratorXml.h"

// The document and SVG form of MergeGen's primitives, "feMerge".
class MergeGenXml : public FilterGeneratorXml
{
public:
    MergeGenXml();

    void writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const override;
    FilterParamPtr readXml(ReadContext &readerMap, XmlPullParser &parser) const override;
};
