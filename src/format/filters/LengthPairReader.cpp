/*
 * Reads an attribute holding one or two lengths into a pair of doubles, starting from the fallback
 * and overwriting it piece by piece.
 */
#include "format/filters/LengthPairReader.h"

#include "format/filters/PrimitiveAttributes.h"
#include "format/LengthParser.h"
#include "format/ValueTokens.h"
#include "util/FormatException.h"

std::optional<std::pair<double, double>> LengthPairReader::read(const PrimitiveAttributes &attributes,
                                                                const QString &name,
                                                                std::pair<double, double> fallback)
{
    const QString text = attributes.value(name);
    if (text.isNull())
        return std::nullopt;
    const QList<QStringView> pieces = ValueTokens::split(text, PrimitiveAttributes::listSeparators());
    std::pair<double, double> pair = fallback;
    try {
        if (!pieces.isEmpty()) {
            // Lengths along different axes are parsed separately because the axis is passed to
            // LengthParser.
            pair.first = PrimitiveAttributes::widened(
                LengthParser::length(attributes.context(), pieces.at(0).toString(), LengthParser::Axis::Horizontal));
            // Set before the second piece is tried, so "4" gives (4, 4), "4,2" gives (4, 2), and
            // "4,?" gives (4, 4) with a warning.
            pair.second = pair.first;
        }
        if (pieces.size() > 1) {
            pair.second = PrimitiveAttributes::widened(
                LengthParser::length(attributes.context(), pieces.at(1).toString(), LengthParser::Axis::Vertical));
        }
    } catch (const FormatException &) {
        PrimitiveAttributes::warnUnreadable(attributes.context(), name, text);
    }
    // A value without pieces returns the fallback, with no warning.
    return pair;
}
