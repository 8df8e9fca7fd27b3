#include "filter/FloodGen.h"

#include "export/SvgAttributeWriter.h"
#include "filter/ColorSpace.h"
#include "filter/FilterImageBuilder.h"
#include "filter/FloodParam.h"
#include "filter/ParallelRows.h"
#include "format/ColorValueParser.h"
#include "format/ReadContext.h"
#include "format/XmlSerializer.h"
#include "util/FormatException.h"
#include "util/MathUtil.h"

#include <algorithm>

QString FloodGen::getKind() const
{
    return FloodParam::kindKey();
}

FilterImagePtr FloodGen::createNode(FilterContext &context, const QRect &region, const FilterParam &primitive,
                                    const FilterImagePtr &in2, const FilterImagePtr &in) const
{
    Q_UNUSED(in2);
    Q_UNUSED(in);
    const auto *flood = primitiveAs<FloodParam>(primitive, context);
    if (!flood)
        return {};
    const FilterPixel colour = ColorSpace::linearPremultiplied(flood->getColor());
    if (colour == FilterPixel{}) {
        FilterImageBuilder clear(region, context, FilterImageBuilder::Fill::Transparent);
        return clear.freeze();
    }
    FilterImageBuilder builder(region, context);
    if (!builder.isValid())
        return {};
    const int width = region.width();
    const bool done = parallelRows(region.height(), context, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            float *out = builder.row(y);
            for (int x = 0; x < width; ++x, out += 4) {
                out[0] = colour.r;
                out[1] = colour.g;
                out[2] = colour.b;
                out[3] = colour.a;
            }
        }
    });
    return done ? builder.freeze() : FilterImagePtr();
}

// "in", "in2" when set, "result", the colour ("flood-color" and, when it is
// translucent, "flood-opacity"), "desc". No colour writes neither.
void FloodGen::writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const
{
    const auto *flood = dynamic_cast<const FloodParam *>(&primitive);
    if (!flood) {
        FilterGenerator::writeSvg(primitive, written, out);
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
FilterParamPtr FloodGen::readXml(ReadContext &readerMap, XmlPullParser &parser) const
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
