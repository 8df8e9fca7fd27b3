/*
 * Converts offset primitives to and from their element, whose two shifts are plain numbers and not
 * lengths with units. Reading starts from a default primitive and changes a shift when its
 * attribute gives a number.
 */
#include "format/filters/OffsetGenXml.h"

#include "filter/OffsetGen.h"
#include "filter/OffsetParam.h"
#include "format/XmlSerializer.h"

#include <cmath>
#include <cstring>

OffsetGenXml::OffsetGenXml() : FilterGeneratorXml(std::make_shared<OffsetGen>())
{
}

// "in", "dx", "dy", "result", "desc".
void OffsetGenXml::writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const
{
    const auto *offset = dynamic_cast<const OffsetParam *>(&primitive);
    if (!offset) {
        FilterGeneratorXml::writeSvg(primitive, written, out);
        return;
    }
    out.startTag(getElementName());
    writeInputs(primitive, out, false);
    out.numberAttribute(QStringLiteral("dx"), offset->getDx());
    out.numberAttribute(QStringLiteral("dy"), offset->getDy());
    out.attribute(QStringLiteral("result"), primitive.getResult());
    writeDesc(primitive, out);
    out.endTag();
}

// "dx" and "dy" as doubles; one that does not parse stays 0.
FilterParamPtr OffsetGenXml::readXml(ReadContext &readerMap, XmlPullParser &parser) const
{
    // The attributes are fetched first because skipContent moves the parser away from the start
    // tag.
    const AttributeList attributes = readAttributes(parser);
    auto offset = std::make_shared<OffsetParam>();
    readCommonAttributes(attributes, *offset, false);
    // The condition tests whether a number was read, not its value, so dx="0" is set as well. Each
    // shift stands alone: an unreadable dx does not stop dy from being applied.
    if (const auto dx = readDouble(readerMap, attributes, QStringLiteral("dx")))
        offset->setDx(*dx);
    if (const auto dy = readDouble(readerMap, attributes, QStringLiteral("dy")))
        offset->setDy(*dy);
    skipContent(readerMap, parser);
    return offset;
}
