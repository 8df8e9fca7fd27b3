#pragma once

#include <QByteArray>

// Numbers in PostScript text: plain decimals, never an exponent, "nan" or
// "inf" (a PostScript reader takes "1e-05" but no non-finite value, and
// very large coordinates overflow its device space). A value is clamped to
// +-LIMIT (NaN is 0), rounded to the given number of decimals as the
// numeric layer rounds (floor(x + 0.5)) and written without trailing zeros:
// 12.5 -> "12.5", 3.0 -> "3", -0.0001 -> "0", 1e-05 -> "0".
class PsNumberFormat
{
public:
    PsNumberFormat() = delete;

    static constexpr double LIMIT = 1.0e7;
    static constexpr int MAX_DECIMALS = 6;
    // Decimals of coordinates in points and of colour components.
    static constexpr int COORDINATE_DECIMALS = 3;
    // Decimals of matrix entries.
    static constexpr int MATRIX_DECIMALS = 6;

    // Appends the text of the value; decimals are clamped to 0..MAX_DECIMALS.
    static void append(QByteArray &text, double value, int decimals = COORDINATE_DECIMALS);
    static QByteArray format(double value, int decimals = COORDINATE_DECIMALS);
};
