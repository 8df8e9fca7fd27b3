/*
 * Converts morphology primitives to and from their element, with the radius pair read by
 * LengthPairReader and the operator reduced to a dilate flag.
 */
#include "format/filters/MorphologyGenXml.h"

#include "filter/FilterNumberText.h"
#include "filter/MorphologyGen.h"
#include "filter/MorphologyParam.h"
#include "format/XmlSerializer.h"
#include "format/filters/LengthPairReader.h"
#include "format/filters/PrimitiveAttributes.h"

MorphologyGenXml::MorphologyGenXml() : FilterGeneratorXml(std::make_shared<MorphologyGen>())
{
}

// "in" (when set), "operator", "radius" (x and y), "result", "desc".
void MorphologyGenXml::writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const
{
    const auto *morphology = dynamic_cast<const MorphologyParam *>(&primitive);
    // A primitive of another class is handed to the base form before a tag is opened, so no
    // half-written element is left behind.
    if (!morphology) {
        FilterGeneratorXml::writeSvg(primitive, written, out);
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
FilterParamPtr MorphologyGenXml::readXml(ReadContext &readerMap, XmlPullParser &parser) const
{
    // Takes the attributes while the parser still stands at the start tag; skipContent below moves
    // it on.
    const PrimitiveAttributes attributes(readerMap, parser);
    // The two defaults cover different cases: the argument serves a radius whose first piece
    // cannot be read, value_or a missing attribute.
    const auto [x, y] =
        LengthPairReader::read(attributes, QStringLiteral("radius"), {0.0, 0.0}).value_or(std::pair(0.0, 0.0));
    // The comparison is exact and case-sensitive, so "Dilate" erodes.
    const bool dilate = attributes.value(QStringLiteral("operator")) == u"dilate";
    // Narrowing to float undoes the widening in LengthPairReader: "0.1" arrives as the double 0.1
    // and becomes the nearest float again.
    auto morphology = std::make_shared<MorphologyParam>(float(x), float(y), dilate);
    readCommonAttributes(attributes.list(), *morphology, false);
    skipContent(readerMap, parser);
    return morphology;
}
