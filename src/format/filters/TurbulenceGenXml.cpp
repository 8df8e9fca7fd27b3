#include "format/filters/TurbulenceGenXml.h"

#include "filter/FilterNumberText.h"
#include "filter/TurbulenceGen.h"
#include "filter/TurbulenceParam.h"
#include "format/ValueTokens.h"
#include "format/XmlSerializer.h"
#include "format/filters/PrimitiveAttributes.h"
#include "util/NumberParser.h"

TurbulenceGenXml::TurbulenceGenXml() : FilterGeneratorXml(std::make_shared<TurbulenceGen>())
{
}

// "in" (when set), "baseFrequency" (x and y as double texts, so that a
// reload makes the same noise), "numOctaves", "seed", "stitchTiles", "type",
// "result", "desc".
void TurbulenceGenXml::writeSvg(const FilterParam &primitive, WrittenMap &written, XmlSerializer &out) const
{
    const auto *turbulence = dynamic_cast<const TurbulenceParam *>(&primitive);
    if (!turbulence) {
        FilterGeneratorXml::writeSvg(primitive, written, out);
        return;
    }
    out.startTag(getElementName());
    writeInputs(primitive, out, false);
    out.attribute(QStringLiteral("baseFrequency"),
                  FilterNumberText::pair(turbulence->getBaseFrequencyX(), turbulence->getBaseFrequencyY()));
    out.integerAttribute(QStringLiteral("numOctaves"), turbulence->getNumOctaves());
    out.integerAttribute(QStringLiteral("seed"), turbulence->getSeed());
    out.attribute(QStringLiteral("stitchTiles"),
                  turbulence->getStitchTiles() ? QStringLiteral("stitch") : QStringLiteral("noStitch"));
    out.attribute(QStringLiteral("type"),
                  turbulence->isFractalNoise() ? QStringLiteral("fractalNoise") : QStringLiteral("turbulence"));
    out.attribute(QStringLiteral("result"), primitive.getResult());
    writeDesc(primitive, out);
    out.endTag();
}

// "baseFrequency" split at blanks, tabs, line ends and commas (x, then y; y
// = x when it is missing or unreadable; none: 0, 0), "numOctaves" (1 when
// missing or unreadable), "seed" as a number truncated toward zero (0 when
// missing or unreadable), "stitchTiles", "type". The kind has no input:
// "in" is not taken.
FilterParamPtr TurbulenceGenXml::readXml(ReadContext &readerMap, XmlPullParser &parser) const
{
    const PrimitiveAttributes attributes(readerMap, parser);
    double x = 0.0;
    double y = 0.0;
    const QString frequency = attributes.value(QStringLiteral("baseFrequency"));
    if (!frequency.isNull()) {
        const QList<QStringView> pieces = ValueTokens::split(frequency, PrimitiveAttributes::listSeparators());
        bool unreadable = false;
        if (!pieces.isEmpty()) {
            const std::optional<double> first = NumberParser::parseFiniteDouble(pieces.at(0));
            unreadable = !first;
            x = first.value_or(0.0);
        }
        y = x;
        if (pieces.size() > 1) {
            const std::optional<double> second = NumberParser::parseFiniteDouble(pieces.at(1));
            unreadable = unreadable || !second;
            y = second.value_or(x);
        }
        if (unreadable)
            PrimitiveAttributes::warnUnreadable(readerMap, QStringLiteral("baseFrequency"), frequency);
    }
    const int octaves = attributes.toInt(QStringLiteral("numOctaves")).value_or(1);
    const int seed = TurbulenceParam::seedFromNumber(attributes.toDouble(QStringLiteral("seed")).value_or(0.0));
    const bool stitch = attributes.value(QStringLiteral("stitchTiles")) == u"stitch";
    const bool fractal = attributes.value(QStringLiteral("type")) == u"fractalNoise";
    auto turbulence = std::make_shared<TurbulenceParam>(x, y, octaves, seed, stitch, fractal);
    readCommonAttributes(attributes.list(), *turbulence, false);
    turbulence->setIn(QString());
    skipContent(readerMap, parser);
    return turbulence;
}
