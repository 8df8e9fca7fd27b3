#include "util/NumberFormatter.h"

#include "util/DecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

constexpr int kMaxFractionDigits = 340;

} // namespace

NumberFormatter::NumberFormatter(const QLocale &locale)
    : m_locale(locale)
    , m_groupSeparator(locale.groupSeparator())
    , m_decimalPoint(locale.decimalPoint())
    , m_negativeSign(locale.negativeSign())
{
}

void NumberFormatter::setMaximumFractionDigits(int digits)
{
    m_maxFractionDigits = std::clamp(digits, 0, kMaxFractionDigits);
}

QString NumberFormatter::format(double value) const
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    const bool negative = std::signbit(value);
    QString out;
    if (negative)
        out += m_negativeSign;
    if (std::isinf(value)) {
        out += QChar(0x221E);
        return out;
    }

    // Integer and fraction digits, the fraction without trailing zeros.
    std::string integerPart;
    std::string fractionPart;
    const DecimalDigits d = DecimalDigits::shortest(value);
    const int count = d.count();
    const int exponent = d.exponent();
    if (count - 1 - exponent <= m_maxFractionDigits) {
        // Every digit is kept: the shortest text, padded with zeros.
        const std::string digits(d.digits(), static_cast<std::size_t>(count));
        if (exponent < 0) {
            integerPart = "0";
            fractionPart = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        } else if (exponent + 1 >= count) {
            integerPart = digits + std::string(static_cast<std::size_t>(exponent + 1 - count), '0');
        } else {
            integerPart = digits.substr(0, static_cast<std::size_t>(exponent + 1));
            fractionPart = digits.substr(static_cast<std::size_t>(exponent + 1));
        }
    } else {
        // Digits are dropped. The shortest digits and the exact value round
        // alike except on a tie in the shortest digits, where the exact value
        // decides; to_chars rounds the exact value, half-even on real ties.
        // Dropping digits implies fewer than 17 integer digits here.
        char buffer[24 + kMaxFractionDigits];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                          std::chars_format::fixed, m_maxFractionDigits);
        const std::string text(buffer, result.ptr);
        const auto point = text.find('.');
        integerPart = text.substr(0, point);
        if (point != std::string::npos)
            fractionPart = text.substr(point + 1);
    }
    while (!fractionPart.empty() && fractionPart.back() == '0')
        fractionPart.pop_back();

    const auto length = static_cast<int>(integerPart.size());
    for (int i = 0; i < length; ++i) {
        if (m_grouping && i > 0 && (length - i) % 3 == 0)
            out += m_groupSeparator;
        out += QLatin1Char(integerPart[static_cast<std::size_t>(i)]);
    }
    if (!fractionPart.empty()) {
        out += m_decimalPoint;
        out += QLatin1String(fractionPart.data(), static_cast<qsizetype>(fractionPart.size()));
    }
    return out;
}
