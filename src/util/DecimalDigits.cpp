#include "util/DecimalDigits.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// The two-digit candidate for a value whose shortest text has one digit:
// only subnormals are coarse enough for it to differ and still read back.
template <typename Real>
void preferCloserTwoDigits(Real v, char *text, const char **end)
{
    if (v >= std::numeric_limits<Real>::min())
        return;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific, 1);
    Real back = 0;
    const auto parsed = std::from_chars(buffer, result.ptr, back);
    // "d.0" is the one-digit text itself.
    if (parsed.ec != std::errc() || back != v || buffer[2] == '0')
        return;
    const auto length = result.ptr - buffer;
    std::memcpy(text, buffer, static_cast<std::size_t>(length));
    *end = text + length;
}

template <typename Real>
void shortestText(Real v, char *text, const char **end)
{
    const auto result = std::to_chars(text, text + 32, v, std::chars_format::scientific);
    *end = result.ptr;
    // "5e-324": one digit; see whether "4.9e-324" is the closer reading.
    if (result.ptr - text > 1 && text[1] == 'e')
        preferCloserTwoDigits(v, text, end);
}

} // namespace

DecimalDigits DecimalDigits::shortest(double v)
{
    char text[40];
    const char *end = nullptr;
    shortestText(std::fabs(v), text, &end);
    DecimalDigits d;
    d.read(text, end);
    return d;
}

DecimalDigits DecimalDigits::shortest(float v)
{
    char text[40];
    const char *end = nullptr;
    shortestText(std::fabs(v), text, &end);
    DecimalDigits d;
    d.read(text, end);
    return d;
}

void DecimalDigits::read(const char *text, const char *end)
{
    const char *p = text;
    m_count = 0;
    while (p < end && *p != 'e') {
        if (*p != '.')
            m_digits[m_count++] = *p;
        ++p;
    }
    // Scientific output carries no trailing zeros except for zero itself.
    while (m_count > 1 && m_digits[m_count - 1] == '0')
        --m_count;
    m_digits[m_count] = '\0';
    int exponent = 0;
    bool negative = false;
    if (p < end && *p == 'e') {
        ++p;
        if (p < end && (*p == '+' || *p == '-'))
            negative = *p++ == '-';
        while (p < end)
            exponent = exponent * 10 + (*p++ - '0');
    }
    m_exponent = negative ? -exponent : exponent;
}
