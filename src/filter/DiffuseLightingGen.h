#pragma once

#include "filter/LightingGen.h"

// Lights the alpha of the input, a height map over the region, with the
// primitive's light placed on the grid (Lambert's law, in linear RGB). The
// result is opaque over the region.
class DiffuseLightingGen : public LightingGen
{
public:
    QString getKind() const override;
    QString getElementName() const override { return QStringLiteral("feDiffuseLighting"); }
    FilterImagePtr createNode(FilterContext &context, const QRect &region, const FilterParam &primitive,
                              const FilterImagePtr &in2, const FilterImagePtr &in) const override;
    void writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const override;
    FilterParamPtr readXml(ReadContext &readerMap, XmlPullParser &parser) const override;
};
