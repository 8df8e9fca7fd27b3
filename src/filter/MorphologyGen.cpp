#include "filter/MorphologyGen.h"

#include "filter/FilterNumberText.h"
#include "filter/LengthPairReader.h"
#include "filter/MorphologyParam.h"
#include "filter/PrimitiveAttributes.h"
#include "filter/ops/MorphologyOp.h"
#include "format/XmlSerializer.h"

QString MorphologyGen::getKind() const
{
    // Not the primitive's KIND: the factory's table may be filled during
    // static initialisation, before that constant exists.
    return QStringLiteral("filterByMorphology");
}

FilterImagePtr MorphologyGen::createNode(FilterContext &context, const QRect &region, const FilterParam &primitive,
                                         const FilterImagePtr &in2, const FilterImagePtr &in) const
{
    Q_UNUSED(in2);
    const auto *morphology = primitiveAs<MorphologyParam>(primitive, context);
    if (!morphology || !in)
        return {};
    const double radiusX = double(morphology->radiusX()) * context.scaleX();
    const double radiusY = double(morphology->radiusY()) * context.scaleY();
    if (MorphologyOp::passesThrough(radiusX, radiusY))
        return in;
    return MorphologyOp::apply(*in, radiusX, radiusY, morphology->isDilate(), region, context);
}

// "in" (when set), "operator", "radius" (x and y), "result", "desc".
void MorphologyGen::writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const
{
    const auto *morphology = dynamic_cast<const MorphologyParam *>(&primitive);
    if (!morphology) {
        FilterGenerator::writeSvg(primitive, written, out);
        return;
    }
    out.startTag(getElementName());
    writeInputs(primitive, out, false);
    out.attribute(QStringLiteral("operator"),
                  morphology->isDilate() ? QStringLiteral("dilate") : QStringLiteral("erode"));
    out.attribute(QStringLiteral("radius"), FilterNumberText::pair(morphology->radiusX(), morphology->radiusY()));
    out.attribute(QStringLiteral("result"), primitive.getResult());
    writeDesc(primitive, out);
    out.endTag();
}

// "radius" as one or two lengths (missing: 0 and 0, which passes the input
// through); "operator" "dilate" dilates, a missing or other one erodes.
FilterParamPtr MorphologyGen::readXml(ReadContext &readerMap, XmlPullParser &parser) const
{
    const PrimitiveAttributes attributes(readerMap, parser);
    const auto [x, y] =
        LengthPairReader::read(attributes, QStringLiteral("radius"), {0.0, 0.0}).value_or(std::pair(0.0, 0.0));
    const bool dilate = attributes.value(QStringLiteral("operator")) == u"dilate";
    auto morphology = std::make_shared<MorphologyParam>(float(x), float(y), dilate);
    readCommonAttributes(attributes.list(), *morphology, false);
    skipContent(readerMap, parser);
    return morphology;
}
