/*
 * Converts specular lighting primitives to and from their element: three numbers handled here, and
 * the colour and light source handled by the shared lighting base. When reading, the numbers come
 * from attributes fetched at the start tag, and the light comes from the children afterwards.
 */
#include "format/filters/SpecularLightingGenXml.h"

#include "filter/SpecularLightingGen.h"
#include "filter/SpecularLightingParam.h"
#include "format/XmlSerializer.h"
#include "format/filters/PrimitiveAttributes.h"

SpecularLightingGenXml::SpecularLightingGenXml() : LightingGenXml(std::make_shared<SpecularLightingGen>())
{
}

// "in" (when set), "result", "desc", "surfaceScale", "specularConstant",
// "specularExponent", "lighting-color", the light-source child.
void SpecularLightingGenXml::writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const
{
    const auto *lighting = dynamic_cast<const SpecularLightingParam *>(&primitive);
    if (!lighting) {
        FilterGeneratorXml::writeSvg(primitive, written, out);
        return;
    }
    out.startTag(getElementName());
    writeInputs(primitive, out, false);
    out.attribute(QStringLiteral("result"), primitive.getResult());
    writeDesc(primitive, out);
    out.numberAttribute(QStringLiteral("surfaceScale"), lighting->getSurfaceScale());
    out.numberAttribute(QStringLiteral("specularConstant"), lighting->getSpecularConstant());
    // This exponent belongs to the primitive; a spot light has one of the same name, which
    // LightSerializer writes on the child element.
    out.numberAttribute(QStringLiteral("specularExponent"), lighting->getSpecularExponent());
    // A primitive without light gets neither colour nor child, and readXml would answer null for
    // the resulting element.
    writeLight(lighting->getLight(), out);
    out.endTag();
}

// "surfaceScale", "specularConstant", "specularExponent" (1 each when
// missing or unreadable), the light; without light there is no primitive.
FilterParamPtr SpecularLightingGenXml::readXml(ReadContext &readerMap, XmlPullParser &parser) const
{
    const PrimitiveAttributes attributes(readerMap, parser);
    const double surfaceScale = attributes.toDouble(QStringLiteral("surfaceScale")).value_or(1.0);
    const double specularConstant = attributes.toDouble(QStringLiteral("specularConstant")).value_or(1.0);
    const double specularExponent = attributes.toDouble(QStringLiteral("specularExponent")).value_or(1.0);
    // This consumes the children up to the end tag, which is why no skipContent follows. The null
    // return below therefore also leaves the element fully read.
    LightPtr light = readLight(attributes, parser);
    if (!light)
        return nullptr;
    // The three numbers share one type, so swapping them would compile unnoticed. The local light
    // is moved from here and must not be used afterwards.
    auto lighting = std::make_shared<SpecularLightingParam>(surfaceScale, specularConstant, specularExponent,
                                                            std::move(light));
    readCommonAttributes(attributes.list(), *lighting, false);
    return lighting;
}
