/*
 * Sets the limits of the text-to-number functions: which spellings they take, how values out of
 * range end and where the integer reads are stricter. Results are optionals, so a rejected text is
 * distinct from a zero. Floating-point reads trim the ends and turn overflow into infinity, which
 * the finite variants then refuse. Integer reads neither trim nor saturate: a blank or a value out
 * of range is rejected.
 */
#include "util/NumberParser.h"

#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
}

TEST(NumberParser, AcceptsTheDecimalGrammar)
{
    struct Case
    {
        const char16_t *text;
        double value;
    };
    // Values are compared exactly, as a correctly rounded read gives the same double as the
    // literal. One suffix f or d in either case may follow the number, and control characters
    // around it are trimmed like blanks.
    const Case cases[] = {
        {u" 1.5f ", 1.5},
        {u"1.5F", 1.5},
        {u"2d", 2.0},
        {u"2D", 2.0},
        {u"\t-3.25e2\n", -325.0},
        {u"\x01 7 \x1f", 7.0},
        {u"+.5", 0.5},
        {u"1.", 1.0},
        {u"1E3", 1000.0},
        {u"1e+3", 1000.0},
        {u"25e-1", 2.5},
        {u"007.50", 7.5},
        {u"0.1", 0.1},
        {u"1e400", kInf},
        {u"-1e400", -kInf},
        {u"12345678901234567890123456789e-10", 1234567890123456789.0123456789},
        {u"4.9e-324", std::numeric_limits<double>::denorm_min()},
        {u"+Infinity", kInf},
        {u"-Infinity", -kInf},
        {u"Infinity", kInf},
    };
    for (const Case &c : cases) {
        const auto v = NumberParser::parseDouble(c.text);
        // Stops the test before *v would read an empty optional.
        ASSERT_TRUE(v.has_value()) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(*v, c.value) << QString::fromUtf16(c.text).toStdString();
    }
    // NaN is unequal even to itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(*NumberParser::parseDouble(u"NaN")));
    EXPECT_TRUE(std::isnan(*NumberParser::parseDouble(u" -NaN")));
    // Too small reads as zero of the text's sign.
    EXPECT_EQ(std::signbit(*NumberParser::parseDouble(u"1e-400")), false);
    // This would hold for -0.0 as well, hence the separate signbit checks.
    EXPECT_EQ(*NumberParser::parseDouble(u"1e-400"), 0.0);
    EXPECT_EQ(std::signbit(*NumberParser::parseDouble(u"-1e-400")), true);
    EXPECT_EQ(std::signbit(*NumberParser::parseDouble(u"-0")), true);
    // These exponents do not fit an int. A zero mantissa stays zero whatever the exponent, while 1
    // goes to zero or infinity by the exponent's sign.
    EXPECT_EQ(*NumberParser::parseDouble(u"0e99999999999999"), 0.0);
    EXPECT_EQ(*NumberParser::parseDouble(u"1e-99999999999999"), 0.0);
    EXPECT_EQ(*NumberParser::parseDouble(u"1e99999999999999"), kInf);
}

TEST(NumberParser, RejectsJunkAndOtherSpellings)
{
    // Near misses of the grammar: a doubled suffix, an inner blank, a sign or exponent without
    // digits, words in the wrong case or with a suffix, a hexadecimal float. The last row holds a
    // no-break space, an en space and a full-width digit, which count neither as blank nor as
    // digit.
    const char16_t *texts[] = {
        u"", u"   ", u"1.5x", u"1.5ff", u"1.5 f", u"1 5", u".", u"-", u"+f", u"e5", u"1e", u"1e+", u"1e5.5",
        u"nan", u"inf", u"infinity", u"-inf", u"NaNf", u"Infinityd", u"1,5", u"--1", u"+-1", u"1.2.3", u"0x1p3",
        u"\u00a01.5", u"1.5\u00a0", u"\u20021.5", u"\uff11",
    };
    for (const char16_t *text : texts) {
        EXPECT_FALSE(NumberParser::parseDouble(text).has_value()) << QString::fromUtf16(text).toStdString();
        EXPECT_FALSE(NumberParser::parseFloat(text).has_value()) << QString::fromUtf16(text).toStdString();
    }
}

