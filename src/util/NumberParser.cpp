/*
 * Reads numbers from text along two separate paths. Decimal text is trimmed and checked by
 * scanDecimal, which copies it to ASCII; parseReal then hands that copy to std::from_chars and
 * puts the sign back. The parseFinite functions take the same path but refuse NaN and infinity.
 * Integer text goes untrimmed through parseMagnitude, which collects an unsigned value under a
 * limit, and parseInteger gives it its sign. Rejected text comes back as an empty optional, and no
 * state is kept between calls.
 */
#include "util/NumberParser.h"

#include <QVarLengthArray>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// A decimal number text checked against the grammar and copied to ASCII for
// std::from_chars: the sign is kept apart, so that from_chars sees only
// digits, point and exponent.
struct DecimalText
{
    enum Kind { Invalid, Number, NotANumber, Infinite };
    // Changed only once the text has passed its checks, so an early return from scanDecimal with
    // this value means rejection.
    Kind kind = Invalid;
    bool negative = false;
    QVarLengthArray<char, 64> chars;
    // Order of magnitude (position of the first significant digit); decides
    // between overflow and underflow when from_chars reports a range error.
    qint64 magnitude = 0;
    bool allZero = true;
};

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// For " -12.5e3f" the result is negative, with chars "12.5e3" and magnitude 5: two integer digits
// plus the exponent 3.
DecimalText scanDecimal(QStringView text)
{
    DecimalText result;
    const QStringView s = NumberParser::trim(text);
    qsizetype i = 0;
    const qsizetype n = s.size();
    if (n == 0)
        return result;
    if (s[0] == u'-' || s[0] == u'+') {
        result.negative = s[0] == u'-';
        ++i;
    }
    const QStringView rest = s.mid(i);
    if (rest == u"NaN") {
        result.kind = DecimalText::NotANumber;
        return result;
    }
    if (rest == u"Infinity") {
        result.kind = DecimalText::Infinite;
        return result;
    }
    qint64 integerDigits = 0; // significant digits before the point
    // Zeros between the point and the first nonzero digit: 0.005 has two, which gives magnitude
    // -2.
    qint64 leadingFractionZeros = 0;
    bool seenPoint = false;
    bool anyDigit = false;
    for (; i < n; ++i) {
        const char16_t c = s[i].unicode();
        if (isDigit(c)) {
            anyDigit = true;
            if (c != u'0') {
                result.allZero = false;
                if (!seenPoint)
                    ++integerDigits;
            } else if (!result.allZero && !seenPoint) {
                // A zero before the point counts only after a nonzero digit: 100 has three
                // significant digits, 007 has one.
                ++integerDigits;
            } else if (result.allZero && seenPoint) {
                ++leadingFractionZeros;
            }
            result.chars.append(static_cast<char>(c));
        } else if (c == u'.' && !seenPoint) {
            seenPoint = true;
            result.chars.append('.');
        } else {
            // A second point also stops the loop here and then fails the suffix check below.
            break;
        }
    }
    // A lone sign or point has no digit and is rejected, while ".5" and "5." go on.
    if (!anyDigit)
        return result;
    qint64 exponent = 0;
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        result.chars.append('e');
        ++i;
        bool negativeExponent = false;
        if (i < n && (s[i] == u'-' || s[i] == u'+')) {
            negativeExponent = s[i] == u'-';
            result.chars.append(static_cast<char>(s[i].unicode()));
            ++i;
        }
        const qsizetype start = i;
        for (; i < n && isDigit(s[i].unicode()); ++i) {
            result.chars.append(static_cast<char>(s[i].unicode()));
            // The cap keeps a very long exponent from overflowing qint64: the value stays below
            // 10^10, while chars still receives every digit.
            if (exponent < 1'000'000'000)
                exponent = exponent * 10 + (s[i].unicode() - u'0');
        }
        // An exponent needs at least one digit, so "1e" and "1e+" are rejected.
        if (i == start)
            return result;
        if (negativeExponent)
            exponent = -exponent;
    }
    // One type suffix may stand as the very last character. It is not copied to chars, so "1.5f"
    // leaves "1.5" for from_chars, while "1.5ff" is rejected.
    if (i < n) {
        const char16_t c = s[i].unicode();
        if (i != n - 1 || (c != u'f' && c != u'F' && c != u'd' && c != u'D'))
            return result;
    }
    result.magnitude = integerDigits > 0 ? exponent + integerDigits : exponent - leadingFractionZeros;
    result.kind = DecimalText::Number;
    return result;
}

