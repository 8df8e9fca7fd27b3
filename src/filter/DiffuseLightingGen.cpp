#include "filter/DiffuseLightingGen.h"

#include "filter/DiffuseLightingParam.h"
#include "filter/PrimitiveAttributes.h"
#include "filter/ops/DiffuseLightingOp.h"
#include "format/XmlSerializer.h"

QString DiffuseLightingGen::getKind() const
{
    // Not the primitive's key: the factory's table may be filled during
    // static initialisation.
    return QStringLiteral("filterByDiffuseLighting");
}

FilterImagePtr DiffuseLightingGen::createNode(FilterContext &context, const QRect &region,
                                              const FilterParam &primitive, const FilterImagePtr &in2,
                                              const FilterImagePtr &in) const
{
    Q_UNUSED(in2);
    const auto *lighting = primitiveAs<DiffuseLightingParam>(primitive, context);
    if (!lighting || !in)
        return {};
    if (!lighting->getLight()) {
        context.fail(FilterContext::Failure::InvalidParameters);
        return {};
    }
    const GridLight light = lighting->getLight()->onGrid(context.userToGrid());
    return DiffuseLightingOp::apply(*in, lighting->getSurfaceScale(), lighting->getDiffuseConstant(), light, region,
                                    context);
}

// "in" (when set), "result", "desc", "surfaceScale", "diffuseConstant",
// "lighting-color", the light-source child.
void DiffuseLightingGen::writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const
{
    const auto *lighting = dynamic_cast<const DiffuseLightingParam *>(&primitive);
    if (!lighting) {
        FilterGenerator::writeSvg(primitive, written, out);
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
FilterParamPtr DiffuseLightingGen::readXml(ReadContext &readerMap, XmlPullParser &parser) const
{
    const PrimitiveAttributes attributes(readerMap, parser);
    const double surfaceScale = attributes.toDouble(QStringLiteral("surfaceScale")).value_or(1.0);
    const double diffuseConstant = attributes.toDouble(QStringLiteral("diffuseConstant")).value_or(1.0);
    LightPtr light = readLight(attributes, parser);
    if (!light)
        return nullptr;
    auto lighting = std::make_shared<DiffuseLightingParam>(surfaceScale, diffuseConstant, std::move(light));
    readCommonAttributes(attributes.list(), *lighting, false);
    return lighting;
}
