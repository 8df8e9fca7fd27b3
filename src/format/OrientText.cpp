/*
 * Converts an arrowhead's rotation between radians and the degree text of the format. Both
 * directions share radiansOf, so the value that format tests is the one parse will compute.
 */
#include "format/OrientText.h"

#include "util/NumberParser.h"
#include "util/NumberText.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace {

float radiansOf(double degrees)
{
    return float(degrees * std::numbers::pi / 180.0);
}

} // namespace

QString OrientText::format(float rotation)
{
    // Infinity and NaN have no degree text and are written as 0.
    if (!std::isfinite(rotation))
        return NumberText::toString(0.0);
    const double degrees = double(rotation) * 180.0 / std::numbers::pi;
    // The fewest significant digits that give the rotation back; the
    // number is then laid out as every number of the format.
    for (int digits = 1; digits <= 17; ++digits) {
        char buffer[64];
        const std::to_chars_result end =
            std::to_chars(buffer, buffer + sizeof buffer, degrees, std::chars_format::general, digits);
        if (end.ec != std::errc())
            continue;
        const std::optional<double> candidate =
            NumberParser::parseFiniteDouble(QString::fromLatin1(buffer, end.ptr - buffer));
        // A float of pi / 2 is about 90.0000025 degrees; 90 already gives the same float, so 90 is
        // written.
        if (candidate && radiansOf(*candidate) == rotation)
            return NumberText::toString(*candidate);
    }
    // Reached when no candidate gave the rotation back; the unrounded degrees are used then.
    return NumberText::toString(degrees);
}

std::optional<float> OrientText::parse(const QString &text)
{
    const QStringView trimmed = NumberParser::trim(text);
    if (trimmed == u"forward" || trimmed == u"auto")
        return 0.0f;
    if (trimmed == u"backward")
        return radiansOf(180.0);
    const std::optional<double> degrees = NumberParser::parseFiniteDouble(trimmed);
    if (!degrees)
        return std::nullopt;
    return radiansOf(*degrees);
}
