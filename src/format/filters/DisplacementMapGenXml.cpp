#include "format/filters/DisplacementMapGenXml.h"

#include "filter/DisplacementMapGen.h"
#include "filter/DisplacementMapParam.h"
#include "format/XmlSerializer.h"
#include "format/filters/PrimitiveAttributes.h"

#include <cmath>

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

DisplacementMapGenXml::DisplacementMapGenXml() : FilterGeneratorXml(std::make_shared<DisplacementMapGen>())
{
}

// "in", "in2" (when set), "desc", "result", "scale", "xChannelSelector",
// "yChannelSelector".
void DisplacementMapGenXml::writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const
{
    const auto *displacement = dynamic_cast<const DisplacementMapParam *>(&primitive);
    if (!displacement) {
        FilterGeneratorXml::writeSvg(primitive, written, out);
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
FilterParamPtr DisplacementMapGenXml::readXml(ReadContext &readerMap, XmlPullParser &parser) const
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
