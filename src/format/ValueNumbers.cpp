/*
 * Wraps the optional results of NumberParser so that callers get either a usable number or an
 * exception, never an empty value. All refusals go through refuse, which does not return, so the
 * values can be read right after the test.
 */
#include "format/ValueNumbers.h"

#include "util/FormatException.h"
#include "util/NumberParser.h"

#include <cmath>
#include <limits>

namespace {

[[noreturn]] void refuse(QStringView text, const char *what)
{
    throw FormatException(QStringLiteral("\"%1\" is not %2").arg(text.toString(), QLatin1String(what)));
}

} // namespace

double ValueNumbers::toDouble(QStringView text)
{
    const std::optional<double> number = NumberParser::parseFiniteDouble(text);
    // 1e39 fits a double but is refused, as it exceeds the float maximum of about 3.4e38.
    if (!number || std::abs(*number) > double(std::numeric_limits<float>::max()))
        refuse(text, "a finite number");
    return *number;
}

float ValueNumbers::toFloat(QStringView text)
{
    const std::optional<float> number = NumberParser::parseFiniteFloat(text);
    if (!number)
        refuse(text, "a finite number");
    return *number;
}

float ValueNumbers::narrow(double value, QStringView text)
{
    // A finite double can become infinite as a float, so both are tested; text only serves the
    // message.
    const float narrowed = static_cast<float>(value);
    if (!std::isfinite(value) || !std::isfinite(narrowed))
        refuse(text, "a finite number");
    return narrowed;
}

int ValueNumbers::toInt(QStringView text)
{
    const std::optional<qint32> number = NumberParser::parseInt(text);
    if (!number)
        refuse(text, "a whole number");
    return *number;
}