TEST(NumberParser, FloatsAreReadDirectly)
{
    EXPECT_EQ(*NumberParser::parseFloat(u"0.1f"), 0.1f);
    EXPECT_EQ(*NumberParser::parseFloat(u" 3.4028235e38 "), std::numeric_limits<float>::max());
    // Just above the halfway point between 1 and the next float: a direct read
    // rounds up; going through a double would land on the halfway point and
    // round to even (1.0).
    EXPECT_EQ(*NumberParser::parseFloat(u"1.00000005960464477539062500001"), std::nextafter(1.0f, 2.0f));
    // The last text that still rounds to the largest float lies near 3.40282357e38; this one is
    // just past it and overflows, while 3.4028235e38 above does not.
    EXPECT_EQ(*NumberParser::parseFloat(u"3.4028236e38"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(*NumberParser::parseFloat(u"-1e39"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(*NumberParser::parseFloat(u"1e-50"), 0.0f);
    EXPECT_EQ(*NumberParser::parseFloat(u"1.4e-45"), std::numeric_limits<float>::denorm_min());
    EXPECT_TRUE(std::isnan(*NumberParser::parseFloat(u"NaN")));
}

TEST(NumberParser, FiniteReadsRejectNaNAndInfinity)
{
    for (const char16_t *text : {u"NaN", u"Infinity", u"-Infinity", u"1e400", u"-1e400"})
        EXPECT_FALSE(NumberParser::parseFiniteDouble(text).has_value()) << QString::fromUtf16(text).toStdString();
    // 1e39 fits a double but overflows a float, so it is refused only at this width.
    for (const char16_t *text : {u"NaN", u"-Infinity", u"1e39"})
        EXPECT_FALSE(NumberParser::parseFiniteFloat(text).has_value()) << QString::fromUtf16(text).toStdString();
    EXPECT_EQ(*NumberParser::parseFiniteDouble(u" 2.5d"), 2.5);
    // Underflow is no reason to refuse: the result is zero, which is finite.
    EXPECT_EQ(*NumberParser::parseFiniteDouble(u"1e-400"), 0.0);
    EXPECT_EQ(*NumberParser::parseFiniteFloat(u"1.25f"), 1.25f);
    EXPECT_FALSE(NumberParser::parseFiniteDouble(u"1.5x").has_value());
}

TEST(NumberParser, IntegersTakeSignAndDigitsOnly)
{
    struct Case
    {
        const char16_t *text;
        int radix;
        std::optional<qint64> value; // as an int; none when rejected
    };
    // Radixes 1 and 37 lie just outside the accepted 2 to 36, where z is the highest digit, 35.
    // The range is not symmetric: 80000000 in radix 16 is 2^31 and too large, but with a minus it
    // is the smallest int.
    const Case cases[] = {
        {u"5", 10, 5},
        {u"+5", 10, 5},
        {u"-5", 10, -5},
        {u"007", 10, 7},
        {u"-0", 10, 0},
        {u"2147483647", 10, 2147483647},
        {u"-2147483648", 10, -2147483648LL},
        {u"ff", 16, 255},
        {u"-FF", 16, -255},
        {u"z", 36, 35},
        {u"-80000000", 16, -2147483648LL},
        {u"101", 2, 5},
        {u" 5", 10, std::nullopt},
        {u"5 ", 10, std::nullopt},
        {u"", 10, std::nullopt},
        {u"+", 10, std::nullopt},
        {u"-", 10, std::nullopt},
        {u"+-5", 10, std::nullopt},
        {u"5x", 10, std::nullopt},
        {u"1.0", 10, std::nullopt},
        {u"1e3", 10, std::nullopt},
        {u"2147483648", 10, std::nullopt},
        {u"-2147483649", 10, std::nullopt},
        {u"80000000", 16, std::nullopt},
        {u"99999999999999999999999", 10, std::nullopt},
        {u"2", 2, std::nullopt},
        {u"g", 16, std::nullopt},
        {u"5", 1, std::nullopt},
        {u"5", 37, std::nullopt},
        {u"\uff15", 10, std::nullopt},
    };
    for (const Case &c : cases) {
        const auto v = NumberParser::parseInt(c.text, c.radix);
        // Catches a wrong acceptance as well as a wrong rejection; the values are compared only
        // when both exist.
        EXPECT_EQ(v.has_value(), c.value.has_value()) << QString::fromUtf16(c.text).toStdString();
        if (v && c.value) {
            EXPECT_EQ(*v, *c.value) << QString::fromUtf16(c.text).toStdString();
        }
    }
    EXPECT_EQ(*NumberParser::parseLong(u"9223372036854775807"), std::numeric_limits<qint64>::max());
    EXPECT_EQ(*NumberParser::parseLong(u"-9223372036854775808"), std::numeric_limits<qint64>::min());
    EXPECT_EQ(*NumberParser::parseLong(u"2147483648"), 2147483648LL);
    EXPECT_FALSE(NumberParser::parseLong(u"9223372036854775808").has_value());
    EXPECT_FALSE(NumberParser::parseLong(u"-9223372036854775809").has_value());
    // This is 2^64, which would wrap to a harmless-looking 0 in 64-bit arithmetic.
    EXPECT_FALSE(NumberParser::parseLong(u"18446744073709551616").has_value());
    EXPECT_FALSE(NumberParser::parseLong(u" 1").has_value());
}

TEST(NumberParser, TrimsOnlyControlCharactersAndBlank)
{
    // Only the ends are cut; the blank between x and y stays.
    EXPECT_EQ(NumberParser::trim(u"\t\n x y \r\x01"), u"x y");
    EXPECT_EQ(NumberParser::trim(u"\u00a0x\u3000"), u"\u00a0x\u3000");
    EXPECT_EQ(NumberParser::trim(u"  "), u"");
    EXPECT_EQ(NumberParser::trim(u""), u"");
}
