#pragma once

#include <QString>

// The number text of SVG export: short, for geometry. A value below 0.001 in
// magnitude is written in full (the shortest round-trip text, "0.0",
// "4.0E-4"); otherwise the shortest round-trip text is cut, not rounded, to
// three decimals below 10 (every negative value included) and to one decimal
// from 10 on: 5.12345 gives "5.123", -12.345 "-12.345", 12.345 "12.3",
// 100.0 "100.0". A text with an exponent (from 10^7 on) keeps it, the cut
// applying to the digits before it ("1.2E7").
class SvgNumberFormat
{
public:
    SvgNumberFormat() = delete;

    static QString format(double value);
};
