#pragma once

#include <QStringView>
#include <QtGlobal>

#include <optional>

// The one set of number-reading rules every reader uses. Decimal numbers:
// leading and trailing characters <= U+0020 are trimmed, an optional sign,
// digits with an optional fraction and exponent, an optional trailing
// "f"/"F"/"d"/"D"; "NaN", "Infinity", "+Infinity" and "-Infinity" are
// recognised (callers that need finite geometry use parseFiniteDouble).
// Integers: an optional sign and digits only, no blanks, no junk.
class NumberParser
{
public:
    NumberParser() = delete;

    static std::optional<double> parseDouble(QStringView text);
    // Parsed directly to the nearest float, not through a double.
    static std::optional<float> parseFloat(QStringView text);
    // As parseDouble, but NaN and infinities are rejected.
    static std::optional<double> parseFiniteDouble(QStringView text);
    static std::optional<float> parseFiniteFloat(QStringView text);

    // Radix 2..36; digits and letters in ASCII only; out of range gives none.
    static std::optional<qint32> parseInt(QStringView text, int radix = 10);
    static std::optional<qint64> parseLong(QStringView text, int radix = 10);

    // The text without leading and trailing characters <= U+0020 (unlike
    // QString::trimmed, other Unicode spaces such as U+00A0 stay).
    static QStringView trim(QStringView text);
};
