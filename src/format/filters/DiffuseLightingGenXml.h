#pragma once

#include "format/filters/LightingGenXml.h"

// The document and SVG form of DiffuseLightingGen's primitives, "feDiffuseLighting".
class DiffuseLightingGenXml : public LightingGenXml
{
public:
    DiffuseLightingGenXml();

    void writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const override;
    FilterParamPtr readXml(ReadContext &readerMap, XmlPullParser &parser) const override;
};
