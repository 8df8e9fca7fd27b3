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

} // namespace

qint64 MathUtil::roundToLong(double v)
{
    return saturate<qint64>(std::floor(v + 0.5));
}

int MathUtil::roundToInt(double v)
{
    return saturate<int>(std::floor(v + 0.5));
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
