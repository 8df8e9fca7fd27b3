#include "util/MathUtil.h"

#include <cmath>
#include <limits>

namespace {

template <typename Int>
Int saturate(double v)
{
    if (std::isnan(v))
        return 0;
    // The upper limit of a 64-bit integer is not a double: compare against 2^63.
    constexpr double upper = static_cast<double>(std::numeric_limits<Int>::max()) + 1.0;
    constexpr double lower = static_cast<double>(std::numeric_limits<Int>::min());
    if (v >= upper)
        return std::numeric_limits<Int>::max();
    if (v <= lower)
        return std::numeric_limits<Int>::min();
    return static_cast<Int>(v);
}

// floor(v + 0.5) without the rounding of the sum: 0.49999999999999994 + 0.5
// is 1.0 in doubles, and 2^52 + 1 + 0.5 rounds to 2^52 + 2. v - floor(v) is
// exact wherever the fraction matters.
double floorHalfUp(double v)
{
    const double f = std::floor(v);
    return v - f >= 0.5 ? f + 1.0 : f;
}

} // namespace

qint64 MathUtil::roundToLong(double v)
{
    return saturate<qint64>(floorHalfUp(v));
}

int MathUtil::roundToInt(double v)
{
    return saturate<int>(floorHalfUp(v));
}

int MathUtil::roundToInt(float v)
{
    return saturate<int>(std::floor(static_cast<double>(v) + 0.5));
}

int MathUtil::toInt(double v)
{
    return saturate<int>(std::trunc(v));
}

qint64 MathUtil::toLong(double v)
{
    return saturate<qint64>(std::trunc(v));
}
