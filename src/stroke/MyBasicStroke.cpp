/*
 * Keeps the base class's equality and multiplies its hash by pi, so strokes with equal base hashes
 * still hash alike.
 */
#include "stroke/MyBasicStroke.h"

#include "util/MathUtil.h"

namespace {
constexpr double kPi = 3.141592653589793;
} // namespace

MyBasicStroke::MyBasicStroke(const BasicStrokeParam &param)
    : GenericStroke(param)
{
}

bool MyBasicStroke::equals(const GenericStroke &other) const
{
    return GenericStroke::equals(other);
}

qint32 MyBasicStroke::hashCode() const
{
    return MathUtil::toInt(static_cast<double>(GenericStroke::hashCode()) * kPi);
}
