#include "format/filters/GaussianBlurGenXml.h"

#include "filter/FilterNumberText.h"
#include "filter/GaussianBlurGen.h"
#include "filter/GaussianBlurParam.h"
#include "format/XmlSerializer.h"
#include "format/filters/LengthPairReader.h"
#include "format/filters/PrimitiveAttributes.h"

GaussianBlurGenXml::GaussianBlurGenXml() : FilterGeneratorXml(std::make_shared<GaussianBlurGen>())
{
}

// "in" (when set), "stdDeviation" (x and y), "result", "desc".
void GaussianBlurGenXml::writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const
{
    const auto *blur = dynamic_cast<const GaussianBlurParam *>(&primitive);
    if (!blur) {
        FilterGeneratorXml::writeSvg(primitive, written, out);
        return;
    }
    out.startTag(getElementName());
    writeInputs(primitive, out, false);
    out.attribute(QStringLiteral("stdDeviation"), FilterNumberText::pair(blur->stdDeviationX(), blur->stdDeviationY()));
    out.attribute(QStringLiteral("result"), primitive.getResult());
    writeDesc(primitive, out);
    out.endTag();
}

// "stdDeviation" as one or two lengths; missing means no blur. When neither
// deviation is above 0 there is no primitive (a negative one on either axis
// makes a primitive that passes its input through).
FilterParamPtr GaussianBlurGenXml::readXml(ReadContext &readerMap, XmlPullParser &parser) const
{
    const PrimitiveAttributes attributes(readerMap, parser);
    const auto [x, y] = LengthPairReader::read(attributes, QStringLiteral("stdDeviation"), {0.0, 0.0})
                            .value_or(std::pair(0.0, 0.0));
    skipContent(readerMap, parser);
    if (!(x > 0.0) && !(y > 0.0))
        return nullptr;
    auto blur = std::make_shared<GaussianBlurParam>(x, y);
    readCommonAttributes(attributes.list(), *blur, false);
    return blur;
}