template <typename Real>
std::optional<Real> parseReal(QStringView text, bool finiteOnly)
{
    const DecimalText scanned = scanDecimal(text);
    switch (scanned.kind) {
    case DecimalText::Invalid:
        return std::nullopt;
    case DecimalText::NotANumber:
        if (finiteOnly)
            return std::nullopt;
        return std::numeric_limits<Real>::quiet_NaN();
    case DecimalText::Infinite:
        if (finiteOnly)
            return std::nullopt;
        return scanned.negative ? -std::numeric_limits<Real>::infinity() : std::numeric_limits<Real>::infinity();
    case DecimalText::Number:
        break;
    }
    Real value = 0;
    const char *begin = scanned.chars.constData();
    const char *end = begin + scanned.chars.size();
    const auto parsed = std::from_chars(begin, end, value, std::chars_format::general);
    // from_chars uses the same error in both directions and leaves value unchanged. 1e400 has
    // magnitude 401 and counts as too large; 1e-400 has magnitude -399 and becomes zero.
    if (parsed.ec == std::errc::result_out_of_range) {
        // Too large reads as infinity, too small as zero.
        if (scanned.allZero || scanned.magnitude <= 0)
            value = 0;
        else if (finiteOnly)
            return std::nullopt;
        else
            value = std::numeric_limits<Real>::infinity();
    } else if (parsed.ec != std::errc() || parsed.ptr != end) {
        return std::nullopt;
    }
    // Negating a floating-point zero sets its sign, so "-0" reads as -0.0.
    return scanned.negative ? -value : value;
}

int digitValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'z')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'Z')
        return c - u'A' + 10;
    // Higher than the largest radix, 36, so the caller's comparison with the radix rejects the
    // character.
    return 99;
}

// Sign and digits of the radix, no blanks; the magnitude must fit `limit`
// (one more for a negative number).
std::optional<std::uint64_t> parseMagnitude(QStringView text, int radix, std::uint64_t limit, bool *negative)
{
    if (radix < 2 || radix > 36 || text.isEmpty())
        return std::nullopt;
    qsizetype i = 0;
    *negative = false;
    if (text[0] == u'-' || text[0] == u'+') {
        *negative = text[0] == u'-';
        ++i;
    }
    // A sign with nothing after it is no number.
    if (i == text.size())
        return std::nullopt;
    if (*negative)
        ++limit;
    std::uint64_t value = 0;
    const auto base = static_cast<std::uint64_t>(radix);
    for (; i < text.size(); ++i) {
        const int digit = digitValue(text[i].unicode());
        if (digit >= radix)
            return std::nullopt;
        const auto d = static_cast<std::uint64_t>(digit);
        // Tests value * base + d <= limit without forming a product that could wrap. With the
        // limit 2147483647, 214748364 followed by 8 fails, because (2147483647 - 8) / 10 is
        // 214748363. For a negative number the limit is one higher, the quotient is 214748364, and
        // the digit is accepted.
        if (value > (limit - d) / base)
            return std::nullopt;
        value = value * base + d;
    }
    return value;
}

template <typename Int>
std::optional<Int> parseInteger(QStringView text, int radix)
{
    bool negative = false;
    const auto magnitude =
        parseMagnitude(text, radix, static_cast<std::uint64_t>(std::numeric_limits<Int>::max()), &negative);
    if (!magnitude)
        return std::nullopt;
    if (!negative)
        return static_cast<Int>(*magnitude);
    // -(max + 1) is the minimum, reached without overflowing.
    if (*magnitude == static_cast<std::uint64_t>(std::numeric_limits<Int>::max()) + 1)
        return std::numeric_limits<Int>::min();
    return static_cast<Int>(-static_cast<Int>(*magnitude));
}

} // namespace

std::optional<double> NumberParser::parseDouble(QStringView text)
{
    return parseReal<double>(text, false);
}

std::optional<float> NumberParser::parseFloat(QStringView text)
{
    return parseReal<float>(text, false);
}

std::optional<double> NumberParser::parseFiniteDouble(QStringView text)
{
    return parseReal<double>(text, true);
}

std::optional<float> NumberParser::parseFiniteFloat(QStringView text)
{
    return parseReal<float>(text, true);
}

std::optional<qint32> NumberParser::parseInt(QStringView text, int radix)
{
    return parseInteger<qint32>(text, radix);
}

std::optional<qint64> NumberParser::parseLong(QStringView text, int radix)
{
    return parseInteger<qint64>(text, radix);
}

QStringView NumberParser::trim(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= 0x20)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 0x20)
        --end;
    // A view into the caller's characters, not a copy, so it is valid only as long as they are.
    // Text made up of blanks gives an empty view.
    return text.sliced(begin, end - begin);
}
