#pragma once

#include "format/filters/FilterGeneratorXml.h"

// The document and SVG form of ComponentTransferGen's primitives, "feComponentTransfer".
class ComponentTransferGenXml : public FilterGeneratorXml
{
public:
    ComponentTransferGenXml();

    void writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const override;
    FilterParamPtr readXml(ReadContext &readerMap, XmlPullParser &parser) const override;
};
