#pragma once

#include <QString>
#include <QStringView>

// The number reading the value parsers share: finite numbers only (NaN,
// the infinities and values beyond the float range of a single-precision
// value are refused), each refusal a FormatException whose message names
// the text.
class ValueNumbers
{
public:
    ValueNumbers() = delete;

    // A finite decimal number within the float range.
    static double toDouble(QStringView text);
    // A finite decimal number within the float range, read to the nearest
    // float.
    static float toFloat(QStringView text);
    // value narrowed to a float; refused when it is not finite there.
    static float narrow(double value, QStringView text);
    // A decimal whole number.
    static int toInt(QStringView text);
};
