/*
 * Converts diffuse lighting primitives between DiffuseLightingParam and their element. The two
 * numbers are handled here, while the light source goes through writeLight and readLight,
 * inherited from the lighting base class. Reading depends on the light: without one the whole
 * primitive is dropped.
 */
#include "format/filters/DiffuseLightingGenXml.h"

#include "filter/DiffuseLightingGen.h"
#include "filter/DiffuseLightingParam.h"
#include "format/XmlSerializer.h"
#include "format/filters/PrimitiveAttributes.h"

DiffuseLightingGenXml::DiffuseLightingGenXml() : LightingGenXml(std::make_shared<DiffuseLightingGen>())
{
}

// "in" (when set), "result", "desc", "surfaceScale", "diffuseConstant",
// "lighting-color", the light-source child.
void DiffuseLightingGenXml::writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const
{
    const auto *lighting = dynamic_cast<const DiffuseLightingParam *>(&primitive);
    if (!lighting) {
        FilterGeneratorXml::writeSvg(primitive, written, out);
        return;
    }
    out.startTag(getElementName());
    writeInputs(primitive, out, false);
    out.attribute(QStringLiteral("result"), primitive.getResult());
    writeDesc(primitive, out);
    out.numberAttribute(QStringLiteral("surfaceScale"), lighting->getSurfaceScale());
    out.numberAttribute(QStringLiteral("diffuseConstant"), lighting->getDiffuseConstant());
    writeLight(lighting->getLight(), out);
    out.endTag();
}

// "surfaceScale", "diffuseConstant" (1, 1 when missing or unreadable), the
// light; without light there is no primitive.
FilterParamPtr DiffuseLightingGenXml::readXml(ReadContext &readerMap, XmlPullParser &parser) const
{
    const PrimitiveAttributes attributes(readerMap, parser);
    // Each number has its own fallback: surfaceScale="5" without a diffuseConstant gives 5 and 1.
    const double surfaceScale = attributes.toDouble(QStringLiteral("surfaceScale")).value_or(1.0);
    const double diffuseConstant = attributes.toDouble(QStringLiteral("diffuseConstant")).value_or(1.0);
    // Gets the parser as well as the attributes, since the light is a child element; this method
    // does not call skipContent itself.
    LightPtr light = readLight(attributes, parser);
    if (!light)
        return nullptr;
    // The light is moved into the primitive and is empty afterwards, so the null test has to come
    // first.
    auto lighting = std::make_shared<DiffuseLightingParam>(surfaceScale, diffuseConstant, std::move(light));
    readCommonAttributes(attributes.list(), *lighting, false);
    return lighting;
}
