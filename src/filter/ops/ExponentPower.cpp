/*
 * Decides once, at construction, how of() computes; the size test comes first, so only small whole
 * exponents are converted to int.
 */
#include "filter/ops/ExponentPower.h"

#include "util/MathUtil.h"

ExponentPower::ExponentPower(double exponent)
    : m_exponent(std::isnan(exponent) ? 1.0 : exponent)
{
    if (std::fabs(m_exponent) <= 64.0 && std::trunc(m_exponent) == m_exponent) {
        const int whole = MathUtil::toInt(m_exponent);
        m_whole = true;
        m_negative = whole < 0;
        m_magnitude = unsigned(whole < 0 ? -whole : whole);
    }
}
