#include "filter/DisplacementMapGen.h"

#include "filter/DisplacementMapParam.h"
#include "filter/FilterImageOps.h"
#include "filter/PrimitiveAttributes.h"
#include "filter/ops/DisplacementMapOp.h"
#include "format/XmlSerializer.h"

#include <cmath>

QString DisplacementMapGen::getKind() const
{
    // Not the primitive's key: the factory's table may be filled during
    // static initialisation.
    return QStringLiteral("filterByDisplacementMap");
}

FilterImagePtr DisplacementMapGen::createNode(FilterContext &context, const QRect &region,
                                              const FilterParam &primitive, const FilterImagePtr &in2,
                                              const FilterImagePtr &in) const
{
    const auto *displacement = primitiveAs<DisplacementMapParam>(primitive, context);
    if (!displacement || !in)
        return {};
    const double scaleX = displacement->getScale() * context.scaleX();
    const double scaleY = displacement->getScale() * context.scaleY();
    // A huge scale moves everything off the region (the kernel samples
    // nothing there); only a scale that is no number is in error.
    if (std::isnan(scaleX) || std::isnan(scaleY)) {
        context.fail(FilterContext::Failure::InvalidParameters);
        return {};
    }
    // Without a map, or with a scale of nothing, every pixel stays where it
    // is.
    if (!in2 || (scaleX == 0.0 && scaleY == 0.0))
        return FilterImageOps::padded(in, region, context);
    return DisplacementMapOp::apply(*in, *in2, displacement->getXChannel(), displacement->getYChannel(), scaleX,
                                    scaleY, region, context);
}

namespace {

QString channelName(int channel)
{
    switch (channel) {
    case DisplacementMapParam::B:
        return QStringLiteral("B");
    case DisplacementMapParam::G:
        return QStringLiteral("G");
    case DisplacementMapParam::R:
        return QStringLiteral("R");
    default:
        break;
    }
    return QStringLiteral("A");
}

// "R", "G", "B"; anything else, and a missing selector, is alpha.
int channelOf(const QString &name)
{
    for (const int channel : {DisplacementMapParam::B, DisplacementMapParam::G, DisplacementMapParam::R}) {
        if (name == channelName(channel))
            return channel;
    }
    return DisplacementMapParam::A;
}

} // namespace

// "in", "in2" (when set), "desc", "result", "scale", "xChannelSelector",
// "yChannelSelector".
void DisplacementMapGen::writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const
{
    const auto *displacement = dynamic_cast<const DisplacementMapParam *>(&primitive);
    if (!displacement) {
        FilterGenerator::writeSvg(primitive, written, out);
        return;
    }
    out.startTag(getElementName());
    writeInputs(primitive, out, true);
    writeDesc(primitive, out);
    out.attribute(QStringLiteral("result"), primitive.getResult());
    out.numberAttribute(QStringLiteral("scale"), displacement->getScale());
    out.attribute(QStringLiteral("xChannelSelector"), channelName(displacement->getXChannel()));
    out.attribute(QStringLiteral("yChannelSelector"), channelName(displacement->getYChannel()));
    out.endTag();
}

// From the starting primitive: "in" replaces the input (a missing one by
// none: the previous output), "in2" the map when present, "scale" (0 when
// missing or unreadable), each selector ("R", "G", "B", else alpha; a
// missing one alpha).
FilterParamPtr DisplacementMapGen::readXml(ReadContext &readerMap, XmlPullParser &parser) const
{
    const PrimitiveAttributes attributes(readerMap, parser);
    auto displacement = std::make_shared<DisplacementMapParam>();
    readCommonAttributes(attributes.list(), *displacement, true);
    displacement->setIn(attributes.value(QStringLiteral("in")));
    displacement->setScale(attributes.toDouble(QStringLiteral("scale")).value_or(0.0));
    displacement->setXChannel(channelOf(attributes.value(QStringLiteral("xChannelSelector"))));
    displacement->setYChannel(channelOf(attributes.value(QStringLiteral("yChannelSelector"))));
    skipContent(readerMap, parser);
    return displacement;
}
