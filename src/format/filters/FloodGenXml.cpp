#include "format/filters/FloodGenXml.h"

#include "export/SvgAttributeWriter.h"
#include "filter/FloodGen.h"
#include "filter/FloodParam.h"
#include "format/ColorValueParser.h"
#include "format/ReadContext.h"
#include "format/XmlSerializer.h"
#include "util/FormatException.h"
#include "util/MathUtil.h"

#include <algorithm>

FloodGenXml::FloodGenXml() : FilterGeneratorXml(std::make_shared<FloodGen>())
{
}

// "in", "in2" when set, "result", the colour ("flood-color" and, when it is
// translucent, "flood-opacity"), "desc". No colour writes neither.
void FloodGenXml::writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const
{
    const auto *flood = dynamic_cast<const FloodParam *>(&primitive);
    if (!flood) {
        FilterGeneratorXml::writeSvg(primitive, written, out);
        return;
    }
    out.startTag(getElementName());
    writeInputs(primitive, out, true);
    out.attribute(QStringLiteral("result"), primitive.getResult());
    SvgAttributeWriter::writeColor(1.0, flood->getColor(), QStringLiteral("flood-opacity"),
                                   QStringLiteral("flood-color"), out);
    writeDesc(primitive, out);
    out.endTag();
}

// "flood-color" (missing: black; a value in error: black with a warning;
// "none" or an unknown keyword: no colour) and
// "flood-opacity" clamped to 0..1 (missing or unreadable: 1); below 0.99 the
// alpha is the integer part of opacity x 255.
FilterParamPtr FloodGenXml::readXml(ReadContext &readerMap, XmlPullParser &parser) const
{
    const AttributeList attributes = readAttributes(parser);
    auto flood = std::make_shared<FloodParam>();
    readCommonAttributes(attributes, *flood, true);
    QColor color(Qt::black);
    const QString colorText = attributeValue(attributes, QStringLiteral("flood-color"));
    // "inherit": a primitive has nothing to inherit the colour from, so it
    // keeps the initial black.
    if (!colorText.isNull() && colorText.trimmed() != u"inherit") {
        try {
            color = ColorValueParser::color(readerMap, colorText).value_or(QColor());
        } catch (const FormatException &failure) {
            readerMap.warn(QStringLiteral("\"flood-color\" \"%1\" is ignored: %2").arg(colorText, failure.message()));
        }
    }
    double opacity = readDouble(readerMap, attributes, QStringLiteral("flood-opacity")).value_or(1.0);
    opacity = std::clamp(opacity, 0.0, 1.0);
    if (color.isValid() && opacity < 0.99)
        color.setAlpha(MathUtil::toInt(opacity * 255.0));
    flood->setColor(color);
    skipContent(readerMap, parser);
    return flood;
}
