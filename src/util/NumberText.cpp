/*
 * Turns a double or float into text. Both toString overloads go through numberText, which answers
 * NaN and the infinities itself and passes the sign and shortest digits of other values to layout,
 * where the exponent picks plain or scientific form.
 */
#include "util/NumberText.h"

#include "util/DecimalDigits.h"

#include <cmath>

namespace {

// Lays the digits out as "12.5", "0.001", "1.0E-4": plain decimal for
// exponents -3..6 (10^-3 <= |v| < 10^7), otherwise one digit before the point
// and an exponent; always at least one fraction digit.
QString layout(bool negative, const DecimalDigits &d)
{
    // A double needs at most 17 digits, which with sign, point and a three-digit exponent make 24
    // characters.
    char text[40];
    int n = 0;
    if (negative)
        text[n++] = '-';
    const char *digits = d.digits();
    const int count = d.count();
    const int exponent = d.exponent();
    if (exponent >= -3 && exponent < 7) {
        if (exponent < 0) {
            text[n++] = '0';
            text[n++] = '.';
            // Exponent -3 writes two zeros here, so the digit 1 becomes 0.001.
            for (int i = -1; i > exponent; --i)
                text[n++] = '0';
            for (int i = 0; i < count; ++i)
                text[n++] = digits[i];
        } else {
            // Places before the point that have no digit left are filled with zeros: "1" with
            // exponent 2 gives 100, then ".0".
            for (int i = 0; i <= exponent; ++i)
                text[n++] = i < count ? digits[i] : '0';
            text[n++] = '.';
            if (count > exponent + 1) {
                for (int i = exponent + 1; i < count; ++i)
                    text[n++] = digits[i];
            } else {
                text[n++] = '0';
            }
        }
    } else {
        text[n++] = digits[0];
        text[n++] = '.';
        if (count > 1) {
            for (int i = 1; i < count; ++i)
                text[n++] = digits[i];
        } else {
            text[n++] = '0';
        }
        text[n++] = 'E';
        int e = exponent;
        if (e < 0) {
            text[n++] = '-';
            e = -e;
        }
        // The exponent's digits come out lowest first: 10 is stored as 0, 1 and copied back in
        // reverse.
        char reversed[8];
        int r = 0;
        do {
            reversed[r++] = static_cast<char>('0' + e % 10);
            e /= 10;
        } while (e > 0);
        while (r > 0)
            text[n++] = reversed[--r];
    }
    return QString::fromLatin1(text, n);
}

template <typename Real>
QString numberText(Real v)
{
    if (std::isnan(v))
        return QStringLiteral("NaN");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    // Unlike v < 0, signbit also sees the sign of -0.0.
    return layout(std::signbit(v), DecimalDigits::shortest(v));
}

} // namespace

QString NumberText::toString(double v)
{
    return numberText(v);
}

QString NumberText::toString(float v)
{
    return numberText(v);
}
