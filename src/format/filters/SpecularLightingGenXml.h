#pragma once

#include "format/filters/LightingGenXml.h"

// The document and SVG form of SpecularLightingGen's primitives, "feSpecularLighting".
class SpecularLightingGenXml : public LightingGenXml
{
public:
    SpecularLightingGenXml();

    void writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const override;
    FilterParamPtr readXml(ReadContext &readerMap, XmlPullParser &parser) const override;
};
