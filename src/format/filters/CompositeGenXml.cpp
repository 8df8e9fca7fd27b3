/*
 * Converts compositing primitives between CompositeParam and an element with an "operator"
 * attribute. The operators without numbers are matched through operatorName in both directions,
 * while arithmetic has a branch of its own because it carries four coefficients. Inputs, result
 * and description go through the base class helpers.
 */
#include "format/filters/CompositeGenXml.h"

#include "filter/CompositeGen.h"
#include "filter/CompositeParam.h"
#include "format/XmlSerializer.h"
#include "format/filters/PrimitiveAttributes.h"

namespace {

// Shared by operatorName and readXml, so the written and the recognised spelling cannot drift
// apart.
const QString ARITHMETIC = QStringLiteral("arithmetic");

// Also the lookup table for reading, so changing a name here changes what readXml accepts.
QString operatorName(CompositeRule::Type type)
{
    switch (type) {
    case CompositeRule::Type::In:
        return QStringLiteral("in");
    case CompositeRule::Type::Out:
        return QStringLiteral("out");
    case CompositeRule::Type::Atop:
        return QStringLiteral("atop");
    case CompositeRule::Type::Xor:
        return QStringLiteral("xor");
    case CompositeRule::Type::Arithmetic:
        return ARITHMETIC;
    // Takes Over and also the types that only blending names, such as Multiply; those are written
    // as "over".
    default:
        break;
    }
    return QStringLiteral("over");
}

} // namespace

CompositeGenXml::CompositeGenXml() : FilterGeneratorXml(std::make_shared<CompositeGen>())
{
}

// "in", "in2" (when set), "result", "desc", "operator" and for arithmetic
// "k1" to "k4" (float texts).
void CompositeGenXml::writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const
{
    const auto *composite = dynamic_cast<const CompositeParam *>(&primitive);
    if (!composite) {
        FilterGeneratorXml::writeSvg(primitive, written, out);
        return;
    }
    const CompositeRule rule = composite->getRule();
    out.startTag(getElementName());
    writeInputs(primitive, out, true);
    out.attribute(QStringLiteral("result"), primitive.getResult());
    writeDesc(primitive, out);
    out.attribute(QStringLiteral("operator"), operatorName(rule.type()));
    // The other operators have no coefficients, so "k1" to "k4" are left out for them.
    if (rule.type() == CompositeRule::Type::Arithmetic) {
        out.numberAttribute(QStringLiteral("k1"), rule.k1());
        out.numberAttribute(QStringLiteral("k2"), rule.k2());
        out.numberAttribute(QStringLiteral("k3"), rule.k3());
        out.numberAttribute(QStringLiteral("k4"), rule.k4());
    }
    out.endTag();
}

// "operator": "over", "in", "out", "atop", "xor", or "arithmetic" with "k1"
// to "k4" (a missing or unreadable one 0); anything else over.
FilterParamPtr CompositeGenXml::readXml(ReadContext &readerMap, XmlPullParser &parser) const
{
    const PrimitiveAttributes attributes(readerMap, parser);
    const QString name = attributes.value(QStringLiteral("operator"));
    CompositeRule rule;
    if (name == ARITHMETIC) {
        // Each coefficient falls back on its own: an element with only k2="0.5" gives
        // arithmetic(0, 0.5, 0, 0).
        const auto k = [&](const char *key) { return attributes.toFloat(QLatin1String(key)).value_or(0.0f); };
        const float k1 = k("k1");
        const float k2 = k("k2");
        const float k3 = k("k3");
        const float k4 = k("k4");
        rule = CompositeRule::arithmetic(k1, k2, k3, k4);
    } else {
        // Over is not in the list because the default rule already stands for it. The names
        // differ, so at most one pass sets the rule: "xor" matches on the fourth, "over" on none.
        // A new operator has to be added both here and in operatorName, or it is written but read
        // back as over.
        for (const CompositeRule::Type type : {CompositeRule::Type::In, CompositeRule::Type::Out,
                                               CompositeRule::Type::Atop, CompositeRule::Type::Xor}) {
            if (name == operatorName(type))
                rule = CompositeRule(type);
        }
    }
    auto composite = std::make_shared<CompositeParam>(rule);
    // The last argument is true because this primitive has a second input, matching the true given
    // to writeInputs.
    readCommonAttributes(attributes.list(), *composite, true);
    skipContent(readerMap, parser);
    return composite;
}
