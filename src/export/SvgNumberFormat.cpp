#include "export/SvgNumberFormat.h"

#include "util/DecimalDigits.h"
#include "util/NumberText.h"

#include <charconv>
#include <cmath>

namespace {

// Decimals kept below 10 and from 10 on.
constexpr int SMALL_VALUE_DECIMALS = 3;
constexpr int DECIMALS = 1;

} // namespace

QString SvgNumberFormat::format(double value)
{
    QString text = NumberText::toString(value);
    if (std::abs(value) < 0.001)
        return text;
    const qsizetype point = text.indexOf(u'.');
    // NaN and Infinity have no point; exponent texts stay whole.
    if (point < 0 || text.indexOf(u'E', point) >= 0)
        return text;
    const int decimals = value < 10.0 ? SMALL_VALUE_DECIMALS : DECIMALS;
    if (text.size() - point - 1 > decimals)
        text.truncate(point + 1 + decimals);
    return text;
}

double SvgNumberFormat::toDecimal(float value)
{
    if (!std::isfinite(value) || value == 0.0f)
        return double(value);
    // The float's shortest digits (those of its number text), read as a
    // double.
    const DecimalDigits shortest = DecimalDigits::shortest(value);
    char text[48];
    int n = 0;
    if (std::signbit(value))
        text[n++] = '-';
    for (int i = 0; i < shortest.count(); ++i)
        text[n++] = shortest.digits()[i];
    text[n++] = 'e';
    char *end = std::to_chars(text + n, text + sizeof text, shortest.exponent() - shortest.count() + 1).ptr;
    double decimal = double(value);
    std::from_chars(text, end, decimal);
    return decimal;
}
