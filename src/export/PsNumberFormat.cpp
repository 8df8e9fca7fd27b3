/*
 * Builds a number's text from integers, so neither a locale nor an exponent can enter it: the
 * value is scaled and rounded once, split into whole and fraction, and written backwards into a
 * small buffer.
 */
#include "export/PsNumberFormat.h"

#include "util/MathUtil.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr std::array<qint64, PsNumberFormat::MAX_DECIMALS + 1> POWERS = {1, 10, 100, 1000, 10000, 100000, 1000000};

} // namespace

void PsNumberFormat::append(QByteArray &text, double value, int decimals)
{
    decimals = std::clamp(decimals, 0, MAX_DECIMALS);
    if (!std::isfinite(value))
        value = std::isnan(value) ? 0.0 : std::copysign(LIMIT, value);
    value = std::clamp(value, -LIMIT, LIMIT);
    // At most 10^13: exact in an integer.
    const qint64 scaled = MathUtil::roundToLong(value * double(POWERS[std::size_t(decimals)]));
    // At three decimals 1.05 scales to 1050: whole 1, fraction 50, which is cut to 5 with two
    // digits left to write. Counting digits rather than stopping at 0 keeps the zero after the
    // point.
    const qint64 magnitude = scaled < 0 ? -scaled : scaled;
    const qint64 power = POWERS[std::size_t(decimals)];
    qint64 whole = magnitude / power;
    qint64 fraction = magnitude % power;

    char digits[32];
    char *end = digits + sizeof(digits);
    char *at = end;
    int fractionDigits = decimals;
    // Trailing zeros of the fraction are not written.
    while (fractionDigits > 0 && fraction != 0 && fraction % 10 == 0) {
        fraction /= 10;
        --fractionDigits;
    }
    if (fraction != 0) {
        for (int i = 0; i < fractionDigits; ++i) {
            *--at = char('0' + fraction % 10);
            fraction /= 10;
        }
        *--at = '.';
    }
    do {
        *--at = char('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    // The sign comes from the scaled value, so a value rounded to zero gets no minus.
    if (scaled < 0)
        *--at = '-';
    text.append(at, end - at);
}

QByteArray PsNumberFormat::format(double value, int decimals)
{
    QByteArray text;
    append(text, value, decimals);
    return text;
}
