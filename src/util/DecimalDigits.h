#pragma once

// The shortest decimal that reads back to the same finite value, as the
// number texts and the user-facing formatter lay it out: `digits()` holds
// count() digits without leading or trailing zeros (zero is the one digit
// "0"), and the magnitude is d1.d2...dn x 10^exponent(). Where one digit
// would do, two digits are kept when they lie closer to the value (the
// smallest subnormal is 4.9E-324, not 5.0E-324).
class DecimalDigits
{
public:
    // v must be finite; its sign is ignored.
    static DecimalDigits shortest(double v);
    static DecimalDigits shortest(float v);

    const char *digits() const { return m_digits; }
    int count() const { return m_count; }
    int exponent() const { return m_exponent; }

private:
    DecimalDigits() = default;
    // Reads to_chars' scientific text ("d.ddde+XX") into digits and exponent.
    void read(const char *text, const char *end);

    char m_digits[24] = {};
    int m_count = 0;
    int m_exponent = 0;
};
