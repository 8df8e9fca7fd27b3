#pragma once

#include <cmath>

// x^e for a fixed exponent and bases x > 0, as the lighting terms raise a
// cosine to a power per pixel: a whole exponent up to 64 in size by
// multiplication (a few multiplications instead of pow, equal to it within
// a few units in the last place), any other by std::pow. A NaN exponent
// counts as 1.
class ExponentPower
{
public:
    explicit ExponentPower(double exponent);

    double of(double x) const
    {
        if (!m_whole)
            return std::pow(x, m_exponent);
        double result = 1.0;
        double square = x;
        for (unsigned n = m_magnitude; n; n >>= 1) {
            if (n & 1u)
                result *= square;
            square *= square;
        }
        return m_negative ? 1.0 / result : result;
    }

    double exponent() const { return m_exponent; }

private:
    double m_exponent;
    bool m_whole = false;
    bool m_negative = false;
    unsigned m_magnitude = 0;
};
