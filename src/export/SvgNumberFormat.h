#pragma once

#include <QString>

// The number text of SVG export: short, for geometry. A value below 0.001 in
// magnitude is written in full (the shortest round-trip text, "0.0",
// "4.0E-4"); otherwise the shortest round-trip text is cut, not rounded, to
// three decimals below 10 (every negative value included) and to one decimal
// from 10 on: 5.12345 gives "5.123", -12.345 "-12.345", 12.345 "12.3",
// 100.0 "100.0", 9.99999 "9.999". A text with an exponent (from 10^7 on) is
// written whole, its mantissa uncut ("1.0E7", "1.23456789E7"): cutting it
// would move the value by up to a tenth of its magnitude.
class SvgNumberFormat
{
public:
    SvgNumberFormat() = delete;

    static QString format(double value);

    // The value a float stands for in the files: the decimal of its
    // shortest text (5.2f gives 5.2, not 5.199999809265137), so that a
    // coordinate kept in single precision is written as it was given.
    static double toDecimal(float value);
};
