/*
 * Separates the unit suffix from a length text and supplies the pixel factors by which the
 * absolute units are scaled.
 */
#include "format/LengthUnit.h"

#include "util/NumberParser.h"

#include <array>
#include <utility>

LengthUnit::Split LengthUnit::split(const QString &text)
{
    static const std::array<std::pair<QLatin1String, Unit>, 8> units = {{
        {QLatin1String("in"), Unit::Inch},
        {QLatin1String("cm"), Unit::Centimetre},
        {QLatin1String("mm"), Unit::Millimetre},
        {QLatin1String("pc"), Unit::Pica},
        {QLatin1String("pt"), Unit::Point},
        {QLatin1String("px"), Unit::Pixel},
        {QLatin1String("em"), Unit::Em},
        {QLatin1String("%"), Unit::Percent},
    }};
    const QString normal = NumberParser::trim(text.toLower()).toString();
    // The first matching suffix wins. Trimming came earlier, so a blank before the unit stays: "2
    // CM" gives Centimetre and the number text "2 ".
    for (const auto &[suffix, unit] : units) {
        if (normal.endsWith(suffix))
            return {unit, normal.chopped(suffix.size())};
    }
    return {Unit::None, normal};
}

// Em and Percent also get 1.0 here, so a caller has to resolve them first, as LengthParser::length
// does.
double LengthUnit::pixelsPer(Unit unit)
{
    switch (unit) {
    case Unit::Inch:
        return 96.0;
    case Unit::Centimetre:
        return 37.7953;
    case Unit::Millimetre:
        return 3.77953;
    case Unit::Pica:
        return 12.0;
    case Unit::Point:
        return 4.0 / 3.0;
    case Unit::Pixel:
    case Unit::Em:
    case Unit::Percent:
    case Unit::None:
        break;
    }
    return 1.0;
}
