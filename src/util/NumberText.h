#pragma once

#include <QString>

// Number text of the file format: the shortest decimal that reads back to the
// same value, laid out as "12.5", "1.0", "0.001", "1.0E-4", "1.0E7",
// "1.2345E10", "-0.0", "NaN", "Infinity", "-Infinity". Plain decimal for
// 10^-3 <= |v| < 10^7, computerised scientific otherwise. A float prints as a
// float (0.4f -> "0.4").
class NumberText
{
public:
    NumberText() = delete;
    static QString toString(double v);
    static QString toString(float v);
};
