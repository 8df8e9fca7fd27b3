#include "filter/GaussianBlurGen.h"

#include "filter/FilterNumberText.h"
#include "filter/GaussianBlurParam.h"
#include "filter/LengthPairReader.h"
#include "filter/PrimitiveAttributes.h"
#include "filter/ops/GaussianBlurOp.h"
#include "format/XmlSerializer.h"

QString GaussianBlurGen::getKind() const
{
    // Not the primitive's KIND: the factory's table may be filled during
    // static initialisation, before that constant exists.
    return QStringLiteral("filterByGaussianBlur");
}

FilterImagePtr GaussianBlurGen::createNode(FilterContext &context, const QRect &region, const FilterParam &primitive,
                                           const FilterImagePtr &in2, const FilterImagePtr &in) const
{
    Q_UNUSED(in2);
    const auto *blur = primitiveAs<GaussianBlurParam>(primitive, context);
    if (!blur || !in)
        return {};
    const double sigmaX = blur->stdDeviationX() * context.scaleX();
    const double sigmaY = blur->stdDeviationY() * context.scaleY();
    if (GaussianBlurOp::passesThrough(sigmaX, sigmaY))
        return in;
    return GaussianBlurOp::apply(*in, sigmaX, sigmaY, region, context);
}

// "in" (when set), "stdDeviation" (x and y), "result", "desc".
void GaussianBlurGen::writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const
{
    const auto *blur = dynamic_cast<const GaussianBlurParam *>(&primitive);
    if (!blur) {
        FilterGenerator::writeSvg(primitive, written, out);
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
FilterParamPtr GaussianBlurGen::readXml(ReadContext &readerMap, XmlPullParser &parser) const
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
