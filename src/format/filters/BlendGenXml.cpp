/*
 * Converts blend primitives between BlendParam and an element whose "mode" attribute carries the
 * blend type. Writing and reading both go through the MODES table, so a mode added there works in
 * both directions. Inputs, result and description are left to the helpers of the base class.
 */
#include "format/filters/BlendGenXml.h"

#include "filter/BlendGen.h"
#include "filter/BlendParam.h"
#include "format/XmlSerializer.h"
#include "format/filters/PrimitiveAttributes.h"

namespace {

// The blend modes and their names; over is "normal".
const std::pair<CompositeRule::Type, const char *> MODES[] = {
    {CompositeRule::Type::Over, "normal"},   {CompositeRule::Type::Multiply, "multiply"},
    {CompositeRule::Type::Screen, "screen"}, {CompositeRule::Type::Darken, "darken"},
    {CompositeRule::Type::Lighten, "lighten"},
};

} // namespace

BlendGenXml::BlendGenXml() : FilterGeneratorXml(std::make_shared<BlendGen>())
{
}

// "in", "in2" (when set), "result", "mode", "desc".
void BlendGenXml::writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const
{
    const auto *blend = dynamic_cast<const BlendParam *>(&primitive);
    // A primitive of another type goes to the base class before any tag is opened, so no
    // half-written element is left behind.
    if (!blend) {
        FilterGeneratorXml::writeSvg(primitive, written, out);
        return;
    }
    // Stays in place for a rule type that has no row in MODES, such as Xor.
    QString mode = QStringLiteral("normal");
    for (const auto &[type, name] : MODES) {
        if (blend->getRule().type() == type)
            mode = QLatin1String(name);
    }
    out.startTag(getElementName());
    writeInputs(primitive, out, true);
    out.attribute(QStringLiteral("result"), primitive.getResult());
    out.attribute(QStringLiteral("mode"), mode);
    writeDesc(primitive, out);
    out.endTag();
}

// "mode": one of the five names; anything else normal.
FilterParamPtr BlendGenXml::readXml(ReadContext &readerMap, XmlPullParser &parser) const
{
    const PrimitiveAttributes attributes(readerMap, parser);
    const QString mode = attributes.value(QStringLiteral("mode"));
    // Replaced only when a name matches exactly: "screen" gives Screen, while "Screen" or a
    // missing mode leaves the default rule.
    CompositeRule rule;
    for (const auto &[type, name] : MODES) {
        if (mode == QLatin1String(name))
            rule = CompositeRule(type);
    }
    auto blend = std::make_shared<BlendParam>(rule);
    readCommonAttributes(attributes.list(), *blend, true);
    skipContent(readerMap, parser);
    return blend;
}
