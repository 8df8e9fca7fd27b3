#pragma once

#include <QtGlobal>

// Rounding and conversions of doubles to integers as the file format and the
// geometry rely on them. Nothing else in the project rounds or casts a double
// to an integer type.
class MathUtil
{
public:
    MathUtil() = delete;

    // floor(v + 0.5), the sum taken exactly: -2.5 -> -2, 2.5 -> 3,
    // 0.49999999999999994 -> 0; saturates at the type's range, NaN -> 0.
    static qint64 roundToLong(double v);
    static int roundToInt(double v);
    static int roundToInt(float v);

    // Truncation toward zero that saturates at the type's range; NaN -> 0.
    static int toInt(double v);
    static qint64 toLong(double v);
};
