#include "format/filters/ConvolveMatrixGenXml.h"

#include "filter/ConvolveMatrixGen.h"
#include "filter/ConvolveMatrixParam.h"
#include "filter/FilterNumberText.h"
#include "format/ReadContext.h"
#include "format/ValueTokens.h"
#include "format/XmlSerializer.h"
#include "format/filters/PrimitiveAttributes.h"
#include "util/NumberParser.h"

#include <algorithm>
#include <cmath>

namespace {

// A divisor this small (a kernel summing to 0) divides by 1.
constexpr double SMALLEST_DIVISOR = 0.00001;
constexpr int DEFAULT_ORDER = 3;

QString edgeModeName(int mode)
{
    switch (mode) {
    case ConvolveMatrixParam::EDGE_NONE:
        return QStringLiteral("none");
    case ConvolveMatrixParam::EDGE_WRAP:
        return QStringLiteral("wrap");
    default:
        break;
    }
    return QStringLiteral("duplicate");
}

// The order's width and height: one number sets both, a missing order is
// 3 x 3; a text that is no pair of whole numbers gives 0 x 0 (invalid).
std::pair<int, int> orderOf(const QString &text)
{
    if (text.isNull())
        return {DEFAULT_ORDER, DEFAULT_ORDER};
    const QList<QStringView> pieces = ValueTokens::split(text, PrimitiveAttributes::listSeparators());
    if (pieces.isEmpty() || pieces.size() > 2)
        return {0, 0};
    const std::optional<qint32> width = NumberParser::parseInt(pieces.at(0));
    const std::optional<qint32> height = pieces.size() > 1 ? NumberParser::parseInt(pieces.at(1)) : width;
    if (!width || !height)
        return {0, 0};
    return {*width, *height};
}

} // namespace

ConvolveMatrixGenXml::ConvolveMatrixGenXml() : FilterGeneratorXml(std::make_shared<ConvolveMatrixGen>())
{
}

// "in" (when set), "order", "kernelMatrix" (the kernel as kept, already
// divided, so "divisor" is 1), "bias", "targetX", "targetY",
// "kernelUnitLength" (when set), "edgeMode", "preserveAlpha", "divisor",
// "result", "desc".
void ConvolveMatrixGenXml::writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const
{
    const auto *convolve = dynamic_cast<const ConvolveMatrixParam *>(&primitive);
    if (!convolve) {
        FilterGeneratorXml::writeSvg(primitive, written, out);
        return;
    }
    out.startTag(getElementName());
    writeInputs(primitive, out, false);
    out.attribute(QStringLiteral("order"), XmlSerializer::integerText(convolve->kernelWidth()) + u' '
                                               + XmlSerializer::integerText(convolve->kernelHeight()));
    out.attribute(QStringLiteral("kernelMatrix"), FilterNumberText::floatList(convolve->kernel()));
    out.numberAttribute(QStringLiteral("bias"), convolve->bias());
    out.integerAttribute(QStringLiteral("targetX"), convolve->targetX());
    out.integerAttribute(QStringLiteral("targetY"), convolve->targetY());
    if (convolve->hasKernelUnitLength()) {
        out.attribute(QStringLiteral("kernelUnitLength"),
                      FilterNumberText::pair(convolve->kernelUnitLengthX(), convolve->kernelUnitLengthY()));
    }
    out.attribute(QStringLiteral("edgeMode"), edgeModeName(convolve->edgeMode()));
    out.attribute(QStringLiteral("preserveAlpha"),
                  convolve->preserveAlpha() ? QStringLiteral("true") : QStringLiteral("false"));
    out.numberAttribute(QStringLiteral("divisor"), 1.0);
    out.attribute(QStringLiteral("result"), primitive.getResult());
    writeDesc(primitive, out);
    out.endTag();
}

// "bias", "preserveAlpha", "order" (one value sets both, missing 3),
// "targetX" and "targetY" (missing: half the order; negative: 0),
// "kernelMatrix" divided by "divisor" (missing: the sum of the entries; near
// 0: 1), "kernelUnitLength" (one value sets both), "edgeMode". Values that do
// not fit each other (an order beyond 1..32, a kernel of another size, a
// target outside the kernel) are kept as read, with one warning: the
// primitive is not evaluated.
FilterParamPtr ConvolveMatrixGenXml::readXml(ReadContext &readerMap, XmlPullParser &parser) const
{
    const PrimitiveAttributes attributes(readerMap, parser);
    const float bias = attributes.toFloat(QStringLiteral("bias")).value_or(0.0f);
    const bool preserveAlpha = attributes.value(QStringLiteral("preserveAlpha")) == u"true";
    const auto [width, height] = orderOf(attributes.value(QStringLiteral("order")));
    int targetX = attributes.toInt(QStringLiteral("targetX")).value_or(width / 2);
    int targetY = attributes.toInt(QStringLiteral("targetY")).value_or(height / 2);
    targetX = std::max(targetX, 0);
    targetY = std::max(targetY, 0);

    QList<float> kernel = attributes.toFloatList(QStringLiteral("kernelMatrix")).value_or(QList<float>());
    double sum = 0.0;
    for (const float entry : kernel)
        sum += entry;
    double divisor = attributes.toDouble(QStringLiteral("divisor")).value_or(sum);
    if (std::abs(divisor) < SMALLEST_DIVISOR)
        divisor = 1.0;
    for (float &entry : kernel)
        entry = float(double(entry) / divisor);

    auto convolve = std::make_shared<ConvolveMatrixParam>(width, height, kernel, bias);
    convolve->setPreserveAlpha(preserveAlpha);
    convolve->setTarget(targetX, targetY);
    if (const std::optional<QList<float>> unit = attributes.toFloatList(QStringLiteral("kernelUnitLength"))) {
        if (unit->size() == 1)
            convolve->setKernelUnitLength(unit->at(0), unit->at(0));
        else if (unit->size() >= 2)
            convolve->setKernelUnitLength(unit->at(0), unit->at(1));
    }
    const QString edgeMode = attributes.value(QStringLiteral("edgeMode"));
    convolve->setEdgeMode(edgeMode == u"none"   ? ConvolveMatrixParam::EDGE_NONE
                          : edgeMode == u"wrap" ? ConvolveMatrixParam::EDGE_WRAP
                                                : ConvolveMatrixParam::EDGE_DUPLICATE);
    readCommonAttributes(attributes.list(), *convolve, false);
    if (!convolve->isValid()) {
        readerMap.warn(QStringLiteral("The convolution \"%1\" has an order, kernel or target that do not fit "
                                      "(order \"%2\", %3 kernel values); it is not painted")
                           .arg(convolve->getResult(), attributes.value(QStringLiteral("order")))
                           .arg(kernel.size()));
    }
    skipContent(readerMap, parser);
    return convolve;
}
